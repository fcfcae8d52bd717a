/*
 * Builds streams from the FrameScheduler's timers and frame callbacks, and delays, thins out or
 * ends other streams by time. The factories return the scheduler's handle as the subscription, so
 * disposing it is what stops the ticks. TimeoutSink and DelaySink keep their timer in the Holder
 * under a key, drop it when it fires and arm a new one if needed; their timers capture
 * shared_from_this, so a shared_ptr must own them. Time is read from the clock of the given
 * TimeKind or from the frame count.
 */
#pragma once

// Timers and per-frame streams on the frame loop, and the operators that use time: Timeout, Delay,
// DelayFrame, ThrottleFirst.

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/core/Liveness.h"
#include "platform/rx/Detail/OwnerCheck.h"
#include "platform/rx/Exceptions.h"
#include "platform/rx/FrameScheduler.h"
#include "platform/rx/Observable.h"

namespace Tovak::Rx {

inline Observable<std::int64_t> Observable<void>::Timer(Core::TimeSpan due, Core::TimeKind kind) {
    return Detail::MakeObservable<std::int64_t>([due, kind](const Observer<std::int64_t>& observer) {
        return FrameScheduler::Schedule(kind, due, [observer] { observer.EmitAndComplete(0); });
    });
}

inline Observable<std::int64_t> Observable<void>::Timer(Core::TimeSpan due, Core::TimeSpan period,
                                                        Core::TimeKind kind) {
    return Detail::MakeObservable<std::int64_t>([due, period, kind](const Observer<std::int64_t>& observer) {
        // The counter lives in the callback, so each subscription starts at 0: it gets 0 after
        // due, 1 one period later, and so on. This stream does not complete by itself.
        return FrameScheduler::SchedulePeriodic(
            kind, due, period, [observer, tick = std::int64_t(0)]() mutable { observer.OnNext(tick++); });
    });
}

inline Observable<std::int64_t> Observable<void>::Timer(Core::TimeSpan due, Core::TimeSpan period,
                                                        int tickCount, Core::TimeKind kind) {
    // With tickCount 3 the values are 0, 1, 2, and the completion comes with the 2. A count of 0
    // or less gives an empty stream and starts no timer.
    return Timer(due, period, kind).Take(tickCount);
}

inline Observable<std::int64_t> Observable<void>::Interval(Core::TimeSpan period, Core::TimeKind kind) {
    if (period <= Core::TimeSpan::Zero()) {
        return IntervalFrame(1);  // once a frame, from the next one, whatever the clocks do
    }
    // The period also serves as the first wait, so nothing is emitted at the moment of
    // subscribing.
    return Timer(period, period, kind);
}

namespace Detail {

// The values are the scheduler's own frame count, not a counter that starts at 0 for each
// subscriber.
inline Observable<std::int64_t> EveryFrameCount(FrameSlot slot) {
    return MakeObservable<std::int64_t>([slot](const Observer<std::int64_t>& observer) {
        return FrameScheduler::EveryFrame(slot,
                                          [observer] { observer.OnNext(FrameScheduler::FrameCount()); });
    });
}

}  // namespace Detail

inline Observable<std::int64_t> Observable<void>::EveryUpdate() {
    return Detail::EveryFrameCount(FrameSlot::Update);
}

inline Observable<std::int64_t> Observable<void>::EveryLateUpdate() {
    return Detail::EveryFrameCount(FrameSlot::LateUpdate);
}

inline Observable<std::int64_t> Observable<void>::IntervalFrame(int frames) {
    // The callback raises its count before comparing, so an interval of 0 would be missed on the
    // first frame and on those after it. Smaller values are therefore raised to 1.
    const int every = frames < 1 ? 1 : frames;
    return Detail::MakeObservable<std::int64_t>([every](const Observer<std::int64_t>& observer) {
        return FrameScheduler::EveryFrame(FrameSlot::Update,
                                          [observer, every, count = 0, tick = std::int64_t(0)]() mutable {
                                              // With every at 3, the third, sixth and ninth
                                              // callbacks emit 0, 1 and 2.
                                              if (++count == every) {
                                                  count = 0;
                                                  observer.OnNext(tick++);
                                              }
                                          });
    });
}

inline Observable<std::int64_t> Observable<void>::TimerFrame(int frames) {
    return Detail::MakeObservable<std::int64_t>([frames](const Observer<std::int64_t>& observer) {
        return FrameScheduler::ScheduleFrames(frames, [observer] { observer.EmitAndComplete(0); });
    });
}

inline Observable<Unit> Observable<void>::NextFrame() {
    return Detail::MakeObservable<Unit>([](const Observer<Unit>& observer) {
        return FrameScheduler::ScheduleFrames(1, [observer] { observer.EmitAndComplete(); });
    });
}

namespace Detail {

// Emits the getter's value on subscribing, then polls once per Update frame and emits when the
// result differs from the last one sent. A value that changes and changes back between two polls
// goes unnoticed. The stream completes when the owner is gone and fails when the getter throws.
template <typename V, typename F>
Observable<V> EveryValueChanged(OwnerCheck owner, F getter) {
    return MakeObservable<V>([owner = std::move(owner),
                              getter = std::move(getter)](const Observer<V>& observer) {
        // The owner is checked before the getter is called, here and in each frame, because the
        // getter may read from the owner.
        if (!owner.Alive()) {
            observer.OnCompleted();
            return Disposable();
        }
        // Each subscription polls its own copy, so a getter with internal state does not mix up
        // two subscribers. The captured getter is const in here and could not be called if its
        // call operator is not.
        F poll = getter;
        // The optional spares V a default constructor and lets the value be created inside the
        // try.
        std::optional<V> first;
        try {
            first.emplace(poll());
        } catch (...) {
            observer.OnError(std::current_exception());
            return Disposable();
        }
        // Sent before the frame callback is registered, so the subscriber has the starting value
        // ahead of any change.
        observer.OnNext(*first);
        return FrameScheduler::EveryFrame(
            FrameSlot::Update, [observer, owner, poll = std::move(poll), last = std::move(*first)]() mutable {
                if (!owner.Alive()) {
                    observer.OnCompleted();
                    return;
                }
                std::optional<V> now;
                try {
                    now.emplace(poll());
                } catch (...) {
                    observer.OnError(std::current_exception());
                    return;
                }
                if (!(*now == last)) {
                    last = std::move(*now);
                    observer.OnNext(last);
                }
            });
    });
}

}  // namespace Detail

template <typename F>
Observable<std::decay_t<std::invoke_result_t<F&>>> Observable<void>::ObserveEveryValueChanged(F getter) {
    return Detail::EveryValueChanged<std::decay_t<std::invoke_result_t<F&>>>(Detail::OwnerCheck{},
                                                                             std::move(getter));
}

template <typename F>
Observable<std::decay_t<std::invoke_result_t<F&>>> Observable<void>::ObserveEveryValueChanged(
    Core::LivenessToken owner, F getter) {
    return Detail::EveryValueChanged<std::decay_t<std::invoke_result_t<F&>>>(
        Detail::OwnerCheck{true, std::move(owner)}, std::move(getter));
}

namespace Detail {

// Fails the stream when span_ passes without a value. Values only move deadline_, and OnTimer
// decides whether it has been reached. With a span of 5 seconds, a value at second 3 moves the
// deadline to 8; the timer at 5 comes too early and arms again for 8. A busy stream thus does not
// start a timer for each value.
template <typename T>
class TimeoutSink final : public Operator<T, T>, public std::enable_shared_from_this<TimeoutSink<T>> {
public:
    TimeoutSink(Observer<T> downstream, Core::TimeSpan span, Core::TimeKind kind)
        : Operator<T, T>(std::move(downstream)), span_(span), kind_(kind) {}

