#pragma once

#include <string>

namespace Tovak::Application {

// The loader of the moments albums' pictures.
class IMomentsAlbumLoader {
public:
    virtual ~IMomentsAlbumLoader() = default;
    // Opens the album of the id; the empty id opens the current album.
    virtual void Open(const std::string& albumId) = 0;
};

}  // namespace Tovak::Application
