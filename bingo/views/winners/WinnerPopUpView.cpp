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
    _rewardWinners = std::move(winners);
    _manualCloseMode = manualCloseMode;
}

void WinnerPopUpView::Open() {
    APopUpView::Open();
    Engine::Ref<WinnerPopUpView> self(this);
    if (_manualCloseMode && _gameViewModel) {
        std::shared_ptr<IGameViewModel> game = _gameViewModel;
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
    ClearItems();
    std::vector<Api::RewardWinner> winners = _rewardWinners;
    std::stable_sort(
        winners.begin(), winners.end(),
        [](const Api::RewardWinner& a, const Api::RewardWinner& b) { return a.place() < b.place(); });
    for (const Api::RewardWinner& winner : winners) {
        AddWinner(winner);
    }
    FitWinners();
}

void WinnerPopUpView::FitWinners() {
    if (!_winnerContainer) {
        return;
    }
    // The rows stack from the list's top; more than its height holds are shrunk together to fit, so the
    // last never covers the pop-up's button.
    auto& list = _winnerContainer->TransformAs<Engine::RectTransform>();
    const auto* layout = _winnerContainer->GetComponent<Engine::VerticalLayoutGroup>();
    float needed = 0;
    for (const Engine::Ref<WinnerItemView>& item : *_winnerList) {
        if (item) {
            needed += item->Object().TransformAs<Engine::RectTransform>().SizeDelta().y;
        }
    }
    if (layout != nullptr && _winnerList->size() > 1) {
        needed += layout->Spacing() * static_cast<float>(_winnerList->size() - 1);
    }
    const float height = list.SizeDelta().y;
    const float scale = needed > height && needed > 0 ? height / needed : 1.0f;
    list.SetLocalScale({scale, scale, 1});
}

void WinnerPopUpView::Close() {
    APopUpView::Close();
    StopAutoClose();
}

void WinnerPopUpView::StopAutoClose() {
    _autoCloseDisposable->Set(Rx::Disposable());
}

void WinnerPopUpView::ClearItems() {
    for (const Engine::Ref<WinnerItemView>& item : *_winnerList) {
        if (item) {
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
    item->SetCurrentLabel(winner.place());
    item->SetFrame(winner.frame(), winner.unlockable_frame());
    std::shared_ptr<Framework::IImageViewModel> images = _imageViewModel;
    const std::string picture = winner.profile_picture();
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
    for (const Engine::Ref<WinnerItemView>& item : *_winnerList) {
        if (item) {
            item->StopLoading();
        }
    }
    APopUpView::OnDestroy();
}

}  // namespace Tovak::BingoClient