    // Separate from the constructor because Arm calls shared_from_this, which throws until a
    // shared_ptr owns the sink.
    void Start() {
        deadline_ = FrameScheduler::Now(kind_) + span_;
        Arm();
    }

    void OnNext(const T& value) override {
        if (this->IsDone()) {
            return;
        }
        // The running timer stays; when it comes, it finds the later deadline and waits again.
        deadline_ = FrameScheduler::Now(kind_) + span_;
        this->ForwardNext(value);
    }

private:
    void Arm() {
        timerKey_ = this->Holder().NewKey();
        auto self = this->shared_from_this();
        this->Holder().Hold(timerKey_,
                            FrameScheduler::ScheduleAt(kind_, deadline_, [self] { self->OnTimer(); }));
    }

    void OnTimer() {
        // The spent timer is dropped before Arm puts a new key in timerKey_; afterwards its old
        // key would be lost.
        this->Holder().Drop(timerKey_);
        if (this->IsDone()) {
            return;
        }
        if (FrameScheduler::Now(kind_) >= deadline_) {
            this->ForwardError(std::make_exception_ptr(TimeoutException()));
        } else {
            Arm();
        }
    }

    Core::TimeSpan span_;
    Core::TimeKind kind_;
    Core::TimeSpan deadline_;
    std::uint64_t timerKey_ = 0;
};

// Delays values and the completion, on a clock (ticks) or in frames. One timer at a time waits for
// the earliest item.
template <typename T, bool ByFrames>
class DelaySink final : public Operator<T, T>, public std::enable_shared_from_this<DelaySink<T, ByFrames>> {
public:
    DelaySink(Observer<T> downstream, std::int64_t delay, Core::TimeKind kind)
        : Operator<T, T>(std::move(downstream)), delay_(delay), kind_(kind) {}

