/*
 * Declares a view whose visible state lives in its animator, while the class itself keeps only its
 * view models, two flags and one replaceable subscription. The scene objects are public references
 * filled in from outside, and the implementation tests each of them before use. Init has to come
 * before OnStart, which reads the inventory view model without a null test.
 */
#pragma once

#include <memory>
#include <string_view>

#include "bingo/contracts/AutoDaubTimerRule.h"
#include "bingo/contracts/IAutoDaubViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// The lobby's auto-daub badge: below the level from which auto-daub is offered a locked look with the free
// level; from it on the time left, a buy prompt from ten minutes left and a buy state once none is left. Its
// button opens the store's auto-daub tab.
class AutoDaubView : public Framework::ADisposableView {
public:
    static constexpr std::string_view FreeTillLevel = "Free till level ";
    // The animator parameter that State reads and SetState writes; the number is the
    // AutoDaubTimerState value cast to int.
    static constexpr std::string_view StateParameter = "state";
    // Played from its beginning when the free level is reached while the badge is on show; a
    // player who starts at or above that level does not get it.
    static constexpr std::string_view BuyEntryState = "Base Layer.BuyAutoDaub Entry";

    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Label> _freeTillLevelText;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<AutoDaubView, Framework::ADisposableView>;
    using References = Engine::References<&AutoDaubView::_text, &AutoDaubView::_freeTillLevelText,
                                          &AutoDaubView::_buyButton, &AutoDaubView::_animator>;

    AutoDaubView() = default;
    AutoDaubView(const AutoDaubView& other) = default;

    void Init(std::shared_ptr<BingoClient::IAutoDaubViewModel> autoDaubViewModel,
              std::shared_ptr<IStoreViewModel> storeViewModel,
              std::shared_ptr<Framework::IApplicationService> applicationService,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel);
    using Injection = Di::Method<&AutoDaubView::Init>;

    // Adds new subscriptions on each call and has no guard of its own, so it must run once per
    // view.
    void InitAutoDaub();
    void UpdateTimer(Core::TimeSpan left);
    BingoClient::AutoDaubTimerState State() const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetState(BingoClient::AutoDaubTimerState state);
    void OnBuy();

    std::shared_ptr<BingoClient::IAutoDaubViewModel> _autoDaubViewModel;
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    // Set by OnStart, and lets OnEnable tell a later enabling from one that comes before the
    // start.
    bool _isInitialized = false;
    // Set once InitAutoDaub has run and never cleared; the level handler checks it.
    bool _active = false;
    // Filled only when the badge starts locked, then emptied on reaching the free level.
    Engine::NotCopied<Rx::SerialDisposable> _levelChangedDisposable;
};

}  // namespace Tovak::Application::Views
