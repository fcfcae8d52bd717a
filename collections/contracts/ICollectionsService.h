#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Collections {

// The collections.
class ICollectionsService {
public:
    virtual ~ICollectionsService() = default;
    // Loads the collections' information; a failure is logged and the stream completes.
    virtual Rx::Observable<Rx::Unit> FetchConfig() = 0;
};

}  // namespace Tovak::Collections
