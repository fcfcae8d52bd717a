#pragma once

#include <string>
#include <vector>

#include "collections/contracts/IMomentsAlbumLoader.h"

namespace Tovak::Application {

// Records the albums opened ("Open()" for the current one).
class FakeMomentsAlbumLoader final : public IMomentsAlbumLoader {
public:
    void Open(const std::string& albumId) override { calls.push_back("Open(" + albumId + ")"); }

    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
