/*
 * Declares the offer's view: the scene references a template fills in, the services Init injects,
 * and the state of one launch. The public references are set once by the builder and copied with
 * the view, while the members wrapped in NotCopied belong to a single instance. Init comes before
 * OnStart, which connects the events that call the other methods. From there SetLayoutState moves
 * between the three layouts and OnApplyLuckyDaubToCards starts the launch that ends in
 * DespawnAllTokens.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/IBoostersViewModel.h"
#include "bingo/contracts/ILuckyDaubViewModel.h"
#include "bingo/views/ABingoView.h"
#include "bingo/views/luckydaub/LuckyDaubFlyingTokenView.h"
#include "bingo/views/luckydaub/LuckyDaubLandingFxView.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// The lucky-rocket offer between rounds: its price for the round's playable cards, its countdown, apply and
// close; on the engine's reply it launches one rocket per marked cell, card after card, then asks for the
// bingos the rockets made and hides the offer. The launch ends with the offer hidden however it ends.
class LuckyDaubView : public ABingoView {
public:
    // The animator's "state": no offer, the offer, the launch.
    static constexpr int NoOffer = 0;
    // Entering this state has side effects beyond the animation: see SetLayoutState, which plays a
    // sound, refreshes the price and enables the buttons.
    static constexpr int Offer = 1;
    static constexpr int Launch = 2;
    // Seconds between the launches for one card and the next; rockets for the same card leave
    // together.
    static constexpr float CardLaunchInterval = 0.15f;
    // Counted in frames, not seconds, so its length depends on the frame rate: about a sixth of a
    // second at 60 frames per second.
    static constexpr int LaunchWaitFrames = 10;
    // Seconds between the bingo call and the offer's hiding.
    static constexpr float HideDelay = 3;

    // The code checks each of these references before use, so a layout may leave one out and lose
    // only that part.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Framework::SpriteRendererButton> _applyButton;
    Engine::Ref<Framework::SpriteRendererButton> _closeButton;
    Engine::Ref<Engine::WorldText> _applyMultiplierText;
    Engine::Ref<Engine::WorldText> _timerText;
    // Where rockets start; without it they start from the view's own position.
    Engine::Ref<Engine::Transform> _startPointTransform;
    using Level = Di::Level<LuckyDaubView, ABingoView>;
    using References = Engine::References<&LuckyDaubView::_animator, &LuckyDaubView::_applyButton,
                                          &LuckyDaubView::_closeButton, &LuckyDaubView::_applyMultiplierText,
                                          &LuckyDaubView::_timerText, &LuckyDaubView::_startPointTransform>;

    LuckyDaubView() = default;
    LuckyDaubView(const LuckyDaubView& other);
    ~LuckyDaubView() override;

    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<IBingoPopUpViewModel> bingoPopUpViewModel,
              std::shared_ptr<IBoostersViewModel> boostersViewModel,
              std::shared_ptr<ILuckyDaubViewModel> luckyDaubViewModel,
              std::shared_ptr<LuckyDaubFlyingTokenView::Pool> luckyDaubFlyingTokenPool,
              std::shared_ptr<LuckyDaubLandingFxView::Pool> luckyDaubLandingFxPool);
    using Injection = Di::Method<&LuckyDaubView::Init>;

    void SetLayoutState(int state);
    int LayoutState() const;
    void OnTimerUpdated(int seconds);
    // Computed from the cards at every call, so two calls can differ if a card changes state in
    // between.
    int GetTotalPrice() const;
    void ApplyButtonClick();
    void CloseButtonClick();
    void OnApplyLuckyDaubToCards(const IBoostersViewModel::CardEffects* effects,
                                 const std::vector<Api::LuckyRocketCallResult>* results);
    void DespawnAllTokens();

    // Refers to the live list, which DespawnAllTokens empties. Don't keep it or iterate over it
    // across that call.
    const std::vector<std::shared_ptr<LuckyDaubFlyingTokenView>>& SpawnedTokens() const {
        return *_spawnedTokens;
    }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool interactable);

    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<IBingoPopUpViewModel> _bingoPopUpViewModel;
    std::shared_ptr<IBoostersViewModel> _boostersViewModel;
    std::shared_ptr<ILuckyDaubViewModel> _luckyDaubViewModel;
    std::shared_ptr<LuckyDaubFlyingTokenView::Pool> _luckyDaubFlyingTokenPool;
    std::shared_ptr<LuckyDaubLandingFxView::Pool> _luckyDaubLandingFxPool;
    // These two lists grow in pairs, one burst for each rocket, and hold the objects until they go
    // back to their pools.
    Engine::NotCopied<std::vector<std::shared_ptr<LuckyDaubFlyingTokenView>>> _spawnedTokens;
    Engine::NotCopied<std::vector<std::shared_ptr<LuckyDaubLandingFxView>>> _spawnedFxs;
    // The handlers behind these connections capture the view directly, so the list must be cleared
    // before the view goes.
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    // Handle of the whole launch chain. Disposing it cancels the waits and landings, and with them
    // the closing step that returns the rockets and hides the offer.
    Engine::NotCopied<Rx::Disposable> _launch;
};

}  // namespace Tovak::BingoClient
