#pragma once

#include <string>

namespace Tovak::Application {

// The loader of the moments albums' pictures.
class IMomentsAlbumLoader {
public:
    virtual ~IMomentsAlbumLoader() = default;

    // Loads and opens the album of the id, the current one for an empty id; failures are its own.
    virtual void Open(std::string albumId) = 0;
};

}  // namespace Tovak::Application
