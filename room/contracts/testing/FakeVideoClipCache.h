#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "room/contracts/IVideoClipCache.h"

namespace Tovak::Application {

// Answers the files a test maps addresses to, and fails for any other address.
class FakeVideoClipCache final : public IVideoClipCache {
public:
    Rx::Observable<std::filesystem::path> Fetch(const std::string& address) override {
        fetched.push_back(address);
        const auto found = files.find(address);
        if (found == files.end()) {
            return Rx::Observable<>::Throw<std::filesystem::path>(
                std::make_exception_ptr(std::invalid_argument("No clip for " + address)));
        }
        return Rx::Observable<>::Return(found->second);
    }

    std::map<std::string, std::filesystem::path> files;
    std::vector<std::string> fetched;
};

}  // namespace Tovak::Application
