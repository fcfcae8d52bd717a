/*
 * Fills a recycled list of leaderboard rows window by window and keeps a separate pinned row for
 * the player. OnLateUpdate decides when to call FetchFriendsChunk, whose reply goes to OnChunk: it
 * appends the entries to data_ and then passes the player's entry to SetPlayer. FollowPlayer moves
 * the pinned row along with the player's row in the list while a holder shows it. Removing a
 * friend starts from a row's event and, once the service agrees, renumbers the entries before one
 * is dropped. Late replies are checked against a liveness token.
 */
#include "social/views/leaderboard/FriendsLeaderboardListAdapter.h"

#include <algorithm>
#include <utility>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/ExceptionText.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Log;

}  // namespace

// The view is looked up once per holder and may be missing; users of View() check for null.
void FriendsLeaderboardItemViewHolder::CollectViews() {
    ItemViewsHolder::CollectViews();
    _friendsLeaderboardView = Root()->Object().GetComponentInChildren<FriendsLeaderboardItemView>(true);
}

void FriendsLeaderboardItemViewHolder::UpdateFromModel(
    const Api::Friend& player, bool isPlayer, const std::shared_ptr<Framework::IImageViewModel>& images) {
    FriendsLeaderboardItemView* view = View();
    if (view == nullptr) {
        return;
    }
    FriendsLeaderboardItemView::ImageLoader loader;
    if (images != nullptr && !player.profile_picture().empty()) {
        loader = [images, uri = player.profile_picture()](
                     std::function<void(std::shared_ptr<Engine::Sprite>)> onSprite) {
            return images->RequestSprite(uri, std::move(onSprite));
        };
    }
    // SetTexture is called even with an empty loader: a recycled row must drop its previous
    // request and face when the new friend has no picture.
    view->SetTexture(std::move(loader));
    view->SetData(player, isPlayer);
}

// Copies the base, the pinned row, the row prefab and the two Y limits. Loaded entries, requests,
// connections and services are not taken over; the services come through Init.
FriendsLeaderboardListAdapter::FriendsLeaderboardListAdapter(const FriendsLeaderboardListAdapter& other)
    : ListAdapter(other),
      _playerItemView(other._playerItemView),
      _row(other._row),
      _playerItemMinValue(other._playerItemMinValue),
      _playerItemMaxValue(other._playerItemMaxValue) {}

void FriendsLeaderboardListAdapter::Init(
    std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen,
    std::shared_ptr<Framework::IImageViewModel> imageViewModel,
    std::shared_ptr<Framework::IAudioService> audioService) {
    _friendInviteViewModel = std::move(friendInviteViewModel);
    _transparentLoadingScreen = std::move(transparentLoadingScreen);
    _imageViewModel = std::move(imageViewModel);
    _audioService = std::move(audioService);
}

void FriendsLeaderboardListAdapter::OnStart() {
    if (!data_) {
        data_ = std::make_unique<Framework::ListData<Api::Friend>>(*this, true);
    }
    // The prefab has to be in the parameters before the base starts.
    Parameters().itemPrefab = _row;
    ListAdapter::OnStart();
    if (_playerItemView) {
        _playerItemView->Init(_audioService);
        _playerItemView->Object().SetActive(false);
    }
    *_scrolled = ScrollPositionChanged().Connect([this](float) { FollowPlayer(); });
    // The scroll position is 1 at the top and 0 at the bottom: an offset of 100 out of 400 gives
    // 0.75. A list that cannot scroll counts as 1.
    const float max = MaxContentOffset();
    _normalizedScrollPosition = max > 0 ? 1.0 - ContentOffset() / max : 1.0;
}

void FriendsLeaderboardListAdapter::OnDestroy() {
    // Ending the request here means its completion will not run, so the loader it switched on is
    // switched off below.
    _fetch->Set(Rx::Disposable());
    for (Rx::Disposable& removal : *_removals) {
        removal.Dispose();
    }
    *_scrolled = Core::EventConnection();
    if (_isFetching) {
        // data_ is still as it was when the fetch began, so the same test picks the same one of
        // the two loaders.
        SetLoader(data_ == nullptr || data_->Empty(), false);
    }
    ListAdapter::OnDestroy();
}

