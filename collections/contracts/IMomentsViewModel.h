#pragma once

#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class MomentsAlbumResponse;
class MomentsAlbumsResponse;
class MomentsCard;
class MomentsCardsHistoryResponse;
class MomentsSet;
}  // namespace Tovak::Api

namespace Tovak::Application {

class MomentsAlbum;

// The moments (seasonal card albums): the feature's status as the server sent it, the active album with its
// sets and cards, and the requests the album views make. Main thread only.
class IMomentsViewModel {
public:
    virtual ~IMomentsViewModel() = default;

    // The active album; none before one is loaded or when the player has none.
    virtual std::shared_ptr<MomentsAlbum> Album() const = 0;
    // The active album's set of that id; none without.
    virtual Api::MomentsSet* GetSet(const std::string& setId) const = 0;
    // The card of that id in the active album's set of that id; none without.
    virtual Api::MomentsCard* GetCard(const std::string& setId, const std::string& cardId) const = 0;
    // Fetches the active album (nothing to do unless moments or their shadow mode are on).
    virtual Rx::Observable<Rx::Unit> FetchAlbumData() = 0;
    // The same, only while no album is loaded.
    virtual Rx::Observable<Rx::Unit> FetchIfEmptyAlbumData() = 0;
    // Asks the server for the status and brings the album up to date.
    virtual Rx::Observable<Rx::Unit> UpdateMomentsStatus() = 0;
    // Counts one more copy of a card a pack has just given.
    virtual void CollectCard(const std::string& setId, const std::string& cardId) = 0;
    // The active album; the id is not consulted.
    virtual std::shared_ptr<MomentsAlbum> GetAlbum(const std::string& albumId) const = 0;
    // Tells the server the player has looked at the set; its cards' new marks clear on its success.
    virtual void SetDisplayed(const std::string& setId) = 0;
    // One page of the card history after the paging key (empty for the first page).
    virtual Rx::Observable<std::shared_ptr<Api::MomentsCardsHistoryResponse>> GetHistory(
        const std::string& from) = 0;
    virtual Rx::Observable<std::shared_ptr<Api::MomentsAlbumsResponse>> GetAlbumsHistory() = 0;
    virtual Rx::Observable<std::shared_ptr<Api::MomentsAlbumResponse>> GetPastAlbum(
        const std::string& id) = 0;
    virtual bool IsTutorialCompleted() const = 0;
    virtual void SetTutorialCompleted(bool completed) = 0;
    // True while the album has cards the player has not seen.
    virtual Rx::ReadOnlyReactiveProperty<bool> HasUnseenCards() const = 0;
    // Whether the moments albums are open to the player now.
    virtual Rx::ReadOnlyReactiveProperty<bool> MomentsEnabled() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<bool> ShadowModeEnabled() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<bool> ShowTimer() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<Core::DateTime> AlbumEndTime() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<int> LevelRequired() const = 0;
    // On, and the player's level at least the level required; shadow mode does not count.
    virtual bool MomentsAvailableForPlayer() const = 0;
};

}  // namespace Tovak::Application
