#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "apps/vandrel-host/views/info/HostFollowerItem.h"
#include "apps/vandrel-host/views/info/HostJackpotWinnerView.h"
#include "apps/vandrel-host/views/info/HostNextRoundView.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "net/IBingoApiService.h"
#include "net/ILiveShowViewModel.h"
#include "net/IShowGameApiService.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IGiftViewModel.h"
#include "room/contracts/IShowApiViewModel.h"
#include "room/views/host/HostBreakEndView.h"
#include "room/views/host/HostMessageView.h"
#include "room/views/host/HostView.h"

namespace Tovak::Engine {
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::HostApplication::Views {

// The host's main screen at a glance: balls called, players online and in the round, the bingos-left
// counter or between rounds the countdown, the round's jackpot-gift senders, the players who just followed
// the host (one shown per 4 s, at most four items, the queue dropped when the live show changes), the
// directors' messages and a talking point after each round end. It sends nothing to the room.
class HostInfoView final : public Application::Views::HostView {
public:
    static constexpr double FollowerSeconds = 4;
    static constexpr int MaxFollowerItems = 4;
    static constexpr int FollowerCapacity = 25;
    static constexpr const char* RoundOverTrigger = "round_over";

    // The newcomers' threshold, under the preferences key "LowLevelPlayer" (default 0): read once from the
    // preferences, each write stored at once. The host scene hands over its preferences for its life
    // (HostSettingsPreferences); without them the value lives in memory only. Main thread only.
    class Settings {
    public:
        static constexpr const char* LowLevelPlayerKey = "LowLevelPlayer";

        static void UsePreferences(Engine::PreferencesStore* preferences);
        static Engine::PreferencesStore* Preferences() { return preferences_; }
        static std::int32_t LowLevelPlayer();
        static void SetLowLevelPlayer(std::int32_t level);

    private:
        static inline Engine::PreferencesStore* preferences_ = nullptr;
        static inline std::optional<std::int32_t> lowLevelPlayer_;
    };

    HostInfoView() = default;
    HostInfoView(const HostInfoView& other);

    Engine::Ref<Engine::SceneObject> _loadingScreen;
    Engine::Ref<Engine::SceneObject> _hostFollowersTransform;
    // Kept inactive; items are its copies.
    Engine::Ref<HostFollowerItem> _hostFollowerTemplate;
    std::vector<Engine::Ref<HostJackpotWinnerView>> _jackpotWinnerViews;
    Engine::Ref<Engine::AText> _textJackpotWinners;
    Engine::Ref<BingoClient::BingoCallsLeftView> _bingoCallsLeft;
    Engine::Ref<HostNextRoundView> _nextRound;
    Engine::Ref<Engine::Animator> _textNotificationsAnimator;
    Engine::Ref<Engine::SceneObject> _menuView;
    Engine::Ref<Engine::Button> _menuButton;
    // Ends the host scene for the start screen.
    Engine::Ref<Engine::Button> _goBackButton;
    Engine::Ref<Engine::AText> _ballsCountText;
    Engine::Ref<Engine::AText> _playersOnlineText;
    Engine::Ref<Engine::AText> _playersInRoundText;
    using Level = Di::Level<HostInfoView, Application::Views::HostView>;
    using References =
        Engine::References<&HostInfoView::_loadingScreen, &HostInfoView::_hostFollowersTransform,
                           &HostInfoView::_hostFollowerTemplate, &HostInfoView::_jackpotWinnerViews,
                           &HostInfoView::_textJackpotWinners, &HostInfoView::_bingoCallsLeft,
                           &HostInfoView::_nextRound, &HostInfoView::_textNotificationsAnimator,
                           &HostInfoView::_menuView, &HostInfoView::_menuButton, &HostInfoView::_goBackButton,
                           &HostInfoView::_ballsCountText, &HostInfoView::_playersOnlineText,
                           &HostInfoView::_playersInRoundText>;

    void Init(Di::Optional<IHostApplicationViewModel> hostApplicationViewModel,
              Di::Optional<BingoClient::IBingoViewModel> bingoViewModel,
              Di::Optional<Application::IGiftViewModel> giftViewModel,
              Di::Optional<Application::IShowApiViewModel> showApiViewModel,
              Di::Optional<Net::ILiveShowViewModel> liveShowViewModel = {},
              Di::Optional<Net::IBingoApiService> bingoApiService = {},
              Di::Optional<Net::IShowGameApiService> showGameApiService = {});
    using Injection = Di::Method<&HostInfoView::Init>;

    void StartRound();
    void FinishRound() override;
    void ClearJackpotWinners();
    void UpdateJackpotWinners();
    void AddNewHostFollower();

    // Newest first.
    const std::vector<HostFollowerItem*>& FollowerItems() const { return *_hostFollowerViews; }
    std::size_t QueuedFollowers() const { return _hostFollowers->size(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnRoundFinished();
    void ShowTalkingPoint(const std::string& message, float ttl);
    // Writes the three counters again from the models' current values: a round's start and a reset leave
    // no counter blank until its value next changes (players in the round never change, the online count
    // only every 30 s).
    void RefreshCounters();
    void SetText(const Engine::Ref<Engine::AText>& text, const std::string& value) const;
    template <class TEvent, class THandler>
    void Follow(TEvent& event, THandler handler);
    // Hands each notification of the event to the host panel's handler.
    template <class TEvent, class TValue>
    void ForwardTo(TEvent& event, void (HostView::*handler)(const TValue&));

    std::shared_ptr<IHostApplicationViewModel> _hostApplicationViewModel;
    std::shared_ptr<BingoClient::IBingoViewModel> _bingoViewModel;
    std::shared_ptr<Application::IGiftViewModel> _giftViewModel;
    std::shared_ptr<Application::IShowApiViewModel> _showApiViewModel;
    std::shared_ptr<Net::ILiveShowViewModel> _liveShowViewModel;
    std::shared_ptr<Net::IBingoApiService> _bingoApiService;
    std::shared_ptr<Net::IShowGameApiService> _showGameApiService;
    Engine::NotCopied<std::vector<std::shared_ptr<const Api::GiftNotification>>> _jackpotWinners;
    Engine::NotCopied<std::vector<HostFollowerItem*>> _hostFollowerViews;
    Engine::NotCopied<std::deque<std::shared_ptr<Api::HostFollowedNotification>>> _hostFollowers;
    bool _liveHostChanged = false;
    int _talkingPointsCounter = 0;
    Engine::NotCopied<Rx::SerialDisposable> _talkingPointsDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _nextBallWait;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::HostApplication::Views
