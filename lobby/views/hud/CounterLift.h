#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application::Views {

// Stands the top bar's counters over the overlay's pop-ups while reward tokens land on them under an open
// pop-up's dim, so the player sees the balance count up over the reward, and sets each back on the bar's
// canvas as soon as its landing ends or the last pop-up closes. A counter whose rectangle meets what the
// open pop-ups draw (a panel reaching up to the bar) stays under the dim: lifted, its figure would draw over
// the pop-up's own texts. With no pop-up open a counter stays in the bar's order, under the side menu that
// may cover the bar. A lifted counter takes no taps: its "+" over a pop-up's dim would open the store over
// the reward. Looked at late in each frame, after whatever opened a pop-up or sent a volley in it.
class CounterLift : public Framework::ADisposableView {
public:
    // Over the overlay's pop-ups (50), under the flying tokens (60).
    static constexpr int LiftedSortingOrder = 55;

    // The counters that may be lifted, each prepared by Prepare.
    std::vector<Engine::Ref<Framework::FlyingTokenTargetView>> _counters;
    using Level = Di::Level<CounterLift, Framework::ADisposableView>;
    using References = Engine::References<&CounterLift::_counters>;

    CounterLift() = default;
    CounterLift(const CounterLift& other) = default;

    // Without the gatekeeper no counter is lifted.
    void Init(Di::Optional<Framework::IOverlayPopUpViewModel> popUps);
    using Injection = Di::Method<&CounterLift::Init>;

    // Gives the counter's object a canvas of its own, sorted in its canvas's order until lifted, and a group
    // that holds its taps back while lifted.
    static void Prepare(Framework::FlyingTokenTargetView& counter);
    // Lifts each counter that tokens land on while a pop-up is open and stands clear of what it draws, and
    // sets the others back.
    void Follow();

protected:
    void OnStart() override;

private:
    std::shared_ptr<Framework::IOverlayPopUpViewModel> popUps_;
};

}  // namespace Tovak::Application::Views
