/*
 * Recovers from a failed stream by switching to another one or by subscribing to the same source
 * again. CatchSink listens to the source as an ordinary operator and turns to a second stream on
 * error, while RetrySink owns the source and subscribes it itself, at the start and after each
 * error that a rule allows. Streams they subscribe report back through the Inner methods, and a
 * key from the Holder names each such subscription. Both sinks use shared_from_this, so they must
 * be owned by a shared_ptr.
 */
#pragma once

// Catch and Retry.

#include <vector>

#include "platform/rx/FrameScheduler.h"
#include "platform/rx/Observable.h"

namespace Tovak::Rx {

namespace Detail {

// Forwards the source until it fails, then the stream that the handler returns. Only the source's
// error reaches the handler: an error of the second stream arrives at InnerError and is passed
// straight on, so a handler that returns a failing stream is not called in a loop.
template <typename T, typename F>
class CatchSink final : public Operator<T, T>, public std::enable_shared_from_this<CatchSink<T, F>> {
public:
    CatchSink(Observer<T> downstream, F handler)
        : Operator<T, T>(std::move(downstream)), handler_(std::move(handler)) {}

    void OnNext(const T& value) override { this->ForwardNext(value); }

    void OnError(std::exception_ptr error) override {
        if (this->IsDone() || caught_) {
            return;
        }
        auto next = this->Invoke(handler_, error);
        if (!next) {
            return;
        }
        // Set before the new stream is subscribed, since that stream may emit or end during the
        // call. From here on a further OnError from the source is ignored.
        caught_ = true;
        this->Holder().ReleaseUpstream();
        SubscribeInner<T>(this->shared_from_this(), this->Holder(), this->Holder().NewKey(), *next);
    }

    void InnerNext(std::uint64_t, const T& value) { this->ForwardNext(value); }
    void InnerError(std::uint64_t, std::exception_ptr error) { this->ForwardError(std::move(error)); }
    void InnerCompleted(std::uint64_t) { this->ForwardCompleted(); }

private:
    F handler_;
    bool caught_ = false;
};

// Keeps one retry count per rule, at the same index in retries_ as the rule has in rules_. The
// counts last as long as the subscription: a value that gets through does not reset them.
template <typename T>
class RetrySink final : public Sink<T>, public std::enable_shared_from_this<RetrySink<T>> {
public:
    RetrySink(Observer<T> downstream, Observable<T> source, const std::vector<RetryRule>& rules)
        : Sink<T>(std::move(downstream)),
          source_(std::move(source)),
          rules_(rules),
          retries_(rules.size(), 0) {}

    void Subscribe() {
        // A source that fails while it is being subscribed comes back here through InnerError,
        // inside the running call. The trampoline is there so that such retries follow one another
        // instead of nesting deeper on the stack.
        trampoline_.Run([this] {
            // The stream may have ended or been disposed between the request for an attempt and
            // the attempt itself.
            if (!this->IsDone()) {
                SubscribeInner<T>(this->shared_from_this(), this->Holder(), this->Holder().NewKey(), source_);
            }
        });
    }

    void InnerNext(std::uint64_t, const T& value) { this->ForwardNext(value); }
    void InnerCompleted(std::uint64_t) { this->ForwardCompleted(); }

