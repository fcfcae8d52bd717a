#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "room/contracts/IVideoClipCache.h"

namespace Tovak::Framework {
class IHttpApiRequestService;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// Break clips in "<folder>/<32 hex digits of the MD5 of the address>.mp4": a clip cached before is given at
// once; otherwise it is downloaded by the HTTP layer (https only), refused above the video reader's file
// limit, and written whole before it is given. An address that is not https is refused without a request.
class VideoClipCache final : public IVideoClipCache {
public:
    VideoClipCache(std::shared_ptr<Framework::IHttpApiRequestService> http, std::filesystem::path folder);

    Rx::Observable<std::filesystem::path> Fetch(const std::string& address) override;

    std::filesystem::path FileOf(const std::string& address) const;

private:
    std::shared_ptr<Framework::IHttpApiRequestService> http_;
    std::filesystem::path folder_;
};

}  // namespace Tovak::Application
