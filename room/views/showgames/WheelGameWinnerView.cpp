/*
 * Presents the result of a wheel game: a winners event for the view's own game fills the prize box
 * from the first winner, adds the winner rows, fits the panel's height to them and shows it, and a
 * second event hides it. The prize goes to one of two child views, text or item, and both are
 * switched off before either is filled, so a panel used again carries no prize over from the
 * previous result. The text, prize and panel references are tested before use, so a layout without
 * one of them still shows the rest.
 */
#include "room/views/showgames/WheelGameWinnerView.h"

#include <string>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Observable.h"
#include "protocol/RewardWinnerExtensions.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/common/RewardWinner.pb.h"
#include "protocol/common/WheelCashItem.pb.h"
#include "protocol/common/WheelRewardItem.pb.h"
#include "room/views/showgames/WinnerItemView.h"
#include "room/views/showgames/WinnerRows.h"

namespace Tovak::Application::Views {
namespace {

constexpr float WinnersShownSoundDelay = 0.75f;

}  // namespace

void WinnerCashView::SetData(const Api::WheelCashItem& item, bool jackpot, bool bigWin) {
    Object().SetActive(true);
    if (_text) {
        _text->SetText(item.reward());
    }
    // The badge is set on every call, with false too, so one left on by an earlier big win goes
    // off again.
    Framework::SafeSetActive(_bigWin, jackpot || bigWin);
}

void WinnerRewardView::SetData(const Api::WheelRewardItem& item, bool jackpot, bool bigWin) {
    Object().SetActive(true);
    if (_text) {
        _text->SetText(RewardAmountText(item.reward(), item.amount()));
    }
    Framework::SafeSetActive(_bigWin, jackpot || bigWin);
    ShowItemIcon(_rewardItemViews, item.reward());
}

void WheelGameWinnerView::OnStart() {
    AShowGameView::OnStart();
    // Both handlers capture this, so their subscriptions end with the view; otherwise an event
    // could reach a destroyed one. Winners are matched to the own game's id, while the hide event
    // carries none and is obeyed as it comes. ShowGameViewModel is dereferenced untested and has
    // to be set by now.
    Rx::CompositeDisposable& disposables = DisposeOnDestroy();
    Rx::Observable<>::FromEvent(ShowGameViewModel->ShowGameRewarded())
        .Where([this](const IShowGameViewModel::WinnersNotification& winners) {
            return IsOwnGame(winners->id());
        })
        .Subscribe([this](const IShowGameViewModel::WinnersNotification& winners) { ShowWinners(winners); })
        .AddTo(disposables);
    Rx::Observable<>::FromEvent(ShowGameViewModel->HideGame())
        .Subscribe([this](Rx::Unit) { Hide(); })
        .AddTo(disposables);
}

bool WheelGameWinnerView::IsPlayer(const Api::RewardWinner& winner) const {
    // An id settles the question alone: a winner with another player's id but the same display
    // name is not the player.
    if (!winner.player_id().empty()) {
        return winner.player_id() == Framework::Config::PlayerId();
    }
    return _playerViewModel != nullptr && winner.display_name() == _playerViewModel->Name();
}

void WheelGameWinnerView::ShowWinners(const IShowGameViewModel::WinnersNotification& notification) {
    Framework::Log::Debug("ShowWinners(): " + std::to_string(notification->winners_size()));
    if (_cashView) {
        _cashView->Object().SetActive(false);
    }
    if (_rewardView) {
        _rewardView->Object().SetActive(false);
    }
    // With an empty list SetRewards is not called, so the prize stays hidden by the lines above.
    if (notification->winners_size() > 0) {
        SetRewards(notification->winners(0), notification->jackpot(), notification->big_win());
    }
    if (_winnerItemTemplate != nullptr && _instantiator != nullptr) {
        AddWinnerRows(WinnerRows::Split(*notification), *_instantiator, *_winnerItemTemplate,
                      _rewardFirstRow.Get(), _rewardSecondRow.Get(),
                      [this](WinnerItemView& item, const Api::RewardWinner& winner) {
                          const bool own = IsPlayer(winner);
                          // IsPlayer can say yes by id while there is no player view model; the
                          // entry is then drawn like the others, yet its place is still recorded
                          // below.
                          if (own && _playerViewModel != nullptr) {
                              item.ShowOwn(winner, *_playerViewModel);
                          } else {
                              item.Show(winner);
                          }
                          if (own) {
                              Logging::GlobalContext::Set(ValueOnWheelProperty,
                                                          static_cast<std::int64_t>(winner.place()));
                          }
                      });
    }
    // The panel fits the rows shown: without a second row it ends under the first.
    if (_panel) {
        // Read after the rows are filled, since the height follows from this flag. It is the row's
        // own flag, so it does not matter that the panel itself may still be hidden here.
        const bool secondRow = _rewardSecondRow && _rewardSecondRow->Object().ActiveSelf();
        const Engine::Vector2 size = _panel->SizeDelta();
        _panel->SetSizeDelta({size.x, secondRow ? _twoRowsHeight : _oneRowHeight});
    }
    SetShown(true);
    SetBackdrop(!IsTransparentBackground);
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::RewardPopupAppearance, WinnersShownSoundDelay);
    }
}

void WheelGameWinnerView::SetRewards(const Api::RewardWinner& winner, bool jackpot, bool bigWin) {
    if (_cashView) {
        _cashView->Object().SetActive(false);
    }
    if (_rewardView) {
        _rewardView->Object().SetActive(false);
    }
    // A prize text wins over an item: the method returns even when there is no cash view to show
    // the text, and the rewards are not looked at.
    if (!winner.reward().empty()) {
        if (_cashView) {
            Api::WheelCashItem cash;
            cash.set_reward(winner.reward());
            _cashView->SetData(cash, jackpot, bigWin);
        }
        return;
    }
    const Api::RewardItem* reward = Api::RewardWinnerExtensions::GetReward(winner);
    if (reward == nullptr) {
        Framework::Log::Warn("RewardWinner has no Rewards.");
    }
    if (reward == nullptr || reward->item_id() == Api::RealMoney || !_rewardView) {
        return;
    }
    Api::WheelRewardItem item;
    item.set_reward(reward->item_id());
    item.set_amount(reward->amount());
    _rewardView->SetData(item, jackpot, bigWin);
}

void WheelGameWinnerView::Hide() {
    Framework::Log::Warn("WheelGameWinnerView::Hide()");
    SetShown(false);
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::PopupAppearance);
    }
}

}  // namespace Tovak::Application::Views
