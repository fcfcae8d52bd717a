#pragma once

#include <memory>

#include "economy/contracts/IDailyBonusService.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// The daily bonus's button on the lobby's top bar: hidden until the daily bonus knows its reward, bound to
// its countdown after the bar's icons appear; it counts down (state 1) or says the bonus is ready (state 2),
// and a press when ready shows the daily bonus. The button comes back however that ends.
class DailyBonusView : public Framework::ADisposableView {
public:
    static constexpr const char* State = "state";
    enum : int { Initial = 0, CountingDown = 1, Ready = 2 };

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AText> _timerText;
    Engine::Ref<Engine::Button> _collectButton;

    void Init(Di::Optional<IDailyBonusService> dailyBonusService) {
        _dailyBonusService = std::move(dailyBonusService);
    }
    using Level = Di::Level<DailyBonusView, Framework::ADisposableView>;
    using Injection = Di::Method<&DailyBonusView::Init>;
    using References = Engine::References<&DailyBonusView::_animator, &DailyBonusView::_timerText,
                                          &DailyBonusView::_collectButton>;

    void UpdateTimer(Core::TimeSpan timeLeft);
    int CurrentState() const;
    bool IsBound() const { return bound_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show();
    void Bind();
    void Press();
    void SetState(int state);

    std::shared_ptr<IDailyBonusService> _dailyBonusService;
    Engine::NotCopied<Core::EventConnection> initialized_;
    Engine::NotCopied<Core::EventConnection> pressed_;
    bool bound_ = false;
};

}  // namespace Tovak::Application::Views
