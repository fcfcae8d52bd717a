#pragma once

#include <memory>
#include <vector>

#include "economy/views/daily/LogInBonusItemViews.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Api {
class CalendarRewardPayRule;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// A gift on the reward calendar's bar: its colour and whether it is open (animator "color" and "state").
class LogInBonusGiftView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Animator> _animator;
    int Day = 0;

    using Level = Di::Level<LogInBonusGiftView, Framework::ADisposableView>;
    using References = Engine::References<&LogInBonusGiftView::_button, &LogInBonusGiftView::_animator>;

    Core::Event<>& Clicked() { return *clicked_; }
    void SetColor(int index);
    void SetOpened();
    void SetClosed();
    void Open();
    bool IsOpened() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::NotCopied<Core::Event<>> clicked_;
    Engine::NotCopied<Core::EventConnection> pressed_;
};

// The day mark under a gift: the day's number until it is reached, then a check mark.
class LogInBonusCheckPointView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _dayText;
    Engine::Ref<Engine::SceneObject> _checkMark;

    using Level = Di::Level<LogInBonusCheckPointView>;
    using References =
        Engine::References<&LogInBonusCheckPointView::_dayText, &LogInBonusCheckPointView::_checkMark>;

    void SetDay(int day);
    void SetUnclaimedState();
    void SetClaimedState();
};

// The pop-over that lists a gift's contents, its pointer under that gift.
class LogInBonusTooltipView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::AText> _titleText;
    std::vector<Engine::Ref<LogInBonusItemView>> _rewardItemViews;
    std::vector<Engine::Ref<Engine::SceneObject>> _tips;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Animator> _animator;

    using Level = Di::Level<LogInBonusTooltipView, Framework::ADisposableView>;
    using References =
        Engine::References<&LogInBonusTooltipView::_titleText, &LogInBonusTooltipView::_rewardItemViews,
                           &LogInBonusTooltipView::_tips, &LogInBonusTooltipView::_closeButton,
                           &LogInBonusTooltipView::_animator>;

    void Open(int index, int day, const std::vector<Api::RewardItem>& items);
    void SetPayout(const std::vector<Api::RewardItem>& items);
    void Close();
    bool IsOpen() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::NotCopied<Core::EventConnection> closePressed_;
};

// The reward calendar's bar: its fill up to today, its gifts and their day marks; collecting flies the
// calendar token to the bar, fills it to the next day and opens the gift reached.
class LogInBonusProgressView : public Framework::ADisposableView {
public:
    std::vector<Engine::Ref<LogInBonusGiftView>> _gifts;
    std::vector<Engine::Ref<LogInBonusCheckPointView>> _checkPoints;
    Engine::Ref<Engine::Transform> _firstCheckPointTransform;
    Engine::Ref<Framework::FlyingTokenView> _flyingTokenView;
    Engine::Ref<LogInBonusTooltipView> _tooltipView;
    Engine::Ref<Engine::Slider> _progressSlider;

    using Level = Di::Level<LogInBonusProgressView, Framework::ADisposableView>;
    using References =
        Engine::References<&LogInBonusProgressView::_gifts, &LogInBonusProgressView::_checkPoints,
                           &LogInBonusProgressView::_firstCheckPointTransform,
                           &LogInBonusProgressView::_flyingTokenView, &LogInBonusProgressView::_tooltipView,
                           &LogInBonusProgressView::_progressSlider>;

    void SetPayout(int calendarDay, const std::vector<Api::CalendarRewardPayRule>& rules);
    void SetProgress(int day);
    void SetColors();
    void AnimateProgress(int day, float delaySeconds);
    Rx::Observable<Rx::Unit> Collect(int day, Engine::Transform* start);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    float Fraction(int day) const;

    std::shared_ptr<const std::vector<Api::CalendarRewardPayRule>> thirtyDays_;
    Engine::NotCopied<std::vector<Core::EventConnection>> giftClicks_;
};

}  // namespace Tovak::Application::Views
