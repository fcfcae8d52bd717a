#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/TimeKind.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Detail/CreateObserver.h"
#include "platform/rx/Detail/LambdaObserver.h"
#include "platform/rx/Detail/Sink.h"
#include "platform/rx/Detail/Source.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"
#include "platform/rx/RetryRule.h"
#include "platform/rx/Unit.h"

namespace Tovak::Core {
template <typename... Args>
class Event;
class LivenessToken;
}  // namespace Tovak::Core

namespace Tovak::Rx {

template <typename T = void>
class Observable;
template <typename T>
class ConnectableObservable;
template <typename T>
class Subject;

namespace Detail {

template <typename T, typename F>
using SelectResult = std::decay_t<std::invoke_result_t<F&, const T&>>;

// The value type of the stream a function returns (an Observable<U>, a Subject<U>, ...).
template <typename F, typename... Args>
using StreamResult = typename std::decay_t<std::invoke_result_t<F&, Args...>>::ValueType;

template <typename... Args>
struct EventValue {
    using type = std::tuple<std::decay_t<Args>...>;
};
template <>
struct EventValue<> {
    using type = Unit;
};
template <typename Arg>
struct EventValue<Arg> {
    using type = std::decay_t<Arg>;
};

template <typename T, typename F>
Observable<T> MakeObservable(F subscribe);
template <typename U, typename TSink, typename T, typename... Args>
Observable<U> Lift(Observable<T> source, Args... args);

}  // namespace Detail

// A stream of values of T that ends with an error or a completion, or never. A cheap handle: copies
// share one definition. Cold unless said otherwise: nothing happens before a subscription, and each
// subscription runs the work again. Every notification is delivered synchronously on the thread that
// makes it, which is the main thread everywhere but upstream of ObserveOnMainThread.
//
// Operators chain as members: source.Where(...).Select(...).Take(1).Subscribe(onNext, onError,
// onCompleted). The factories are static members of Observable<>. A default-constructed stream never
// delivers anything.
//
// A subscription lives until it ends or is disposed. Dropping its handle does not end it: it runs on
// as long as its source delivers to it (a subject, a timer), like a subscription whose handle is
// ignored. Once it has ended or been disposed, it holds nothing: its timers are stopped, its
// functions released, and its sources no longer refer to it. A chain never keeps itself alive, with
// two exceptions that last only while it runs: Retry holds its source to subscribe again, and a
// SelectMany holds its selector while its source may still give values; over a hot source that
// everybody else has let go, such a chain lives on until it is disposed.
template <typename T>
class Observable {
public:
    using ValueType = T;

    Observable() = default;
    explicit Observable(std::shared_ptr<const Detail::ISource<T>> source) : source_(std::move(source)) {}

    // --- Subscribing ------------------------------------------------------------------------------
    // The returned handle ends the subscription. The function forms take the value (or nothing) for
    // each value, and, as second argument, the error or the completion function (told apart by what
    // they take). Without an error function an error is rethrown to whoever delivered it: the caller
    // of the subject, the frame loop (which reports it) for timers.
    [[nodiscard]] Disposable Subscribe(const Observer<T>& observer) const {
        return source_ ? source_->Subscribe(observer) : Disposable();
    }
    [[nodiscard]] Disposable Subscribe() const;
    template <typename FNext>
    requires(std::is_invocable_v<std::decay_t<FNext>&, const T&> ||
             std::is_invocable_v<std::decay_t<FNext>&>) Disposable Subscribe(FNext&& onNext)
    const;
    template <typename FNext, typename FEnd>
    [[nodiscard]] Disposable Subscribe(FNext&& onNext, FEnd&& onErrorOrCompleted) const;
    template <typename FNext, typename FError, typename FCompleted>
    [[nodiscard]] Disposable Subscribe(FNext&& onNext, FError&& onError, FCompleted&& onCompleted) const;

