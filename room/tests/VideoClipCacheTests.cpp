/*
 * Checks that VideoClipCache downloads an https clip once, serves it from disk afterwards, refuses
 * other addresses before any request and keeps nothing of a failed download. The fixture turns
 * each fetch into either a file path or an error text, while the fake HTTP service supplies the
 * body and records the requests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "room/video/VideoClipCache.h"

namespace Tovak::Application {
namespace {

struct CacheFixture {
    Core::TestDriver driver;
    Core::TempDirectory folder;
    std::shared_ptr<Framework::FakeHttpApiRequestService> http =
        std::make_shared<Framework::FakeHttpApiRequestService>();
    // Built from http and folder, so it has to be declared after both.
    VideoClipCache cache{http, folder.Path() / "videos"};
    std::optional<std::filesystem::path> file;
    std::string error;

    void Fetch(const std::string& address) {
        // Both results are cleared first, so an earlier success cannot pass for the outcome of
        // this fetch. Tests read them right after the call, without a driver step.
        file.reset();
        error.clear();
        (void)cache.Fetch(address).Subscribe([this](const std::filesystem::path& got) { file = got; },
                                             [this](std::exception_ptr failure) {
                                                 try {
                                                     std::rethrow_exception(failure);
                                                 } catch (const std::exception& e) {
                                                     error = e.what();
                                                 }
                                             });
    }
};

std::string ReadAll(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(VideoClipCacheTest, FetchesAnHttpsClipOnceAndRefusesEveryOtherAddressWithoutARequest) {
    CacheFixture f;
    const std::string address = "https://cdn.example/breaks/a.mp4";
    // The explicit length of 10 (4 + 1 + 5) keeps the zero byte in the middle; without it the
    // string would end after "clip".
    f.http->json[address] = Rx::Observable<>::Return(std::string("clip\0bytes", 10));
    f.Fetch(address);
    ASSERT_TRUE(f.file) << f.error;
    EXPECT_EQ(*f.file, f.cache.FileOf(address));
    EXPECT_EQ(f.file->parent_path(), f.folder.Path() / "videos");
    EXPECT_EQ(ReadAll(*f.file), std::string("clip\0bytes", 10));
    // The fake could answer again, so the file alone proves little: the single recorded GET shows
    // that the cache was used.
    f.Fetch(address);
    EXPECT_TRUE(f.file);
    EXPECT_EQ(f.http->requests, (std::vector<std::string>{"GET " + address})) << "the second comes from the cache";

    // Plain http is refused like local paths and empty text, and the request count stays at one
    // after the loop.
    for (const char* wire : {"/etc/passwd", "file:///etc/passwd", "http://cdn.example/a.mp4", "../a.mp4", ""}) {
        f.Fetch(wire);
        EXPECT_FALSE(f.file) << wire;
        EXPECT_NE(f.error.find("not https"), std::string::npos) << wire;
    }
    EXPECT_EQ(f.http->requests.size(), 1u);
}

TEST(VideoClipCacheTest, AFailedDownloadCachesNothing) {
    CacheFixture f;
    const std::string address = "https://cdn.example/breaks/b.mp4";
    f.http->json[address] = Rx::Observable<>::Throw<std::string>(std::make_exception_ptr(std::runtime_error("offline")));
    f.Fetch(address);
    EXPECT_FALSE(f.file);
    EXPECT_EQ(f.error, "offline");
    // FileOf names the place whether or not a file is there. A file left behind here could be
    // taken for a finished clip by the next fetch.
    EXPECT_FALSE(std::filesystem::exists(f.cache.FileOf(address)));
}

}  // namespace
}  // namespace Tovak::Application
