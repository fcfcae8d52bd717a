/*
 * Keeps the scene references, injected services and live subscriptions of one multiplier picker.
 * BuildMultiplierPicker creates the component and fills the entry row, the buttons, the labels,
 * the lock and the tutorial objects; BuildBuyCardsView then adds the meter's entries to the same
 * instance, so one view drives both displays. Init brings in the services. The lock and tutorial
 * state is kept in plain flags that other code reads through the two const getters.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "bingo/views/ABingoView.h"
#include "bingo/views/purchase/MultiplierBuyCardItem.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// The purchase panel's bet multiplier picker: up and down, the current entry's name, the entries and the
// meter (filled, level-locked, locked by the round's rules), the lock over it until the feature's level
// ("Unlock lvl {0}") and, once reached, a two-tap unlock tutorial; a sweep over the reachable entries at the
// first game load of a run.
class MultiplierBuyCardsView final : public ABingoView {
public:
    static constexpr double TutorialDelay = 0.5;
    static constexpr double SweepDelay = 1;
    static constexpr double SweepStep = 0.1;

    // Injection below names this method, so its parameter list is the list of services the
    // container has to supply.
    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventory,
              std::shared_ptr<IMultiplierCardsService> multiplierCardsService,
              std::shared_ptr<Application::IPostTutorialService> postTutorial,
              std::shared_ptr<Application::IFeaturesUnlockService> featuresUnlock,
              std::shared_ptr<IContainerViewModel> gameScene);
    using Level = Di::Level<MultiplierBuyCardsView, ABingoView>;
    using Injection = Di::Method<&MultiplierBuyCardsView::Init>;

    // Left to right: the template places entry i at (i - 4) * 0.52, so nine entries run from -2.08
    // to 2.08.
    std::vector<Engine::Ref<MultiplierBuyCardItem>> _items;
    // Runs parallel to _items but along the meter's arc, from index 0 at the left to index 8 at
    // the right, in steps of 140 / 8 = 17.5 degrees. It stays empty when the picker is built
    // without the panel.
    std::vector<Engine::Ref<MultiplierBuyCardItem>> _meterItems;
    Engine::Ref<Framework::SpriteRendererButton> _upMultButton;
    Engine::Ref<Framework::SpriteRendererButton> _downMultButton;
    Engine::Ref<Engine::WorldText> _multiplierText;
    Engine::Ref<Engine::SceneObject> _unlockObject;
    Engine::Ref<Engine::WorldText> _unlockLabel;
    std::string _unlockLabelFormat = "LVL {0}";
    Engine::Ref<Engine::SceneObject> _featureLock;
    Engine::Ref<Engine::WorldText> _featureLockText;
    // A screen-sized shade at sorting order 17: above the picker and its lock, below the tutorial
    // bubbles at 18 and 19. The panel's builder undoes the holder's offset and scale on it so that
    // it still covers the screen.
    Engine::Ref<Framework::SpriteRendererButton> _backgroundButton;
    // The two bubbles share one position and both start inactive, so only one should be shown at a
    // time.
    Engine::Ref<Engine::SceneObject> _featureUnlockObject1;
    Engine::Ref<Engine::SceneObject> _featureUnlockObject2;
    // Its controller switches only "GRP_Picker". The feature lock, the shade and the bubbles are
    // siblings of that group, so hiding the picker does not hide them.
    Engine::Ref<Engine::Animator> _animator;
    using References = Engine::References<
        &MultiplierBuyCardsView::_items, &MultiplierBuyCardsView::_meterItems,
        &MultiplierBuyCardsView::_upMultButton, &MultiplierBuyCardsView::_downMultButton,
        &MultiplierBuyCardsView::_multiplierText, &MultiplierBuyCardsView::_unlockObject,
        &MultiplierBuyCardsView::_unlockLabel, &MultiplierBuyCardsView::_featureLock,
        &MultiplierBuyCardsView::_featureLockText, &MultiplierBuyCardsView::_backgroundButton,
        &MultiplierBuyCardsView::_featureUnlockObject1, &MultiplierBuyCardsView::_featureUnlockObject2,
        &MultiplierBuyCardsView::_animator>;

    // Set by the panel: the picker may refresh its buttons.
    bool _isActiveFromOutside = true;

    bool WasFeatureLocked() const { return _wasFeatureLocked; }
    bool IsTutorialRunning() const { return _featureUnlockAnimations; }
    void CheckFeatureLock();
    void UpdateLevel();
    void UpdateButtonsState();
    void CompositeSetActive(bool active);
    void CompositeSetActive();
    void UpButtonClick();
    void DownButtonClick();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetLayoutActive(bool active);
    void OnMultiplierChanged();
    void SetLabels();
    void ShowStartAnimation();
    void ShowTutorialStep(int step);
    void SendChange(bool up);
    bool IsDisabledByRules(int value) const;
    int PlayerLevel() const;
    void SetInteractable(const Engine::Ref<Framework::SpriteRendererButton>& button, bool on) const;

    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<IMultiplierCardsService> multiplierCardsService_;
    std::shared_ptr<Application::IPostTutorialService> postTutorial_;
    std::shared_ptr<Application::IFeaturesUnlockService> featuresUnlock_;
    std::shared_ptr<IContainerViewModel> gameScene_;
    int _highestAvailableMultiplier = 0;
    bool _featureUnlockAnimations = false;
    bool _wasFeatureLocked = false;
    bool started_ = false;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    // Held apart from connections_ and optional, so that the tap's connection can be absent or
    // dropped while the others stay.
    Engine::NotCopied<std::optional<Core::EventConnection>> backgroundTap_;
    // The tutorial and the sweep have a slot each, so one can be cancelled without stopping the
    // other.
    Engine::NotCopied<Rx::Disposable> tutorial_;
    Engine::NotCopied<Rx::Disposable> sweep_;
};

}  // namespace Tovak::BingoClient
