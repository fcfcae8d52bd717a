/*
 * Keeps the ids passed to Open in call order, repeats included, for a test to read from opened.
 */
#pragma once

#include <string>
#include <vector>

#include "collections/contracts/IMomentsAlbumLoader.h"

namespace Tovak::Application {

// Records the album ids opened.
class FakeMomentsAlbumLoader final : public IMomentsAlbumLoader {
public:
    void Open(std::string albumId) override { opened.push_back(std::move(albumId)); }

    std::vector<std::string> opened;
};

}  // namespace Tovak::Application
