/*
 * Maps a clip's address to a file on disk and gives that file, downloading it first when it is not
 * there. Failures reach the subscriber as errors of the observable.
 */
#include "room/video/VideoClipCache.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "framework/contracts/IHttpApiRequestService.h"
#include "platform/core/Digest.h"
#include "platform/engine/video/VideoClipLimits.h"

namespace Tovak::Application {

namespace {

constexpr int FetchRetries = 1;
constexpr int FetchTimeoutSeconds = 60;

}  // namespace

VideoClipCache::VideoClipCache(std::shared_ptr<Framework::IHttpApiRequestService> http, std::filesystem::path folder)
    : http_(std::move(http)), folder_(std::move(folder)) {}

// The name depends on the address alone, so a clip changed under the same address is not fetched
// again while its file exists.
std::filesystem::path VideoClipCache::FileOf(const std::string& address) const {
    return folder_ / (Core::Digest::Hex(Core::DigestKind::Md5, address) + ".mp4");
}

Rx::Observable<std::filesystem::path> VideoClipCache::Fetch(const std::string& address) {
    if (address.rfind("https://", 0) != 0) {
        return Rx::Observable<>::Throw<std::filesystem::path>(
            std::make_exception_ptr(std::invalid_argument("A break clip's address is not https: " + address)));
    }
    const std::filesystem::path file = FileOf(address);
    std::error_code error;
    // The error code overload does not throw; a path that cannot be examined counts as not cached
    // and goes on to the download.
    if (std::filesystem::is_regular_file(file, error)) {
        return Rx::Observable<>::Return(file);
    }
    // The step captures copies and not this, so it does not depend on the cache object still
    // existing when the reply arrives.
    return http_->SendGetJsonRequest(address, FetchRetries, -1, FetchTimeoutSeconds)
        .Select([file, folder = folder_, address](const std::string& bytes) {
            if (bytes.size() > Engine::VideoClipLimits::MaxFileBytes) {
                throw std::runtime_error("The break clip " + address + " is larger than " +
                                         std::to_string(Engine::VideoClipLimits::MaxFileBytes) + " bytes");
            }
            // A failure here is not reported by itself; it shows when the file below cannot be
            // written.
            std::error_code made;
            std::filesystem::create_directories(folder, made);
            // Written aside and moved into place, so a cut-off write never reads as a cached clip.
            const std::filesystem::path part = file.string() + ".part";
            {
                // Truncating drops what an earlier cut-off write left. The inner scope closes the
                // stream, so the file is no longer open when it is moved.
                std::ofstream out(part, std::ios::binary | std::ios::trunc);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                if (!out) {
                    throw std::runtime_error("The break clip " + address + " could not be written");
                }
            }
            std::filesystem::rename(part, file);
            return file;
        });
}

}  // namespace Tovak::Application