    void InnerError(std::uint64_t key, std::exception_ptr error) {
        // The failed attempt is dropped first, on every path, so a long series of retries does not
        // pile up old subscriptions in the Holder.
        this->Holder().Drop(key);
        const RetryRule* rule = nullptr;
        std::size_t index = 0;
        try {
            for (; index < rules_.size(); ++index) {
                // The first matching rule wins, and a rule without a matches function accepts any
                // error. A general rule placed ahead of a specific one therefore hides it.
                if (!rules_[index].matches || rules_[index].matches(error)) {
                    rule = &rules_[index];
                    break;
                }
            }
        } catch (...) {
            // A matcher that throws ends the stream with its own exception, not with the error it
            // was asked about.
            this->ForwardError(std::current_exception());
            return;
        }
        // The attempts include the first subscription. With attempts 3 the first error gives 0 + 1
        // and the second 1 + 1, both below 3, so the source is subscribed again; the third gives 2
        // + 1 and the error goes downstream. Apart from Forever, a value of 1 or less means no
        // retry.
        if (rule == nullptr ||
            (rule->attempts != RetryRule::Forever && retries_[index] + 1 >= rule->attempts)) {
            this->ForwardError(std::move(error));
            return;
        }
        // The number given to the delay function starts at 1 and counts only this rule's retries,
        // so a rule can wait longer each time.
        const int retry = ++retries_[index];
        const Core::TimeSpan delay = rule->delay ? rule->delay(retry) : Core::TimeSpan();
        if (delay <= Core::TimeSpan::Zero()) {
            Subscribe();
            return;
        }
        // The key is made before the timer so that the callback can drop its own entry. The
        // captured self keeps the sink alive while no source is subscribed.
        const std::uint64_t timerKey = this->Holder().NewKey();
        auto self = this->shared_from_this();
        this->Holder().Hold(timerKey, FrameScheduler::Schedule(rule->kind, delay, [self, timerKey] {
                                self->Holder().Drop(timerKey);
                                self->Subscribe();
                            }));
    }

private:
    Observable<T> source_;
    std::vector<RetryRule> rules_;
    std::vector<int> retries_;
    Trampoline trampoline_;
};

}  // namespace Detail

template <typename T>
template <typename F>
requires std::is_invocable_v<F&, std::exception_ptr> Observable<T> Observable<T>::Catch(F handler)
const {
    return Detail::MakeObservable<T>(
        [source = *this, handler = std::move(handler)](const Observer<T>& observer) {
            return Detail::RunSink<T>(std::make_shared<Detail::CatchSink<T, F>>(observer, handler), source);
        });
}

// Handles errors of type E, or derived from it, and sends others on unchanged as a stream that
// fails with the same error. Rethrowing is how the type is recovered from an exception_ptr. If the
// handler itself throws, the catch (...) beside it does not apply: the exception leaves the lambda
// and reaches the Invoke call in CatchSink.
template <typename T>
template <typename E, typename F>
Observable<T> Observable<T>::Catch(F handler) const {
    return Catch([handler = std::move(handler)](std::exception_ptr error) mutable -> Observable<T> {
        try {
            std::rethrow_exception(error);
        } catch (const E& typed) {
            return handler(typed);
        } catch (...) {
        }
        return Observable<>::Throw<T>(error);
    });
}

template <typename T>
Observable<T> Observable<T>::Retry(std::vector<RetryRule> rules) const {
    return Detail::MakeObservable<T>([source = *this, rules = std::move(rules)](const Observer<T>& observer) {
        auto sink = std::make_shared<Detail::RetrySink<T>>(observer, source, rules);
        // The sink subscribes the source itself, so RunSink is not used here. This cannot move
        // into the constructor, where shared_from_this does not work yet.
        sink->Subscribe();
        return sink->Subscription();
    });
}

template <typename T>
Observable<T> Observable<T>::Retry() const {
    return Retry(std::vector<RetryRule>{RetryRule::Any(RetryRule::Forever)});
}

template <typename T>
Observable<T> Observable<T>::Retry(int attempts) const {
    return Retry(std::vector<RetryRule>{RetryRule::Any(attempts)});
}

template <typename T>
Observable<T> Observable<T>::Retry(int attempts, Core::TimeSpan delay, Core::TimeKind kind) const {
    return Retry(std::vector<RetryRule>{RetryRule::Any(attempts, delay, kind)});
}

template <typename T>
template <typename E>
Observable<T> Observable<T>::Retry(int attempts, Core::TimeSpan delay, Core::TimeKind kind) const {
    return Retry(std::vector<RetryRule>{RetryRule::On<E>(attempts, delay, kind)});
}

}  // namespace Tovak::Rx