    // --- Transforming -----------------------------------------------------------------------------
    template <typename F>
    Observable<Detail::SelectResult<T, F>> Select(F selector) const;
    // For each value, the stream the function returns, all merged. Ends when the source and every
    // inner stream have ended; a source that completes without a value ends it quietly, with nothing.
    template <typename F>
    Observable<Detail::StreamResult<F, const T&>> SelectMany(F selector) const;
    template <typename U>
    Observable<U> SelectMany(Observable<U> next) const;
    // When the source completes, the stream the function makes from its last value; a source that
    // completes without a value ends it quietly.
    template <typename F>
    Observable<Detail::StreamResult<F, const T&>> ContinueWith(F selector) const;
    template <typename U>
    Observable<U> ContinueWith(Observable<U> next) const;
    Observable<Unit> AsUnitObservable() const;
    Observable<T> AsObservable() const { return *this; }

    // --- Filtering --------------------------------------------------------------------------------
    template <typename F>
    Observable<T> Where(F predicate) const;
    // The first value, then completion; EmptySequenceException when there is none.
    Observable<T> First() const;
    template <typename F>
    Observable<T> First(F predicate) const;
    // The first value, or the default when the source completes without one.
    Observable<T> FirstOrDefault(T defaultValue = T()) const;
    Observable<T> Take(int count) const;
    // The source's values until the other stream gives a value; then completion.
    template <typename U>
    Observable<T> TakeUntil(Observable<U> other) const;
    template <typename F>
    Observable<T> TakeWhile(F predicate) const;
    Observable<T> Skip(int count) const;
    Observable<T> DistinctUntilChanged() const;

    // --- Combining --------------------------------------------------------------------------------
    Observable<T> Concat(Observable<T> next) const;
    Observable<T> Merge(Observable<T> other) const;
    template <typename U, typename F>
    Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>> Zip(Observable<U> other,
                                                                               F selector) const;
    template <typename U, typename F>
    Observable<std::decay_t<std::invoke_result_t<F&, const T&, const U&>>> CombineLatest(Observable<U> other,
                                                                                         F selector) const;
    // Whichever of the two notifies first (a value, an error or a completion) is followed; the other
    // is disposed.
    Observable<T> Amb(Observable<T> other) const;

    // --- Side effects -----------------------------------------------------------------------------
    template <typename F>
    Observable<T> Do(F onNext) const;
    Observable<T> Do(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                     std::function<void()> onCompleted) const;
    Observable<T> DoOnError(std::function<void(std::exception_ptr)> onError) const;
    Observable<T> DoOnCompleted(std::function<void()> onCompleted) const;
    // Runs the action exactly once, before the end is passed on: at the completion, at the error, or
    // when the subscription is disposed before either.
    Observable<T> DoOnCancelOrTerminate(std::function<void()> action) const;
    // Runs the action exactly once, after the end was passed on, or when the subscription is disposed.
    Observable<T> Finally(std::function<void()> action) const;

    // --- Errors -----------------------------------------------------------------------------------
    // On an error, continues with the stream the handler returns for it.
    template <typename F>
    requires std::is_invocable_v<F&, std::exception_ptr> Observable<T> Catch(F handler)
    const;
    // The same for errors of kind E only; other errors pass on.
    template <typename E, typename F>
    Observable<T> Catch(F handler) const;
    // Resubscribes after an error: forever, or up to `attempts` subscriptions in all, waiting `delay`
    // in between; the last error passes on. The rule forms pick by error kind, each counting its own.
    Observable<T> Retry() const;
    Observable<T> Retry(int attempts) const;
    Observable<T> Retry(int attempts, Core::TimeSpan delay,
                        Core::TimeKind kind = Core::TimeKind::Scaled) const;
    template <typename E>
    Observable<T> Retry(int attempts, Core::TimeSpan delay = Core::TimeSpan(),
                        Core::TimeKind kind = Core::TimeKind::Scaled) const;
    Observable<T> Retry(std::vector<RetryRule> rules) const;

