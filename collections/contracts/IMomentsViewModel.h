#pragma once

#include "platform/core/DateTime.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class MomentsAlbumResponse;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The moments (card albums) status.
class IMomentsViewModel {
public:
    virtual ~IMomentsViewModel() = default;

    virtual Rx::Observable<Rx::Unit> UpdateMomentsStatus() = 0;
    virtual bool MomentsAvailableForPlayer() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<Core::DateTime> AlbumEndTime() const = 0;
    // True while the album has cards the player has not seen.
    virtual Rx::ReadOnlyReactiveProperty<bool> HasUnseenCards() const = 0;
    // The current album; none before it is loaded.
    virtual const Api::MomentsAlbumResponse* Album() const = 0;
    // Whether the moments albums are open to the player now.
    virtual Rx::ReadOnlyReactiveProperty<bool> MomentsEnabled() const = 0;
    // Fetches the album data (nothing to do unless moments or their shadow mode are on).
    virtual Rx::Observable<Rx::Unit> FetchAlbumData() = 0;
    // The same, only while no album is loaded.
    virtual Rx::Observable<Rx::Unit> FetchIfEmptyAlbumData() = 0;
};

}  // namespace Tovak::Application
