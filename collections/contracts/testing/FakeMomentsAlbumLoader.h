#pragma once

#include <string>
#include <vector>

#include "collections/contracts/IMomentsAlbumLoader.h"

namespace Tovak::Application {

// Records the albums opened ("Open()" for the current one) and closed.
class FakeMomentsAlbumLoader final : public IMomentsAlbumLoader {
public:
    void Open(const std::string& albumId) override { calls.push_back("Open(" + albumId + ")"); }
    void OpenPastAlbum(const std::string& albumId) override {
        calls.push_back("OpenPastAlbum(" + albumId + ")");
    }
    void Close() override { calls.emplace_back("Close()"); }

    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