    // --- Time (on the frame loop) -----------------------------------------------------------------
    // Fails with TimeoutException when no value comes within the span after the subscription or after
    // the previous value.
    Observable<T> Timeout(Core::TimeSpan span, Core::TimeKind kind = Core::TimeKind::Scaled) const;
    // Values and the completion come later by the delay; an error comes at once.
    Observable<T> Delay(Core::TimeSpan delay, Core::TimeKind kind = Core::TimeKind::Scaled) const;
    // Values and the completion come `frames` frames later, in the Timers phase.
    Observable<T> DelayFrame(int frames) const;
    // A value passes when no value passed within the span before it; the others are dropped.
    Observable<T> ThrottleFirst(Core::TimeSpan span, Core::TimeKind kind = Core::TimeKind::Scaled) const;

    // --- Threads ----------------------------------------------------------------------------------
    // Notifications made on another thread are posted to the main thread, in order; those made on the
    // main thread pass at once (unless earlier ones still wait in the queue).
    Observable<T> ObserveOnMainThread() const;

    // --- Sharing ----------------------------------------------------------------------------------
    // One subscription to the source shared by every subscriber, started by Connect.
    ConnectableObservable<T> Publish() const;
    // Publish().RefCount(): the first subscriber starts the source, the last one to leave stops it,
    // and a subscriber after the source has ended starts it again.
    Observable<T> Share() const;

private:
    std::shared_ptr<const Detail::ISource<T>> source_;
};

// The factories.
template <>
class Observable<void> {
public:
    Observable() = delete;

    // A stream that runs the function at each subscription. The function gets the observer and returns
    // a Disposable (released when the stream ends or the subscription is disposed) or nothing. An
    // exception it throws is delivered as the stream's error.
    template <typename T, typename F>
    static Observable<T> Create(F subscribe);
    // Calls the factory at each subscription and subscribes to the stream it returns.
    template <typename F>
    static Observable<Detail::StreamResult<F>> Defer(F factory);
    // The value, at once, to every subscriber, then completion.
    template <typename T>
    static Observable<std::decay_t<T>> Return(T&& value);
    static Observable<Unit> ReturnUnit();
    template <typename T = Unit>
    static Observable<T> Empty();
    template <typename T = Unit>
    static Observable<T> Never();
    template <typename T = Unit>
    static Observable<T> Throw(std::exception_ptr error);
    template <typename T = Unit, typename E>
    requires(!std::is_same_v<std::decay_t<E>, std::exception_ptr>) static Observable<T> Throw(E error);

    // --- Time (on the frame loop; see FrameScheduler) ---------------------------------------------
    // 0 after the delay, then completion; a delay of zero or less gives it at once.
    static Observable<std::int64_t> Timer(Core::TimeSpan due, Core::TimeKind kind = Core::TimeKind::Scaled);
    // 0, 1, 2... : the first after `due`, then one every period, at most one a frame; a period of 0
    // gives one every frame. With a tick count, completes after that many ticks.
    static Observable<std::int64_t> Timer(Core::TimeSpan due, Core::TimeSpan period,
                                          Core::TimeKind kind = Core::TimeKind::Scaled);
    static Observable<std::int64_t> Timer(Core::TimeSpan due, Core::TimeSpan period, int tickCount,
                                          Core::TimeKind kind = Core::TimeKind::Scaled);
    // Timer(period, period); a period of 0 ticks once a frame from the next frame on.
    static Observable<std::int64_t> Interval(Core::TimeSpan period,
                                             Core::TimeKind kind = Core::TimeKind::Scaled);
    // The frame count, in every frame after the subscription: in the Timers phase, or LateUpdate.
    static Observable<std::int64_t> EveryUpdate();
    static Observable<std::int64_t> EveryLateUpdate();
    // 0, 1, 2... : one every `frames` frames, the first `frames` frames after the subscription.
    static Observable<std::int64_t> IntervalFrame(int frames);
    // 0 after `frames` frames, then completion.
    static Observable<std::int64_t> TimerFrame(int frames);
    static Observable<Unit> NextFrame();
    // The getter's value at the subscription, then each time it differs from the one before, tested
    // once a frame in the Timers phase. With an owner, completes (without calling the getter again)
    // once the owner is gone.
    template <typename F>
    static Observable<std::decay_t<std::invoke_result_t<F&>>> ObserveEveryValueChanged(F getter);
    template <typename F>
    static Observable<std::decay_t<std::invoke_result_t<F&>>> ObserveEveryValueChanged(
        Core::LivenessToken owner, F getter);

