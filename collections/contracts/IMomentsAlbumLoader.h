#pragma once

namespace Tovak::Collections {

// The loader of the moments albums' pictures.
class IMomentsAlbumLoader {
public:
    virtual ~IMomentsAlbumLoader() = default;
};

}  // namespace Tovak::Collections