void FriendsLeaderboardListAdapter::Clear() {
    // These start values cannot pass AllLoaded, as INT_MAX is not 1, so the emptied list is
    // fetched again from OnLateUpdate.
    _lastFriendPosition = -1;
    _firstFetchedFriendPosition = INT_MAX;
    _lastFetchedFriendPosition = INT_MIN;
    if (_playerItemView) {
        _playerItemView->Object().SetActive(false);
    }
    _player.reset();
    // Reset together with _player, so FollowPlayer has no row to follow until the player is found
    // again.
    _playerItemViewHolder = nullptr;
    if (data_ && !data_->Empty()) {
        data_->Clear();
    }
}

// True once the fetched range runs from position 1 to the total given by the last reply; for 40
// entries, from 1 to 40.
bool FriendsLeaderboardListAdapter::AllLoaded() const {
    return _firstFetchedFriendPosition == 1 && _lastFetchedFriendPosition == _lastFriendPosition;
}

void FriendsLeaderboardListAdapter::OnLateUpdate() {
    ListAdapter::OnLateUpdate();
    // One window at a time: _isFetching stops a second request on the following frames.
    if (AllLoaded() || !IsInitialized() || _isFetching || !data_) {
        return;
    }
    const float max = MaxContentOffset();
    const double position = max > 0 ? 1.0 - ContentOffset() / max : 1.0;
    if (data_->Empty()) {
        FetchFriendsChunk();
    } else if (MaxContentOffset() <= 0) {
        // The rows do not fill the list (the first window holds one entry): no scroll could ever ask for
        // the next window, so it is fetched now.
        FetchFriendsChunk();
    } else if (position < _normalizedScrollPosition && VisibleItemsCount() > 0) {
        // Counts the loaded rows below the last visible one: 30 rows with index 24 last visible
        // leave 5. This is reached only when the position has dropped since the previous frame,
        // that is, on scrolling down.
        const int after = data_->Count() - 1 - LastVisibleItemIndex();
        if (after < ItemsBeforeFetch) {
            FetchFriendsChunk();
        }
    }
    _normalizedScrollPosition = position;
}

// The first page uses the loading screen, later pages the waiting activity. Switching off needs
// the same firstPage as switching on.
void FriendsLeaderboardListAdapter::SetLoader(bool firstPage, bool active) {
    if (_transparentLoadingScreen == nullptr) {
        return;
    }
    if (firstPage) {
        _transparentLoadingScreen->SetLoadingScreenActive(active);
    } else {
        _transparentLoadingScreen->SetWaitingActivityActive(active);
    }
}

// Requests the window after the last loaded entry. Positions count from 1 and the request from 0,
// so the last position p is also the index of the next entry: with 20 loaded of 22, start is 20
// and end is at most 21. With all 22 loaded, start 22 exceeds end 21 and nothing is sent. An empty
// list asks for 0 to 0.
void FriendsLeaderboardListAdapter::FetchFriendsChunk() {
    if (_friendInviteViewModel == nullptr) {
        return;
    }
    _isFetching = true;
    // Taken before the reply fills data_, so that done switches off the loader that was switched
    // on.
    const bool firstPage = data_->Empty();
    int start = 0;
    int end = 0;
    if (!firstPage) {
        const int p = (*data_)[data_->Count() - 1].position();
        Log::Debug(Core::Format("FetchFriendsChunk(): Data[0].Position={0}, Data[^1].Position={1}",
                                (*data_)[0].position(), p));
        Log::Debug(Core::Format("- orig startPosition={0}, endPosition={1}", p, p + FriendsChunk - 1));
        start = std::max(p, 0);
        end = std::min(p + FriendsChunk - 1, _lastFriendPosition - 1);
        Log::Debug(Core::Format("- norm startPosition={0}, endPosition={1}", start, end));
        if (start > end) {
            // Nothing is left below the last loaded entry.
            _isFetching = false;
            return;
        }
    }
    SetLoader(firstPage, true);
    const Core::LivenessToken alive = Token();
    // Shared by completion and error, so a failed window also frees _isFetching and a later frame
    // can try again.
    auto done = [this, alive, firstPage] {
        if (alive.IsAlive()) {
            SetLoader(firstPage, false);
            _isFetching = false;
        }
    };
    _fetch->Set(_friendInviteViewModel->UpdateLeaderboards(start, end)
                    .Subscribe(
                        [this, alive](const std::shared_ptr<const Api::FriendsLeaderboardResponse>& reply) {
                            if (alive.IsAlive() && reply != nullptr) {
                                OnChunk(*reply);
                            }
                        },
                        [done](std::exception_ptr error) {
                            Log::Warn("FriendsLeaderboard: a window did not load: " +
                                      Core::ExceptionMessage(error));
                            done();
                        },
                        done));
}