    // --- Events -----------------------------------------------------------------------------------
    // Each raise of the event as a value (Unit, the argument, or a tuple of the arguments); the
    // subscription adds a handler and disposing it removes the handler. The event must outlive the
    // subscription, or be owned by the owner whose token is given: then the owner's death completes
    // the stream (a widget's stream ends with the widget).
    template <typename... Args>
    static Observable<typename Detail::EventValue<Args...>::type> FromEvent(Core::Event<Args...>& event);
    template <typename... Args>
    static Observable<typename Detail::EventValue<Args...>::type> FromEvent(Core::Event<Args...>& event,
                                                                            Core::LivenessToken eventOwner);

    // --- Combining --------------------------------------------------------------------------------
    template <typename T>
    static Observable<T> Merge(std::vector<Observable<T>> sources);
    template <typename T, typename... More>
    static Observable<T> Merge(const Observable<T>& first, const More&... more);
    // One after the other, each subscribed when the one before has completed.
    template <typename T>
    static Observable<T> Concat(std::vector<Observable<T>> sources);
    template <typename T, typename... More>
    static Observable<T> Concat(const Observable<T>& first, const More&... more);
    // The first of the sources to notify wins; the others are disposed.
    template <typename T>
    static Observable<T> Amb(std::vector<Observable<T>> sources);
    template <typename T, typename... More>
    static Observable<T> Amb(const Observable<T>& first, const More&... more);
    // Pairs the n-th values of every source; completes when a source has completed and its values are
    // used up.
    template <typename... Ts>
    static Observable<std::tuple<Ts...>> Zip(Observable<Ts>... sources);
    // The latest value of every source, each time one gives a value once all have given one.
    template <typename... Ts>
    static Observable<std::tuple<Ts...>> CombineLatest(Observable<Ts>... sources);
    // When every source has completed: their last values in order, then completion. Fails at the first
    // error. A source that completes without a value makes it complete without one (after the others
    // have ended). With no sources it gives an empty list at once.
    template <typename T>
    static Observable<std::vector<T>> WhenAll(std::vector<Observable<T>> sources);
    // For signals: one Unit when every source has completed, whether or not it gave a value; at once
    // with no sources. Fails at the first error.
    static Observable<Unit> WhenAll(std::vector<Observable<Unit>> sources);
    template <typename T, typename... More>
    static auto WhenAll(const Observable<T>& first, const More&... more);
};

}  // namespace Tovak::Rx

#include "platform/rx/operators/Combine.h"    // IWYU pragma: export
#include "platform/rx/operators/Creation.h"   // IWYU pragma: export
#include "platform/rx/operators/Effects.h"    // IWYU pragma: export
#include "platform/rx/operators/Errors.h"     // IWYU pragma: export
#include "platform/rx/operators/Filter.h"     // IWYU pragma: export
#include "platform/rx/operators/Multicast.h"  // IWYU pragma: export
#include "platform/rx/operators/Subscribe.h"  // IWYU pragma: export
#include "platform/rx/operators/Threading.h"  // IWYU pragma: export
#include "platform/rx/operators/Time.h"       // IWYU pragma: export
#include "platform/rx/operators/Transform.h"  // IWYU pragma: export
