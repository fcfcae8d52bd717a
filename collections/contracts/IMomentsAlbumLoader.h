#pragma once

namespace Tovak::Application {

// The loader of the moments albums' pictures.
class IMomentsAlbumLoader {
public:
    virtual ~IMomentsAlbumLoader() = default;
};

}  // namespace Tovak::Application