    // Values and the completion take the same queue, so the completion cannot overtake a value.
    // OnError is not overridden, so errors do not wait in this queue.
    void OnNext(const T& value) override {
        if (!this->IsDone()) {
            Enqueue(value);
        }
    }

    void OnCompleted() override {
        if (!this->IsDone()) {
            Enqueue(std::nullopt);
        }
    }

private:
    std::int64_t Now() const {
        if constexpr (ByFrames) {
            return FrameScheduler::FrameCount();
        } else {
            return FrameScheduler::Now(kind_).Ticks();
        }
    }

    void Enqueue(std::optional<T> item) {
        // The delay is the same for each item, so as long as the clock does not run backwards the
        // queue stays sorted by due time and its front is the earliest.
        queue_.push_back({Now() + delay_, std::move(item)});
        Arm();
    }

    void Arm() {
        // Items that arrive while a timer is pending need none of their own: they are due no
        // earlier than the front, and OnTimer arms again for what is left.
        if (armed_ || queue_.empty()) {
            return;
        }
        armed_ = true;
        timerKey_ = this->Holder().NewKey();
        auto self = this->shared_from_this();
        auto fire = [self] { self->OnTimer(); };
        if constexpr (ByFrames) {
            // The due value is an absolute frame, while ScheduleFrames takes a distance: due 105
            // at frame 102 gives 3. The clock branch passes the absolute time as it is.
            const auto frames = static_cast<int>(queue_.front().due - FrameScheduler::FrameCount());
            this->Holder().Hold(timerKey_, FrameScheduler::ScheduleFrames(frames, std::move(fire)));
        } else {
            this->Holder().Hold(timerKey_, FrameScheduler::ScheduleAt(
                                               kind_, Core::TimeSpan(queue_.front().due), std::move(fire)));
        }
    }

