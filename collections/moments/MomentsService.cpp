/*
 * Keeps a local copy of the moments album in step with the server. UpdateMomentsStatus stores the
 * feature flags first and then decides whether to fetch, since FetchAlbumData reads those flags to
 * choose between a request and an immediate completion. A reply ends in ApplyAlbum, which replaces
 * the album before the balance analytics and the unseen mark are worked out from it. CollectCard
 * and SetDisplayed then change cards inside that album and recompute the mark. Callbacks that may
 * outlive the service hold a liveness token and check it before touching members.
 */
#include "collections/moments/MomentsService.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "collections/contracts/MomentsAlbum.h"
#include "collections/moments/MomentsAnalytics.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "net/IMomentsApiService.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/api/MomentsStatusResponse.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsSet.pb.h"

namespace Tovak::Application {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Config;
using Framework::Log;

MomentsService::MomentsService(std::shared_ptr<Net::IMomentsApiService> momentsApiService,
                               std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                               std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage)
    : _momentsApiService(std::move(momentsApiService)),
      _inventoryViewModel(std::move(inventoryViewModel)),
      _keyValueStorage(std::move(keyValueStorage)) {}

MomentsService::~MomentsService() = default;

// Config supplies the starting values, which stand until the first UpdateMomentsStatus reply.
// Clearing _albumBalanceSent lets the next album applied send its balance again.
void MomentsService::Initialize() {
    AService::Initialize();
    _albumBalanceSent = false;
    _momentsEnabled.SetValue(Config::MomentsEnabled());
    _shadowModeEnabled.SetValue(Config::MomentsShadowMode());
    _levelRequired.SetValue(Config::MomentsUnlockLevel());
    for (const Rx::Disposable& property :
         {_momentsEnabled.AsDisposable(), _shadowModeEnabled.AsDisposable(), _showTimer.AsDisposable(),
          _albumEndTime.AsDisposable(), _levelRequired.AsDisposable(), _hasUnseenCards.AsDisposable()}) {
        DisposeWithService->Add(property);
    }
}

void MomentsService::Dispose() {
    // The token dies before the base class disposes anything, so a reply that arrives during or
    // after the teardown already sees a dead service and leaves the members alone.
    alive_.Kill();
    AService::Dispose();
}

// The level bound is inclusive: with a required level of 4, a player at 4 has the feature and one
// at 3 does not. Shadow mode alone does not make it available.
bool MomentsService::MomentsAvailableForPlayer() const {
    return _momentsEnabled.Value() && _inventoryViewModel->Level().Value() >= _levelRequired.Value();
}

// The pointer leads into the current album and is null when there is no album. A caller that keeps
// it across a fetch must hold the album as well, because ApplyAlbum drops the service's own
// reference.
Api::MomentsSet* MomentsService::GetSet(const std::string& setId) const {
    return _album ? _album->GetSetById(setId) : nullptr;
}

Api::MomentsCard* MomentsService::GetCard(const std::string& setId, const std::string& cardId) const {
    Api::MomentsSet* set = GetSet(setId);
    return set ? MomentsAlbum::GetCardById(*set, cardId) : nullptr;
}

// Status and album.

Rx::Observable<Rx::Unit> MomentsService::UpdateMomentsStatus() {
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive] {
        return _momentsApiService->FetchMomentsConfig().SelectMany(
            [this, alive](const std::shared_ptr<Api::MomentsStatusResponse>& reply) {
                // A service disposed while the request ran completes the stream without a value
                // and without starting an album fetch.
                if (!alive) {
                    return Rx::Observable<>::Empty<Rx::Unit>();
                }
                // A null reply reads as a default status, so the feature and shadow mode are both
                // turned off and the required level becomes 0.
                const Api::MomentsStatusResponse status = reply ? *reply : Api::MomentsStatusResponse();
                Config::UpdateMomentsConfig(status.enabled(), status.shadow_mode_enabled(),
                                            status.unlock_level());
                // Read before the property is overwritten, or the change from off to on would be
                // lost.
                const bool wasOff = !_momentsEnabled.Value();
                _momentsEnabled.SetValue(status.enabled());
                _shadowModeEnabled.SetValue(status.shadow_mode_enabled());
                _levelRequired.SetValue(status.unlock_level());
                // Turning on fetches even if an album is held, for instance one loaded in shadow
                // mode. On to on with an album held sends no request, and shadow mode without an
                // album still gets one through FetchIfEmptyAlbumData.
                return wasOff && status.enabled() ? FetchAlbumData() : FetchIfEmptyAlbumData();
            });
    });
}