void FriendsLeaderboardListAdapter::OnChunk(const Api::FriendsLeaderboardResponse& reply) {
    _isFetching = false;
    if (reply.friends().empty()) {
        return;
    }
    const Api::Friend& first = reply.friends(0);
    const Api::Friend& last = reply.friends(reply.friends_size() - 1);
    // The range only widens: positions 1 to 1 followed by 2 to 20 give 1 to 20.
    _firstFetchedFriendPosition = std::min(_firstFetchedFriendPosition, first.position());
    _lastFetchedFriendPosition = std::max(_lastFetchedFriendPosition, last.position());
    _lastFriendPosition = reply.number_of_all_friends();
    // One less than the reply's total, so 12 entries give 11; this is the number logged and sent
    // when a friend is removed.
    _friendsCount = reply.number_of_all_friends() - 1;
    Log::Debug(
        Core::Format("- orig friends[0].Position={0}, friends[^1].Position={1}, _lastFriendPosition={2}",
                     first.position(), last.position(), _lastFriendPosition));
    Log::Debug(Core::Format(
        "- norm _firstFetchedFriendPosition={0}, _lastFetchedFriendPosition={1}, _lastFriendPosition={2}",
        _firstFetchedFriendPosition, _lastFetchedFriendPosition, _lastFriendPosition));
    std::vector<Api::Friend> entries(reply.friends().begin(), reply.friends().end());
    // The entries go in before SetPlayer, which searches data_ for the player.
    data_->InsertItems(data_->Count(), std::move(entries));
    SetPlayer(reply.self_player());
}

// False for every row until SetPlayer has found the player among the loaded entries.
bool FriendsLeaderboardListAdapter::IsPlayer(const Api::Friend& entry) const {
    return _player.has_value() && entry.player_id() == _player->player_id();
}

// Searches only rows on screen, and null means that the player's row is not among them. The cast
// holds because CreateViewsHolder makes this holder type.
FriendsLeaderboardItemViewHolder* FriendsLeaderboardListAdapter::VisibleHolderOf(
    const std::string& playerId) const {
    for (const Framework::VisibleItem& item : VisibleItems()) {
        if (item.itemIndex >= 0 && item.itemIndex < data_->Count() &&
            (*data_)[item.itemIndex].player_id() == playerId) {
            return static_cast<FriendsLeaderboardItemViewHolder*>(item.holder);
        }
    }
    return nullptr;
}

