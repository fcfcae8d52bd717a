/*
 * Drives the widgets of the calendar's bar: gifts, day marks, a tooltip and a slider. SetPayout
 * keeps a copy of the pay rules and sets gifts and marks to reached or not; Fraction, and through
 * it the slider, reads that copy later, as do the gift clicks that open the tooltip. A gift, its
 * mark, its tooltip pointer and its rule are matched by position in their lists, so all four need
 * the same order. Open and closed looks live in animator integers, not in fields. Collect plays a
 * timed sequence that ends with the gift of the day opened.
 */
#include "economy/views/daily/LogInBonusProgressViews.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/utils/NumericUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/ui/WidgetTweens.h"
#include "protocol/common/CalendarRewardPayRule.pb.h"

namespace Tovak::Application::Views {
namespace {

// Gift and tooltip animators both use this parameter, 0 for closed and 1 for open; the name has to
// match the one their controllers declare.
constexpr const char* State = "state";
constexpr const char* ColorParameter = "color";

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// --- Gift -------------------------------------------------------------------------------------------------

void LogInBonusGiftView::OnStart() {
    ADisposableView::OnStart();
    if (_button) {
        *pressed_ = _button->OnClick().Connect([this] { clicked_->RaiseSafe(); });
    }
}

void LogInBonusGiftView::OnDestroy() {
    // Cut before the base teardown, because the connected lambda holds a bare this.
    pressed_->Disconnect();
    ADisposableView::OnDestroy();
}

void LogInBonusGiftView::SetColor(int index) {
    if (_animator) {
        _animator->SetInteger(ColorParameter, index);
    }
}

void LogInBonusGiftView::SetOpened() {
    if (_animator) {
        _animator->SetInteger(State, 1);
    }
}

void LogInBonusGiftView::Open() {
    SetOpened();
}

void LogInBonusGiftView::SetClosed() {
    if (_animator) {
        _animator->SetInteger(State, 0);
    }
}

bool LogInBonusGiftView::IsOpened() const {
    // The animator is the one place the state is kept, so a gift without an animator reports
    // closed even after SetOpened.
    return _animator && _animator->GetInteger(State) == 1;
}

// --- Check point ------------------------------------------------------------------------------------------

void LogInBonusCheckPointView::SetDay(int day) {
    if (_dayText) {
        _dayText->SetText(std::to_string(day));
    }
}

void LogInBonusCheckPointView::SetUnclaimedState() {
    if (_dayText) {
        _dayText->Object().SetActive(true);
    }
    SetShown(_checkMark, false);
}

void LogInBonusCheckPointView::SetClaimedState() {
    if (_dayText) {
        _dayText->Object().SetActive(false);
    }
    SetShown(_checkMark, true);
}

// --- Tooltip ----------------------------------------------------------------------------------------------

void LogInBonusTooltipView::OnStart() {
    ADisposableView::OnStart();
    if (_closeButton) {
        *closePressed_ = _closeButton->OnClick().Connect([this] { Close(); });
    }
}

void LogInBonusTooltipView::OnDestroy() {
    closePressed_->Disconnect();
    ADisposableView::OnDestroy();
}

void LogInBonusTooltipView::Open(int index, int day, const std::vector<Api::RewardItem>& items) {
    if (_titleText) {
        std::string ordinal = Framework::NumericUtils::Ordinal(day);
        // The unsigned char parameter matters: toupper is undefined for negative values other than
        // EOF. An ordinal written as 5th becomes 5TH.
        std::transform(ordinal.begin(), ordinal.end(), ordinal.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        _titleText->SetText(ordinal + " DAY REWARD");
    }
    // An index outside the list hides every pointer.
    for (std::size_t i = 0; i < _tips.size(); ++i) {
        SetShown(_tips[i], static_cast<int>(i) == index);
    }
    SetPayout(items);
    if (_animator) {
        _animator->SetInteger(State, 1);
    }
}

void LogInBonusTooltipView::SetPayout(const std::vector<Api::RewardItem>& items) {
    // Walks the views, not the items, so views left over from a longer payout are hidden: two
    // items in three views switch the third off. Items past the last view are not shown.
    for (std::size_t i = 0; i < _rewardItemViews.size(); ++i) {
        if (!_rewardItemViews[i]) {
            continue;
        }
        const bool shown = i < items.size();
        _rewardItemViews[i]->Object().SetActive(shown);
        if (shown) {
            _rewardItemViews[i]->SetPayout(items[i]);
        }
    }
}

void LogInBonusTooltipView::Close() {
    if (_animator) {
        _animator->SetInteger(State, 0);
    }
}

bool LogInBonusTooltipView::IsOpen() const {
    return _animator && _animator->GetInteger(State) == 1;
}

// --- Progress bar -----------------------------------------------------------------------------------------

void LogInBonusProgressView::OnEnable() {
    if (_flyingTokenView) {
        _flyingTokenView->Object().SetActive(false);
    }
}

void LogInBonusProgressView::OnStart() {
    ADisposableView::OnStart();
    for (std::size_t i = 0; i < _gifts.size(); ++i) {
        if (!_gifts[i]) {
            continue;
        }
        // The rules are looked up at click time, so connecting before SetPayout has run is fine;
        // until then, or for a gift with no rule at its position, a click does nothing.
        giftClicks_->push_back(_gifts[i]->Clicked().Connect([this, i] {
            if (!_tooltipView || !thirtyDays_ || i >= thirtyDays_->size()) {
                return;
            }
            const Api::CalendarRewardPayRule& rule = (*thirtyDays_)[i];
            _tooltipView->Open(static_cast<int>(i), _gifts[i]->Day,
                               std::vector<Api::RewardItem>(rule.payout().begin(), rule.payout().end()));
        }));
    }
}

void LogInBonusProgressView::OnDestroy() {
    giftClicks_->clear();
    ADisposableView::OnDestroy();
}

// The last rule's day counts as the full bar, so the rules must be in ascending order of day; with
// a last day of 30, day 10 gives about 0.33. No rules, or a last day of zero or less, gives 0 and
// avoids the division. The result is not clamped here.
float LogInBonusProgressView::Fraction(int day) const {
    if (!thirtyDays_ || thirtyDays_->empty() || thirtyDays_->back().day() <= 0) {
        return 0;
    }
    return static_cast<float>(day) / static_cast<float>(thirtyDays_->back().day());
}

void LogInBonusProgressView::SetPayout(int calendarDay,
                                       const std::vector<Api::CalendarRewardPayRule>& rules) {
    // Stored before SetProgress, which reads the rules through Fraction; the other way round the
    // slider would follow the previous rules.
    thirtyDays_ = std::make_shared<const std::vector<Api::CalendarRewardPayRule>>(rules);
    SetProgress(calendarDay);
    SetColors();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        LogInBonusGiftView* gift = i < _gifts.size() ? _gifts[i].Get() : nullptr;
        LogInBonusCheckPointView* point = i < _checkPoints.size() ? _checkPoints[i].Get() : nullptr;
        // Today's own day counts as reached: on day 10, rules for 5, 10, 20 and 30 give two opened
        // gifts and two closed ones.
        const bool reached = calendarDay >= rules[i].day();
        if (gift != nullptr) {
            reached ? gift->SetOpened() : gift->SetClosed();
            // Collect finds its gift by this day, and the tooltip's title is made from it.
            gift->Day = rules[i].day();
        }
        if (point != nullptr) {
            reached ? point->SetClaimedState() : point->SetUnclaimedState();
            point->SetDay(rules[i].day());
        }
    }
}

void LogInBonusProgressView::SetProgress(int day) {
    if (_progressSlider) {
        _progressSlider->SetValue(Fraction(day));
    }
}

void LogInBonusProgressView::SetColors() {
    for (std::size_t i = 0; i < _gifts.size(); ++i) {
        if (_gifts[i]) {
            _gifts[i]->SetColor(static_cast<int>(i));
        }
    }
}

void LogInBonusProgressView::AnimateProgress(int day, float delaySeconds) {
    if (_progressSlider) {
        Tween::DOValue(*_progressSlider, Fraction(day), 1)
            .SetEase(Tween::Ease::InOutSine)
            .SetDelay(delaySeconds);
    }
}

// Nothing moves until the result is subscribed to, so start must still exist at that time. At 0 s
// the token appears and start is hidden, its position having been read first; at 1 s the gift
// opens and the bar begins its one-second fill; at 2 s the sequence emits.
Rx::Observable<Rx::Unit> LogInBonusProgressView::Collect(int day, Engine::Transform* start) {
    return Rx::Observable<>::Defer([this, day, start, alive = Token()] {
        if (_flyingTokenView) {
            _flyingTokenView->Object().SetActive(true);
            if (start != nullptr && _firstCheckPointTransform) {
                _flyingTokenView->FlyToTarget(start->Position(), _firstCheckPointTransform->Position(), 1,
                                              false);
            }
        }
        if (start != nullptr) {
            start->Object().SetActive(false);
        }
        AnimateProgress(day, 1);
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1))
            .Select([this, day, alive](std::int64_t) {
                // Once the token no longer holds, the members are left alone, but the unit is
                // still sent on so that the subscriber's sequence finishes.
                if (alive) {
                    for (std::size_t i = 0; i < _gifts.size(); ++i) {
                        // A day between gifts matches none: on day 7 just the bar moves.
                        if (_gifts[i] && _gifts[i]->Day == day) {
                            _gifts[i]->Open();
                            if (i < _checkPoints.size() && _checkPoints[i]) {
                                _checkPoints[i]->SetClaimedState();
                            }
                            break;
                        }
                    }
                }
                return Rx::Unit{};
            })
            .ContinueWith([](Rx::Unit) {
                return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1)).AsUnitObservable();
            });
    });
}

}  // namespace Tovak::Application::Views