// Defer puts off the flag check and the request until someone subscribes, so the flags count as
// they are then, and each subscription makes its own request.
Rx::Observable<Rx::Unit> MomentsService::FetchAlbumData() {
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive] {
        // With both flags off the caller still gets a normal completion, so waiting on this does
        // not fail when the feature is off. An album already held is kept.
        if (!_momentsEnabled.Value() && !_shadowModeEnabled.Value()) {
            return Rx::Observable<>::ReturnUnit();
        }
        return _momentsApiService->FetchMomentsData().Select(
            [this, alive](const std::shared_ptr<Api::MomentsAlbumResponse>& reply) {
                if (alive) {
                    ApplyAlbum(reply);
                }
                return Rx::Unit();
            });
    });
}

// Whether an album is held is looked up at subscription, not when the stream is created.
Rx::Observable<Rx::Unit> MomentsService::FetchIfEmptyAlbumData() {
    return Rx::Observable<>::Defer(
        [this] { return _album ? Rx::Observable<>::ReturnUnit() : FetchAlbumData(); });
}

void MomentsService::ApplyAlbum(const std::shared_ptr<Api::MomentsAlbumResponse>& reply) {
    // A reply without an album id means no active album: the old one is released and the countdown
    // hidden.
    if (!reply || reply->album_id().empty()) {
        _album = nullptr;
        _showTimer.SetValue(false);
        _albumEndTime.SetValue(Core::DateTime::MinValue());
        return;
    }
    _album = std::make_shared<MomentsAlbum>(reply);
    // Both calls read _album, so they have to come after the assignment above, and before the
    // early return for an album without an end.
    SendAlbumBalance();
    UpdateUnseenCards();
    // An empty or unreadable end reads as no end: the countdown stays hidden.
    if (!_album->EndTime) {
        if (!reply->end_time().empty()) {
            Log::Error("[MomentsService] album " + _album->Id + " has an unreadable end time \"" +
                       reply->end_time() + "\"; read as no end");
        }
        _showTimer.SetValue(false);
        _albumEndTime.SetValue(Core::DateTime::MinValue());
        return;
    }
    _showTimer.SetValue(reply->should_show_timer());
    _albumEndTime.SetValue(*_album->EndTime);
}

void MomentsService::SendAlbumBalance() {
    // The flag is set only once an album exists, so a call without one does not use up the single
    // send.
    if (_albumBalanceSent || !_album) {
        return;
    }
    _albumBalanceSent = true;
    // Three parallel lists, one entry per card: set s1 with c1 held twice and c2 not held gives
    // ids c1, c2, amounts 2, 0 and sets s1, s1. The cards_amount sent is then 2, the number of
    // entries, not of copies held.
    std::vector<std::string> cardIds;
    std::vector<std::int64_t> amounts;
    std::vector<std::string> sets;
    for (const Api::MomentsSet* set : _album->Sets) {
        for (const Api::MomentsCard& card : set->cards()) {
            cardIds.push_back(card.card_id());
            amounts.push_back(card.collected_counter());
            sets.push_back(set->set_id());
        }
    }
    AnalyticsEvent::Send(AnalyticsHook::bingo_moments_album_balance,
                         AnalyticsData{{"album_id", _album->Id},
                                       {"card_ids", MomentsAnalytics::TextArray(cardIds)},
                                       {"card_amounts", MomentsAnalytics::NumberArray(amounts)},
                                       {"cards_sets", MomentsAnalytics::TextArray(sets)},
                                       {"cards_amount", static_cast<std::int64_t>(cardIds.size())}});
}

