/*
 * Shows the round's winners as rows and closes itself, either when the game gets under way or
 * after a set time. SetRewardWinners stores the winners and the closing mode, and Open reads both,
 * so it has to be called first. Open then clears the old rows, adds one per winner in place order
 * and fits them into the list. Picture loads and the pending auto-close are ended when the pop-up
 * goes away.
 */
#include "bingo/views/winners/WinnerPopUpView.h"

#include <algorithm>
#include <utility>

#include "framework/Config.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/rx/Observable.h"
#include "protocol/common/RewardWinner.pb.h"

namespace Tovak::BingoClient {

WinnerPopUpView::WinnerPopUpView() = default;

WinnerPopUpView::WinnerPopUpView(const WinnerPopUpView& other) = default;

WinnerPopUpView::~WinnerPopUpView() = default;

void WinnerPopUpView::Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
                           std::shared_ptr<Di::Instantiator> instantiator,
                           Di::Optional<IGameViewModel> gameViewModel) {
    _imageViewModel = std::move(imageViewModel);
    _instantiator = std::move(instantiator);
    _gameViewModel = std::move(gameViewModel);
}

void WinnerPopUpView::SetRewardWinners(std::vector<Api::RewardWinner> winners, bool manualCloseMode) {
    // Takes effect at the next Open; rows already shown stay as they are.
    _rewardWinners = std::move(winners);
    _manualCloseMode = manualCloseMode;
}

void WinnerPopUpView::Open() {
    APopUpView::Open();
    Engine::Ref<WinnerPopUpView> self(this);
    // Manual mode needs the game view model to tell when to close; without one the timer is used
    // instead.
    if (_manualCloseMode && _gameViewModel) {
        std::shared_ptr<IGameViewModel> game = _gameViewModel;
        // The handler holds the view model whose event holds the handler, so removing it is also
        // what lets the view model go. The pop-up itself is held by a Ref and checked before use.
        const Core::EventHandlerId id = game->GameStateChanged().Add([self, game] {
            if (self && game->GameState() == BingoClient::GameState::InGame) {
                self->Close();
            }
        });
        _autoCloseDisposable->Set(
            Rx::Disposable::Create([game, id] { game->GameStateChanged().Remove(id); }));
    } else {
        _autoCloseDisposable->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(AutoCloseSeconds))
                                      .Subscribe([self](std::int64_t) {
                                          if (self) {
                                              self->Close();
                                          }
                                      }));
    }
    // Without this, opening again would add the winners below the rows of the last time.
    ClearItems();
    // The copy is sorted, so the stored winners keep the order they were given in. Winners with
    // equal places keep that order too: 2, 1, 2 becomes 1, 2, 2.
    std::vector<Api::RewardWinner> winners = _rewardWinners;
    std::stable_sort(
        winners.begin(), winners.end(),
        [](const Api::RewardWinner& a, const Api::RewardWinner& b) { return a.place() < b.place(); });
    for (const Api::RewardWinner& winner : winners) {
        AddWinner(winner);
    }
    // Has to follow the last AddWinner, as it measures the finished rows.
    FitWinners();
}

