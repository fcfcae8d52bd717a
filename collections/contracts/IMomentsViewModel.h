#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Collections {

// The moments albums.
class IMomentsViewModel {
public:
    virtual ~IMomentsViewModel() = default;
    // Fetches the moments status and the album data; a failed request fails the stream.
    virtual Rx::Observable<Rx::Unit> UpdateMomentsStatus() = 0;
};

}  // namespace Tovak::Collections