void MomentsService::UpdateUnseenCards() {
    if (!_album) {
        _hasUnseenCards.SetValue(false);
        return;
    }
    for (const Api::MomentsSet* set : _album->Sets) {
        for (const Api::MomentsCard& card : set->cards()) {
            if (card.is_first_time_seen()) {
                _hasUnseenCards.SetValue(true);
                return;
            }
        }
    }
    _hasUnseenCards.SetValue(false);
}

// Cards and sets.

void MomentsService::CollectCard(const std::string& setId, const std::string& cardId) {
    // A card the album does not hold is ignored, which also covers the case of no album.
    Api::MomentsCard* card = GetCard(setId, cardId);
    if (card == nullptr) {
        return;
    }
    // A first copy is new; a further copy of a card the player has not looked at yet (a second copy in the
    // same pack) keeps the mark, which only looking at the set clears.
    card->set_is_first_time_seen(card->collected_counter() == 0 || card->is_first_time_seen());
    // Raised only after the mark is decided. Count 0 becomes marked with count 1; raising it first
    // would make a first copy look like a further one. A card already looked at, with count 1,
    // goes to 2 and stays unmarked.
    card->set_collected_counter(card->collected_counter() + 1);
    UpdateUnseenCards();
}

void MomentsService::SetDisplayed(const std::string& setId) {
    Api::MomentsSet* set = GetSet(setId);
    if (set == nullptr) {
        return;
    }
    bool anyNew = false;
    for (const Api::MomentsCard& card : set->cards()) {
        anyNew = anyNew || card.is_first_time_seen();
    }
    // A set without new cards, or without cards, costs no request.
    if (!anyNew) {
        return;
    }
    // The set stays alive with its album while the request runs, even when a fetch replaces the album.
    const std::shared_ptr<MomentsAlbum> album = _album;
    const Core::LivenessToken alive = alive_.Token();
    // Defer sits inside the chain so that each retry asks the API service for a new request. The
    // error log comes before Retry and so records each failed attempt, while the handler in
    // Subscribe runs once, after the last one.
    DisposeWithService->Add(Rx::Observable<>::Defer([this, albumId = album->Id, setId] {
                                return _momentsApiService->SetDisplayed(albumId, setId);
                            })
                                .DoOnError([setId](std::exception_ptr error) {
                                    Log::Error(
                                        "[MomentsService] marking set " + setId + " as displayed failed",
                                        std::move(error));
                                })
                                .Retry(Config::HttpApiRequestRetryCount, Config::HttpApiRequestRetryDelay)
                                .Subscribe(
                                    [this, alive, album, set](Rx::Unit) {
                                        if (!alive) {
                                            return;
                                        }
                                        // The marks go only after the server has accepted the
                                        // call, so a failure leaves the cards new here too.
                                        for (Api::MomentsCard& card : *set->mutable_cards()) {
                                            card.set_is_first_time_seen(false);
                                        }
                                        UpdateUnseenCards();
                                    },
                                    [setId](std::exception_ptr) {
                                        Log::Error("[MomentsService] set " + setId +
                                                   " was not marked as displayed; its cards stay new");
                                    }));
}

// Passed through.

Rx::Observable<std::shared_ptr<Api::MomentsCardsHistoryResponse>> MomentsService::GetHistory(
    const std::string& from) {
    return _momentsApiService->FetchHistory(from);
}

Rx::Observable<std::shared_ptr<Api::MomentsAlbumsResponse>> MomentsService::GetAlbumsHistory() {
    return _momentsApiService->FetchPastAlbums();
}

Rx::Observable<std::shared_ptr<Api::MomentsAlbumResponse>> MomentsService::GetPastAlbum(
    const std::string& id) {
    return _momentsApiService->FetchAlbumById(id);
}

bool MomentsService::IsTutorialCompleted() const {
    // A key never stored reads as 0, not completed; only the value 1 counts as completed.
    return _keyValueStorage->GetInt(TutorialCompletedKey, 0) == 1;
}

void MomentsService::SetTutorialCompleted(bool completed) {
    _keyValueStorage->SetInt(TutorialCompletedKey, completed ? 1 : 0);
}

}  // namespace Tovak::Application
