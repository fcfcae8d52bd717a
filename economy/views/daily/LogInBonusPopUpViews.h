#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/RewardPopUpViews.h"
#include "economy/contracts/popups/RewardView.h"
#include "economy/views/daily/LogInBonusDayView.h"
#include "economy/views/daily/LogInBonusProgressViews.h"
#include "economy/views/daily/LogInBonusTimerView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Api {
class CalendarRewardPayRule;
class SevenDaysPayRule;
class SevenDaysRewardData;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The seven-day log-in bonus: a tile a day (earlier days claimed, today's claimable after half a second,
// later ones locked), the reward calendar's bar and the countdown to the next log-in reward. Collecting
// flies today's items, then the calendar token to the bar, which moves a day on.
class LogInBonusPopUpView : public Application::LogInBonusPopUpView {
public:
    static constexpr float UnlockDelay = 0.5f;

    std::vector<Engine::Ref<LogInBonusDayView>> _rewardViews;
    Engine::Ref<LogInBonusProgressView> _progressView;
    Engine::Ref<LogInBonusTimerView> _timerView;

    using Level = Di::Level<LogInBonusPopUpView, Application::LogInBonusPopUpView>;
    using References =
        Engine::References<&LogInBonusPopUpView::_rewardViews, &LogInBonusPopUpView::_progressView,
                           &LogInBonusPopUpView::_timerView>;

    Framework::AudioItem AppearanceSound() const override {
        return Framework::AudioItem::RewardPopupAppearance;
    }
    void SetPayout(const Api::SevenDaysRewardData& day, const std::vector<Api::SevenDaysPayRule>& sevenDays,
                   const std::vector<Api::CalendarRewardPayRule>& thirtyDays) override;
    void SetDayPayout(const Api::SevenDaysRewardData& day);
    void SetCalendarPayout(const std::string& nextRewardTime, int calendarDay);
    LogInBonusDayView* CurrentRewardView() const { return currentRewardView_.Get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;

private:
    std::shared_ptr<const Api::SevenDaysRewardData> dayReward_;
    std::shared_ptr<const std::vector<Api::SevenDaysPayRule>> sevenDays_;
    std::shared_ptr<const std::vector<Api::CalendarRewardPayRule>> thirtyDays_;
    Engine::Ref<LogInBonusDayView> currentRewardView_;
    Engine::NotCopied<Rx::CompositeDisposable> routines_;
    Engine::NotCopied<std::vector<Core::EventConnection>> claims_;
};

// An earned gift of the reward calendar: its payout in the reward view.
class LogInBonusRewardPopUpView : public Application::LogInBonusRewardPopUpView {
public:
    Engine::Ref<RewardView> _rewardView;
    Engine::Ref<Engine::SceneObject> _badge;

    using Level = Di::Level<LogInBonusRewardPopUpView, Application::LogInBonusRewardPopUpView>;
    using References =
        Engine::References<&LogInBonusRewardPopUpView::_rewardView, &LogInBonusRewardPopUpView::_badge>;

    Framework::AudioItem AppearanceSound() const override {
        return Framework::AudioItem::RewardPopupAppearance;
    }
    void SetData(const Api::BonusReward& bonusReward) override;
    void SetPopupActive(bool active) override;
    // Closing collects as confirming does (the reward pop-up's own Close).
    void Confirm() override;

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
};

}  // namespace Tovak::Application::Views
