/*
 * Fits the speed-bingo card grid to the number of dealt cards and shifts it while the lucky-daub
 * routine runs. Creation records the resting position, and start finds the grid and subscribes to
 * both signals. Spacing and scale follow the cards, position follows the routine, so the two paths
 * do not overwrite each other.
 */
#include "bingo/views/SpeedBingoCardsLayoutView.h"

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tovak::BingoClient {

void SpeedBingoCardsLayoutView::Init(std::shared_ptr<ICardViewRound> round,
                                     std::shared_ptr<ICardsPanelServices> services) {
    round_ = std::move(round);
    services_ = std::move(services);
}

void SpeedBingoCardsLayoutView::OnCreate() {
    ADisposableView::OnCreate();
    // Taken before any move, since this is the place the grid returns to when the routine ends.
    const Engine::Vector3 position = Object().Transform().LocalPosition();
    _defaultPosition = {position.x, position.y};
}

void SpeedBingoCardsLayoutView::OnStart() {
    ADisposableView::OnStart();
    _gridLayout = Object().GetComponent<Engine::GridLayoutGroup>();
    Engine::Ref<SpeedBingoCardsLayoutView> self(this);
    round_->CardAdded()
        .Subscribe([self](const std::shared_ptr<ICardViewModel>&) {
            if (self) {
                self->UpdateLayout();
            }
        })
        .AddTo(DisposeOnDestroy());
    services_->LuckyDaubRoutineInProgress()
        .Subscribe([self](bool active) {
            if (self) {
                self->SetLuckyRocketActive(active);
            }
        })
        .AddTo(DisposeOnDestroy());
}

// An exact entry wins at once; otherwise the largest lower one is kept, so the list needs no
// sorting. With entries for 1, 2 and 4 cards, 3 cards take the entry for 2, and 0 cards give null.
const SpeedBingoCardsLayoutView::Settings* SpeedBingoCardsLayoutView::SettingsFor(int cardsAmount) const {
    const Settings* nearest = nullptr;
    for (const Settings& settings : _layoutSettings) {
        if (settings.CardsAmount() == cardsAmount) {
            return &settings;
        }
        if (settings.CardsAmount() < cardsAmount &&
            (nearest == nullptr || settings.CardsAmount() > nearest->CardsAmount())) {
            nearest = &settings;
        }
    }
    return nearest;
}

void SpeedBingoCardsLayoutView::UpdateLayout() {
    int count = 0;
    for (const std::shared_ptr<ICardViewModel>& card : round_->Cards()) {
        // A card without cells does not count as dealt.
        count += card->Cells().empty() ? 0 : 1;
    }
    const Settings* settings = SettingsFor(count);
    // With no usable entry the grid keeps its present spacing and scale.
    if (settings == nullptr) {
        return;
    }
    if (settings->CardsAmount() != count) {
        Framework::Log::Warn(
            Core::Format("[SpeedBingoCardsLayoutView] no layout for {0} cards, using the one for {1}", count,
                         settings->CardsAmount()));
    }
    if (_gridLayout) {
        _gridLayout->SetSpacing({settings->Spacing(), 0});
    }
    Object().Transform().SetLocalScale({settings->Scale(), settings->Scale(), settings->Scale()});
}

void SpeedBingoCardsLayoutView::SetLuckyRocketActive(bool active) {
    Engine::Transform& transform = Object().Transform();
    // Stops a move that is still waiting or running, which would otherwise go on changing the
    // position after the reset below.
    Tween::Kill(transform);
    if (active) {
        // The move ends 0.9 seconds after the call, 0.15 of delay and 0.75 of travel; the way back
        // is immediate.
        Tween::DOLocalMove(transform, {0, _yAnchor, 0}, LuckyRocketMoveDuration)
            .SetDelay(LuckyRocketMoveDelay)
            .SetEase(Tween::Ease::OutCubic);
    } else {
        transform.SetLocalPosition({_defaultPosition.x, _defaultPosition.y, 0});
    }
}

}  // namespace Tovak::BingoClient