void FriendsLeaderboardListAdapter::SetPlayer(const Api::Friend& selfPlayer) {
    _selfPlayer = selfPlayer;
    _pinnedPosition = selfPlayer.position();
    // Set again only if the player's entry is loaded; the pinned row is drawn from the reply
    // either way.
    _player.reset();
    for (const Api::Friend& entry : data_->List()) {
        if (entry.player_id() == selfPlayer.player_id()) {
            _player = entry;
            break;
        }
    }
    FriendsLeaderboardItemView* pinned = _playerItemView.Get();
    if (pinned == nullptr) {
        return;
    }
    pinned->SetTexture(_imageViewModel != nullptr && !selfPlayer.profile_picture().empty()
                           ? FriendsLeaderboardItemView::ImageLoader(
                                 [images = _imageViewModel, uri = selfPlayer.profile_picture()](
                                     std::function<void(std::shared_ptr<Engine::Sprite>)> onSprite) {
                                     return images->RequestSprite(uri, std::move(onSprite));
                                 })
                           : FriendsLeaderboardItemView::ImageLoader());
    pinned->SetData(selfPlayer, true);
    const std::vector<Framework::VisibleItem> visible = VisibleItems();
    auto& rect = pinned->Object().TransformAs<Engine::RectTransform>();
    if (!visible.empty()) {
        // Compares the player's position with the visible ones. With rows 5 to 12 shown, position
        // 30 puts the pinned row at _playerItemMaxValue, position 2 at _playerItemMinValue, and
        // position 8 lets it follow the real row.
        const int firstShown = (*data_)[visible.front().itemIndex].position();
        const int lastShown = (*data_)[visible.back().itemIndex].position();
        if (lastShown < selfPlayer.position()) {
            rect.SetAnchoredPositionY(_playerItemMaxValue);
        } else if (selfPlayer.position() < firstShown) {
            rect.SetAnchoredPositionY(_playerItemMinValue);
        } else if (_player) {
            _playerItemViewHolder = VisibleHolderOf(_player->player_id());
            if (_playerItemViewHolder != nullptr && _playerItemViewHolder->View() != nullptr) {
                // A row bound before _player was known was drawn as a friend's, with its button
                // on; this corrects it.
                _playerItemViewHolder->View()->SetPlayer(true);
            }
            FollowPlayer();
        }
    }
    pinned->Object().SetActive(!visible.empty());
}

// Puts the pinned row over the player's row in the list. With no holder for that row it returns,
// and the pinned row stays where it last stood.
void FriendsLeaderboardListAdapter::FollowPlayer() {
    FriendsLeaderboardItemView* pinned = _playerItemView.Get();
    if (pinned == nullptr || !_player || _playerItemViewHolder == nullptr ||
        _playerItemViewHolder->Root() == nullptr) {
        return;
    }
    auto& rect = pinned->Object().TransformAs<Engine::RectTransform>();
    Engine::Transform* parent =
        rect.Object().Parent() != nullptr ? &rect.Object().Parent()->Transform() : nullptr;
    if (parent == nullptr) {
        return;
    }
    // Both heights are measured in the pinned row's parent, so their difference can be added to
    // the anchored Y: a row at -120, pinned at -80 and anchored at -50, gives -90.
    const float rowY = parent->InverseTransformPoint(_playerItemViewHolder->Root()->Position()).y;
    const float pinnedY = parent->InverseTransformPoint(rect.Position()).y;
    const float target = rect.AnchoredPosition().y + (rowY - pinnedY);
    // The clamp takes _playerItemMaxValue as its lower bound and _playerItemMinValue as its upper
    // one, so the first must not be the greater; std::clamp is undefined otherwise.
    rect.SetAnchoredPositionY(std::clamp(target, _playerItemMaxValue, _playerItemMinValue));
}

// The view is wired once per holder, not per entry. The connections are kept in the holder and end
// with it.
std::unique_ptr<FriendsLeaderboardItemViewHolder> FriendsLeaderboardListAdapter::CreateViewsHolder(
    int itemIndex) {
    auto holder = MakeHolderFromPrefab(itemIndex, std::make_unique<FriendsLeaderboardItemViewHolder>());
    if (FriendsLeaderboardItemView* view = holder->View()) {
        view->Init(_audioService);
        holder->connections.push_back(
            view->RemoveFriendClicked->Connect([this](const std::string& id) { OnRemoveFriendClicked(id); }));
        holder->connections.push_back(
            view->RemoveFriendPanelActivating->Connect([this] { OnRemoveFriendPanelActivating(); }));
    }
    return holder;
}