    void OnTimer() {
        // Cleared before delivery. If downstream emits back into this sink during the loop,
        // Enqueue may arm the next timer itself, and the Arm at the end then does nothing.
        armed_ = false;
        this->Holder().Drop(timerKey_);
        // Read once for the whole loop. An item added during delivery is due a positive delay
        // later than this and waits for another timer, so the loop cannot feed itself without end.
        const std::int64_t now = Now();
        // IsDone is tested again for each item, because downstream may dispose while it handles
        // the one before.
        while (!this->IsDone() && !queue_.empty() && queue_.front().due <= now) {
            // Taken out of the queue before it is forwarded, since the delivery may add to the
            // queue.
            Item item = std::move(queue_.front());
            queue_.pop_front();
            if (item.value) {
                this->ForwardNext(*item.value);
            } else {
                this->ForwardCompleted();
            }
        }
        if (!this->IsDone()) {
            Arm();
        }
    }

    struct Item {
        std::int64_t due;
        std::optional<T> value;  // none: the completion
    };

    // In ticks or frames depending on ByFrames, like Item::due; Delay and DelayFrame let only
    // positive values get here.
    std::int64_t delay_;
    Core::TimeKind kind_;
    std::deque<Item> queue_;
    bool armed_ = false;
    std::uint64_t timerKey_ = 0;
};

// Passes a value, then drops those that follow within span_. With a span of 10, values at 0, 4, 10
// and 12 give those at 0 and 10: 4 is below 0 + 10, 10 is not, and 12 is below 10 + 10. Dropped
// values do not lengthen the window.
template <typename T>
class ThrottleFirstSink final : public Operator<T, T> {
public:
    ThrottleFirstSink(Observer<T> downstream, Core::TimeSpan span, Core::TimeKind kind)
        : Operator<T, T>(std::move(downstream)), span_(span), kind_(kind) {}

    void OnNext(const T& value) override {
        if (this->IsDone()) {
            return;
        }
        const Core::TimeSpan now = FrameScheduler::Now(kind_);
        // last_ is empty until something has passed, so the first value gets through whatever the
        // clock shows.
        if (last_ && now < *last_ + span_) {
            return;
        }
        // Set before forwarding, so a value that arrives during the delivery is measured against
        // this one.
        last_ = now;
        this->ForwardNext(value);
    }

private:
    Core::TimeSpan span_;
    Core::TimeKind kind_;
    std::optional<Core::TimeSpan> last_;
};

}  // namespace Detail

template <typename T>
Observable<T> Observable<T>::Timeout(Core::TimeSpan span, Core::TimeKind kind) const {
    return Detail::MakeObservable<T>([source = *this, span, kind](const Observer<T>& observer) {
        auto sink = std::make_shared<Detail::TimeoutSink<T>>(observer, span, kind);
        // Started before the source is subscribed, so the wait for the first value counts too, and
        // a value emitted while subscribing moves a deadline that is already set.
        sink->Start();
        return Detail::RunSink<T>(sink, source);
    });
}

template <typename T>
Observable<T> Observable<T>::Delay(Core::TimeSpan delay, Core::TimeKind kind) const {
    // With nothing to wait for, the source itself is returned; a DelaySink would still route each
    // value through a timer.
    if (delay <= Core::TimeSpan::Zero()) {
        return *this;
    }
    return Detail::Lift<T, Detail::DelaySink<T, false>>(*this, delay.Ticks(), kind);
}

template <typename T>
Observable<T> Observable<T>::DelayFrame(int frames) const {
    if (frames <= 0) {
        return *this;
    }
    // The sink counts frames in this form and never reads the time kind, so the one given here has
    // no effect.
    return Detail::Lift<T, Detail::DelaySink<T, true>>(*this, std::int64_t(frames), Core::TimeKind::Scaled);
}

template <typename T>
Observable<T> Observable<T>::ThrottleFirst(Core::TimeSpan span, Core::TimeKind kind) const {
    return Detail::Lift<T, Detail::ThrottleFirstSink<T>>(*this, span, kind);
}

}  // namespace Tovak::Rx
