#pragma once

#include "platform/core/DateTime.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The moments (card albums) status.
class IMomentsViewModel {
public:
    virtual ~IMomentsViewModel() = default;

    virtual Rx::Observable<Rx::Unit> UpdateMomentsStatus() = 0;
    virtual bool MomentsAvailableForPlayer() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<Core::DateTime> AlbumEndTime() const = 0;
    // Whether the moments albums are open to the player now.
    virtual Rx::ReadOnlyReactiveProperty<bool> MomentsEnabled() const = 0;
};

}  // namespace Tovak::Application
