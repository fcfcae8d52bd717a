#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IAudioService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "framework/list/ListAdapter.h"
#include "framework/list/ListData.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/views/leaderboard/FriendsLeaderboardItemView.h"

namespace Tovak::Application::Views {

// A row of the leaderboard in sight: its row view, whose two events the list listens to while it lives.
class FriendsLeaderboardItemViewHolder : public Framework::ItemViewsHolder {
public:
    FriendsLeaderboardItemView* View() const { return _friendsLeaderboardView.Get(); }
    void CollectViews() override;
    void UpdateFromModel(const Api::Friend& player, bool isPlayer,
                         const std::shared_ptr<Framework::IImageViewModel>& images);

    std::vector<Core::EventConnection> connections;

private:
    Engine::Ref<FriendsLeaderboardItemView> _friendsLeaderboardView;
};

// The friends leaderboard on the recycling list, loaded window by window of up to 50 entries as the end
// comes near (the first window asks for 0 to 0 behind the full loading screen, later ones show the waiting
// indicator), with the player's row pinned to the visible area: it follows the player's row while that is in
// sight and waits at the top or bottom edge while it is above or below. Removing a friend renumbers the rows
// below it.
class FriendsLeaderboardListAdapter
    : public Framework::ListAdapter<Framework::ListParams, FriendsLeaderboardItemViewHolder> {
public:
    static constexpr int FriendsChunk = 50;
    static constexpr int ItemsBeforeFetch = 4;

    using ListAdapter::ListAdapter;
    FriendsLeaderboardListAdapter(const FriendsLeaderboardListAdapter& other);

    // The pinned player row, outside the list; its anchored height stays between the two bounds
    // (_playerItemMinValue the highest, _playerItemMaxValue the lowest).
    Engine::Ref<FriendsLeaderboardItemView> _playerItemView;
    // The row template, kept as a reference so that a copy of the pop-up's template points at its own.
    Engine::Ref<Engine::RectTransform> _row;
    float _playerItemMinValue = 0;
    float _playerItemMaxValue = 0;

    using Level = Di::Level<FriendsLeaderboardListAdapter>;
    using References = Engine::References<&FriendsLeaderboardListAdapter::_playerItemView,
                                          &FriendsLeaderboardListAdapter::_row>;

    void Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
              std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen,
              std::shared_ptr<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<Framework::IAudioService> audioService);
    using Injection = Di::Method<&FriendsLeaderboardListAdapter::Init>;

    void Clear();

    const Framework::ListData<Api::Friend>* Data() const { return data_.get(); }
    bool IsFetching() const { return _isFetching; }
    int FriendsCount() const { return _friendsCount; }
    // The position the pinned row shows; 0 before the first window.
    int PinnedPosition() const { return _pinnedPosition; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    std::unique_ptr<FriendsLeaderboardItemViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(FriendsLeaderboardItemViewHolder& holder) override;
    void OnBeforeDestroyViewsHolder(FriendsLeaderboardItemViewHolder& holder) override;

private:
    bool AllLoaded() const;
    void FetchFriendsChunk();
    void OnChunk(const Api::FriendsLeaderboardResponse& reply);
    void SetPlayer(const Api::Friend& selfPlayer);
    void FollowPlayer();
    FriendsLeaderboardItemViewHolder* VisibleHolderOf(const std::string& playerId) const;
    bool IsPlayer(const Api::Friend& entry) const;
    void OnRemoveFriendPanelActivating();
    void OnRemoveFriendClicked(const std::string& playerId);
    void ForceUpdatePositions(int removedIndex);
    void SetLoader(bool firstPage, bool active);

    std::unique_ptr<Framework::ListData<Api::Friend>> data_;
    std::optional<Api::Friend> _player;
    Api::Friend _selfPlayer;
    int _pinnedPosition = 0;
    FriendsLeaderboardItemViewHolder* _playerItemViewHolder = nullptr;
    double _normalizedScrollPosition = 1;
    int _firstFetchedFriendPosition = INT_MAX;
    int _lastFetchedFriendPosition = INT_MIN;
    int _lastFriendPosition = -1;
    int _friendsCount = 0;
    bool _isFetching = false;
    std::shared_ptr<IFriendInviteViewModel> _friendInviteViewModel;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreen;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Framework::IAudioService> _audioService;
    Engine::NotCopied<Rx::SerialDisposable> _fetch;
    Engine::NotCopied<Core::EventConnection> _scrolled;
    Engine::NotCopied<std::vector<Rx::Disposable>> _removals;
};

}  // namespace Tovak::Application::Views
