/*
 * Declares the badge as a scene component with three sources of data: references filled by the
 * template, view models given through Init, and a state kept in the animator. Init has to run
 * before OnStart, which uses the view models without a check. The copy constructor carries over
 * the references and nothing that belongs to a running view.
 */
#pragma once

#include <memory>
#include <string_view>

#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/ILuckyDaubViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// The round screen's auto-daub badge: the time of auto-daub left, a buy prompt from ten minutes left, the buy
// button once none is left (opening the store's auto-daub tab), and below the free level the free-till-level
// hint without a purchase. Hidden while the lucky-rocket offer runs.
class AutoDaubView : public Framework::ADisposableView {
public:
    // The animator's "state".
    enum class TimerState { Hide = 0, ShowCounter = 1, ShowTimeout = 2, ShowBuyButton = 3, ShowFree = 4 };
    // The level number is appended directly, hence the space at the end.
    static constexpr std::string_view FreeTillLevel = "Free till level ";
    // Layer name, a dot and state name, exactly as the template's controller spells them.
    static constexpr std::string_view BuyEntryState = "Base Layer.BuyAutoDaub Entry";

    // Public so that the template can assign them; the code checks each before use, so a badge
    // lacking a part still runs.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::WorldText> _text;
    Engine::Ref<Engine::WorldText> _freeTillLevelText;
    Engine::Ref<Framework::SpriteRendererButton> _buyButton;
    using Level = Di::Level<AutoDaubView, Framework::ADisposableView>;
    using References = Engine::References<&AutoDaubView::_animator, &AutoDaubView::_text,
                                          &AutoDaubView::_freeTillLevelText, &AutoDaubView::_buyButton>;

    AutoDaubView() = default;
    AutoDaubView(const AutoDaubView& other);

    void Init(std::shared_ptr<IAutoDaubViewModel> autoDaubViewModel,
              std::shared_ptr<Application::IStoreViewModel> storeViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<ILuckyDaubViewModel> luckyDaubViewModel);
    using Injection = Di::Method<&AutoDaubView::Init>;

    // Starts the subscriptions and the click handler. OnStart reaches it directly or from the
    // level subscription, once per view.
    void InitAutoDaub();
    void UpdateTimer(Core::TimeSpan timeLeft);
    TimerState State() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetState(TimerState state);
    void OnBuyButtonClick();

    // Set at the first level change that reaches the free level, and not cleared afterwards.
    bool _reachedFreeLevel = false;
    std::shared_ptr<IAutoDaubViewModel> _autoDaubViewModel;
    std::shared_ptr<Application::IStoreViewModel> _storeViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<ILuckyDaubViewModel> _luckyDaubViewModel;
    // Ends itself when the free level is reached, or in OnDestroy if that never happens.
    Engine::NotCopied<Rx::Disposable> _levelChangedDisposable;
    // Made in InitAutoDaub, so below the free level there is no click handler at all.
    Engine::NotCopied<Core::EventConnection> _buyConnection;
};

}  // namespace Tovak::BingoClient