void WinnerPopUpView::FitWinners() {
    if (!_winnerContainer) {
        return;
    }
    // The rows stack from the list's top. A few more than its height holds shrink together, so the last never
    // covers the pop-up's button; past the smallest readable size the list scrolls, brought to the player's
    // own row.
    auto& content = _winnerContainer->TransformAs<Engine::RectTransform>();
    const auto* layout = _winnerContainer->GetComponent<Engine::VerticalLayoutGroup>();
    const float spacing = layout != nullptr ? layout->Spacing() : 0.0f;
    float needed = 0;
    // Stays negative when no row is marked as the player's own.
    float ownCentre = -1;
    for (const Engine::Ref<WinnerItemView>& item : *_winnerList) {
        if (!item) {
            continue;
        }
        const float rowHeight = item->Object().TransformAs<Engine::RectTransform>().SizeDelta().y;
        // Spacing goes between rows and not before the first. Three rows of 150 with spacing 10
        // need 470, and the second one's centre is at 160 + 75 = 235.
        if (needed > 0) {
            needed += spacing;
        }
        if (item->_currentPlayer && item->_currentPlayer->ActiveSelf()) {
            ownCentre = needed + rowHeight / 2;
        }
        needed += rowHeight;
    }
    Engine::ScrollRect* scroll = _winnerScroll.Get();
    // Without a scroll view the container's own height is the limit.
    const auto* viewport =
        scroll != nullptr ? &scroll->Object().TransformAs<Engine::RectTransform>() : &content;
    const float height = viewport->SizeDelta().y;
    // For example, 950 needed in a height of 800 gives about 0.84; rows that fit keep their full
    // size.
    float scale = needed > height && needed > 0 ? height / needed : 1.0f;
    if (scroll != nullptr) {
        // The lower limit applies just where the list can scroll; otherwise the rows shrink as far
        // as it takes to fit.
        scale = std::max(scale, SmallestRowScale);
        // The size is in units before scaling, hence the division: scaled again, the content
        // covers at least the whole viewport. Short lists are thus stretched to its height and
        // stay at the top.
        content.SetSizeDelta({content.SizeDelta().x, std::max(needed, height / scale)});
    }
    content.SetLocalScale({scale, scale, 1});
    if (scroll == nullptr) {
        return;
    }
    // Movement left over from earlier scrolling would carry the list away from the position set
    // below.
    scroll->StopMovement();
    const float overflow = needed * scale - height;
    // This also keeps the division below from meeting a zero overflow.
    if (overflow <= 0 || ownCentre < 0) {
        scroll->SetVerticalNormalizedPosition(1);
        return;
    }
    // The own row as near the middle as the list's ends allow (1 is the top).
    const float offset = std::clamp(ownCentre * scale - height / 2, 0.0f, overflow);
    // With a height of 800, an overflow of 200 and the own row's scaled centre at 500, the offset
    // is 100 and the position 0.5.
    scroll->SetVerticalNormalizedPosition(1 - offset / overflow);
}

void WinnerPopUpView::Close() {
    APopUpView::Close();
    StopAutoClose();
}

void WinnerPopUpView::StopAutoClose() {
    // Replacing the held handle with an empty one ends the wait, whichever of the two kinds it
    // was.
    _autoCloseDisposable->Set(Rx::Disposable());
}

void WinnerPopUpView::ClearItems() {
    for (const Engine::Ref<WinnerItemView>& item : *_winnerList) {
        if (item) {
            // The load is ended while the row still exists, then the row is destroyed.
            item->StopLoading();
            item->Object().Destroy();
        }
    }
    _winnerList->clear();
}

void WinnerPopUpView::AddWinner(const Api::RewardWinner& winner) {
    if (!_instantiator || !_winnerItemTemplate || !_winnerContainer) {
        return;
    }
    std::shared_ptr<Di::ISceneObject> made =
        _instantiator->InstantiateTemplate(*_winnerItemTemplate, _winnerContainer.Get());
    Engine::SceneObject* object = Engine::SceneObject::From(made.get());
    WinnerItemView* item = object ? object->GetComponent<WinnerItemView>() : nullptr;
    if (!item) {
        return;
    }
    // Must come before SetData, which writes to the label chosen here.
    item->SetCurrentLabel(winner.place());
    item->SetFrame(winner.frame(), winner.unlockable_frame());
    std::shared_ptr<Framework::IImageViewModel> images = _imageViewModel;
    const std::string picture = winner.profile_picture();
    // Without an image view model the row keeps the picture of its template.
    if (images) {
        item->SetTexture([images, picture](WinnerItemView::SpriteCallback callback) {
            return images->RequestSprite(picture, std::move(callback));
        });
    }
    item->SetData(winner.display_name(), winner.place(), winner.amount(),
                  winner.player_id() == Framework::Config::PlayerId());
    // The prize's first payout names its item; a winner without one is paid in coins.
    item->SetPrizeItem(winner.rewards_size() > 0 ? winner.rewards(0).item_id() : Api::ItemId::Coins);
    _winnerList->emplace_back(item);
}

void WinnerPopUpView::OnDestroy() {
    StopAutoClose();
    // Here the rows just have their loads ended; ClearItems is what destroys them.
    for (const Engine::Ref<WinnerItemView>& item : *_winnerList) {
        if (item) {
            item->StopLoading();
        }
    }
    APopUpView::OnDestroy();
}

}  // namespace Tovak::BingoClient
