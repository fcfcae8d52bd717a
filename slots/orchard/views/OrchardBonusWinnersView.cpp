/*
 * Opens the winners board when a leaderboard arrives and takes it down again by timer or button.
 * OnStart subscribes to both sources; OnLeaderboard fills the rows and calls Show, while the timer
 * and the button meet in Close. _closableDisposable holds one timer at a time, first the
 * auto-close and then the main-room check, so setting it drops the one before. InitWinners has to
 * run before OnStart, which subscribes to the slot view model only if it is set by then.
 */
#include "slots/orchard/views/OrchardBonusWinnersView.h"

#include <algorithm>

#include "framework/avatars/ProfileAvatarSpriteRendererView.h"
#include "framework/images/IImageViewModel.h"
#include "framework/logging/Log.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/Utils.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/SlotRoomBonusRoundTopPlayer.pb.h"
#include "room/contracts/IChatService.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/orchard/views/OrchardBonusTitleView.h"
#include "slots/orchard/views/OrchardBonusWinnersItemView.h"

namespace Tovak::SlotClient {

using Framework::Log;

void OrchardBonusWinnersView::InitWinners(std::shared_ptr<ISlotViewModel> slotViewModel,
                                          Di::Optional<Framework::IImageViewModel> imageViewModel,
                                          Di::Optional<Application::IChatService> chatService) {
    _slotViewModel = std::move(slotViewModel);
    _imageViewModel = std::move(imageViewModel);
    _chatService = std::move(chatService);
}

void OrchardBonusWinnersView::OnStart() {
    ADisposableView::OnStart();
    // The handlers hold this Ref and test it before use, so a click or an event that comes after
    // the view is gone does nothing.
    Engine::Ref<OrchardBonusWinnersView> self(this);
    Framework::Utils::OnClickAsObservableSafe(_closeButton)
        .Subscribe([self](Rx::Unit) {
            if (!self) {
                return;
            }
            if (self->AudioService) {
                self->AudioService->PlaySound(Framework::AudioItem::ButtonTap);
            }
            self->Close();
        })
        .AddTo(DisposeOnDestroy());
    if (_slotViewModel) {
        Rx::Observable<>::FromEvent(_slotViewModel->BonusRoundLeaderboardReceived())
            .Subscribe(
                [self](const std::vector<std::shared_ptr<const Api::SlotRoomBonusRoundTopPlayer>>& players) {
                    if (self) {
                        self->OnLeaderboard(players);
                    }
                })
            .AddTo(DisposeOnDestroy());
    }
}

void OrchardBonusWinnersView::OnDestroy() {
    ADisposableView::OnDestroy();
    // Ends a running timer and a join under way, which the base's dispose list does not reach.
    _closableDisposable->Dispose();
    _joinMainRoom->Dispose();
}

void OrchardBonusWinnersView::OnLeaderboard(
    const std::vector<std::shared_ptr<const Api::SlotRoomBonusRoundTopPlayer>>& players) {
    std::vector<std::shared_ptr<const Api::SlotRoomBonusRoundTopPlayer>> sorted;
    for (const auto& player : players) {
        if (player != nullptr) {
            sorted.push_back(player);
        }
    }
    // Equal positions keep the order they came in. Positions 3, 1, 2 on a board of five rows fill
    // rows 0 to 2 as 1, 2, 3 and hide rows 3 and 4. Players beyond the last row are not shown, and
    // an empty list still opens the board, with its rows hidden.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& left, const auto& right) {
        return left->position() < right->position();
    });
    for (std::size_t i = 0; i < _items.size(); ++i) {
        OrchardBonusWinnersItemView* item = _items[i].Get();
        if (item == nullptr) {
            continue;
        }
        if (i >= sorted.size()) {
            item->Object().SetActive(false);
            continue;
        }
        const Api::ExtendedPlayerInfo& info = sorted[i]->extended_player_info();
        item->SetData(info.display_name(), info.level(), sorted[i]->score());
        if (Framework::ProfileAvatarSpriteRendererView* avatar = item->Avatar()) {
            avatar->SetFrame(info.frame(), info.unlockable_frame());
            if (_imageViewModel) {
                avatar->SetAvatarImage(_imageViewModel->RequestImageByHandle(info.profile_picture()));
            }
        }
    }
    Show();
}

void OrchardBonusWinnersView::Show() {
    SetState(1);
    _isShown = true;
    if (_chatService) {
        _chatService->HideChatPanel();
    }
    Engine::Ref<OrchardBonusWinnersView> self(this);
    // Drops an earlier close's join. The next Set likewise ends that close's main-room check or an
    // older auto-close timer, so a new leaderboard on an open board starts the full time again.
    _joinMainRoom->Set(Rx::Disposable());
    _closableDisposable->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_closeAfterSec)).Subscribe([self](std::int64_t) {
            if (self) {
                self->Close();
            }
        }));
}

void OrchardBonusWinnersView::Close() {
    _closableDisposable->Set(Rx::Disposable());
    if (!_isShown) {
        return;
    }
    Hide();
    // By the timer or the button alike: a room that is closing does not keep the player.
    Engine::Ref<OrchardBonusWinnersView> self(this);
    // Takes the place of the auto-close timer, so with the default 3 s a press at 1 s leaves no
    // second Close at 3 s. IsRoomClosing is read when the delay is over, so a room that starts
    // closing meanwhile counts too.
    _closableDisposable->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(MainRoomDelaySeconds))
            .Subscribe([self](std::int64_t) {
                if (!self || !self->_slotViewModel || !self->_slotViewModel->IsRoomClosing()) {
                    return;
                }
                Log::Info("OrchardBonusWinnersView: the room is closing; joining the main room");
                self->_joinMainRoom->Set(self->_slotViewModel->JoinMainRoom().Subscribe());
            }));
}

void OrchardBonusWinnersView::Hide() {
    SetState(0);
    _isShown = false;
    if (_chatService) {
        _chatService->ShowChatPanel();
    }
}

// Drives the same animator parameter as the title view: 1 opens the board, 0 closes it. Without an
// animator the timers and the chat panel calls still run.
void OrchardBonusWinnersView::SetState(int state) {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetInteger(OrchardBonusTitleView::AnimatorStateHash(), state);
    }
}

}  // namespace Tovak::SlotClient