void FriendsLeaderboardListAdapter::UpdateViewsHolder(FriendsLeaderboardItemViewHolder& holder) {
    const Api::Friend& entry = (*data_)[holder.ItemIndex];
    holder.UpdateFromModel(entry, IsPlayer(entry), _imageViewModel);
    if (_player) {
        // Looked up on each update because holders are recycled: the one that showed the player
        // may have just been given another entry.
        _playerItemViewHolder = VisibleHolderOf(_player->player_id());
        if (&holder == _playerItemViewHolder || _playerItemViewHolder == nullptr) {
            FollowPlayer();
        }
    }
}

void FriendsLeaderboardListAdapter::OnBeforeDestroyViewsHolder(FriendsLeaderboardItemViewHolder& holder) {
    holder.connections.clear();
    // FollowPlayer runs on each scroll and would otherwise read a destroyed holder.
    if (_playerItemViewHolder == &holder) {
        _playerItemViewHolder = nullptr;
    }
}

void FriendsLeaderboardListAdapter::OnRemoveFriendPanelActivating() {
    for (const Framework::VisibleItem& item : VisibleItems()) {
        if (auto* view = static_cast<FriendsLeaderboardItemViewHolder*>(item.holder)->View()) {
            view->CloseRemoveFriendPanel();
        }
    }
}

void FriendsLeaderboardListAdapter::OnRemoveFriendClicked(const std::string& playerId) {
    if (_friendInviteViewModel == nullptr) {
        return;
    }
    const Core::LivenessToken alive = Token();
    // Kept in a list, unlike the single _fetch, so starting one removal does not cancel another
    // still under way.
    _removals->push_back(
        _friendInviteViewModel->UpdateFriendshipStatus(playerId, Api::remove)
            .Subscribe(
                [this, alive, playerId](bool removed) {
                    if (!alive.IsAlive() || !removed) {
                        return;
                    }
                    --_friendsCount;
                    Log::Debug(
                        Core::Format("friend {0} removed, _friendsCount={1}", playerId, _friendsCount));
                    AnalyticsEvent::Send(
                        AnalyticsHook::friend_removed,
                        AnalyticsData{{"friend_id", playerId}, {"friends_count", _friendsCount}});
                    const std::vector<Api::Friend>& list = data_->List();
                    const auto found = std::find_if(list.begin(), list.end(), [&](const Api::Friend& entry) {
                        return entry.player_id() == playerId;
                    });
                    // The entry can be gone by the time of the reply, for example after Clear;
                    // then only the count and the analytics event change.
                    if (found != list.end()) {
                        const int index = static_cast<int>(found - list.begin());
                        // Must come before RemoveOne, as it reads the removed entry at this index.
                        ForceUpdatePositions(index);
                        data_->RemoveOne(index);
                    }
                },
                [](std::exception_ptr error) {
                    Log::Warn("FriendsLeaderboard: the friend was not removed: " +
                              Core::ExceptionMessage(error));
                }));
}

// Moves the removed entry and those after it up by one place while the removed one is still in the
// list. The index must be valid.
void FriendsLeaderboardListAdapter::ForceUpdatePositions(int removedIndex) {
    for (int i = removedIndex; i < data_->Count(); ++i) {
        Api::Friend& entry = (*data_)[i];
        entry.set_position(entry.position() - 1);
    }
    if (_player) {
        for (const Api::Friend& entry : data_->List()) {
            if (entry.player_id() == _player->player_id()) {
                // _player is a copy, so the new position has to be copied into it.
                _player = entry;
            }
        }
    }
    ForceRefresh();
    // This position is already lowered by one. Removing place 2 with the player at 4 compares 1
    // with 4 and moves the player to 3; removing place 3 with the player at 2 compares 2 with 2
    // and changes nothing.
    const int removedPosition = (*data_)[removedIndex].position();
    if (removedPosition < _pinnedPosition) {
        --_pinnedPosition;
        _selfPlayer.set_position(_pinnedPosition);
        if (FriendsLeaderboardItemView* pinned = _playerItemView.Get()) {
            pinned->SetPosition(_pinnedPosition);
        }
    }
}

}  // namespace Tovak::Application::Views
