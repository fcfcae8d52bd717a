#include "platform/rx/FrameScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Rx {

namespace {

using Core::FrameLoop;
using Core::TimeSpan;

constexpr std::int64_t NoPeriod = -1;

struct Entry {
    std::int64_t due = 0;  // ticks on the clock, or a frame number
    std::int64_t period = NoPeriod;
    std::uint64_t sequence = 0;
    std::int64_t lastFrame = -1;  // the frame of the last run of a periodic entry
    std::function<void()> action;
    bool cancelled = false;
    bool running = false;
};

using EntryPtr = std::shared_ptr<Entry>;

// Runs an entry's action; an exception is reported and the frame goes on. A cancel from inside the
// action leaves the action alone until it has returned.
void Run(Entry& entry) {
    entry.running = true;
    try {
        entry.action();
    } catch (...) {
        Core::Console::Exception(std::current_exception());
    }
    entry.running = false;
}

class TimerQueue {
public:
    void Add(EntryPtr entry) {
        const std::int64_t due = entry->due;
        const std::uint64_t sequence = entry->sequence;
        heap_.push_back(Node{due, sequence, std::move(entry)});
        std::push_heap(heap_.begin(), heap_.end(), Later());
    }

    // Runs every entry due at `now`. Periodic entries go back in after the pass, so none runs twice in
    // one frame. Returns how many entries finished (one-shot entries that ran).
    std::size_t RunDue(std::int64_t now, std::int64_t frame) {
        std::size_t finished = 0;
        again_.clear();
        while (!heap_.empty() && heap_.front().due <= now) {
            std::pop_heap(heap_.begin(), heap_.end(), Later());
            EntryPtr entry = std::move(heap_.back().entry);
            heap_.pop_back();
            if (entry->cancelled) {
                --garbage_;
                continue;
            }
            if (entry->lastFrame == frame) {
                // Ran in this frame already (its first run came at subscription): next frame.
                again_.push_back(std::move(entry));
                continue;
            }
            entry->lastFrame = frame;
            Run(*entry);
            if (entry->cancelled) {
                // Cancelled while it ran: the cancel has counted it already.
                entry->action = nullptr;
            } else if (entry->period == NoPeriod) {
                entry->action = nullptr;
                entry->cancelled = true;
                ++finished;
            } else {
                entry->due = NextDue(entry->due, entry->period, now);
                again_.push_back(std::move(entry));
            }
        }
        for (auto& entry : again_) {
            Add(std::move(entry));
        }
        again_.clear();
        return finished;
    }

    // A cancelled entry stays in the heap until it comes up; the heap is rebuilt when they pile up.
    void NoteCancelled() {
        ++garbage_;
        if (garbage_ > 256 && garbage_ * 2 > heap_.size()) {
            std::erase_if(heap_, [](const Node& node) { return node.entry->cancelled; });
            std::make_heap(heap_.begin(), heap_.end(), Later());
            garbage_ = 0;
        }
    }

private:
    // The order is kept in the node itself, so that sifting the heap reads no entry.
    struct Node {
        std::int64_t due;
        std::uint64_t sequence;
        EntryPtr entry;
    };

    // Due entries first; among equal due times, the one scheduled first.
    struct Later {
        bool operator()(const Node& a, const Node& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };

    static std::int64_t NextDue(std::int64_t due, std::int64_t period, std::int64_t now) {
        if (period <= 0) {
            return now;
        }
        std::int64_t next = due + period;
        if (next <= now) {
            next += ((now - next) / period + 1) * period;
        }
        return next;
    }

    std::vector<Node> heap_;
    std::vector<EntryPtr> again_;
    std::size_t garbage_ = 0;
};

class FrameList {
public:
    void Add(EntryPtr entry) { entries_.push_back(std::move(entry)); }

    // Runs every entry added before this frame. Entries added meanwhile wait for the next frame.
    void RunAll(std::int64_t frame) {
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = entries_[i].get();
            if (!entry->cancelled && entry->due < frame) {
                Run(*entry);
                if (entry->cancelled) {
                    entry->action = nullptr;
                }
            }
        }
        if (garbage_ > 0) {
            std::erase_if(entries_, [](const EntryPtr& e) { return e->cancelled; });
            garbage_ = 0;
        }
    }

    void NoteCancelled() { ++garbage_; }

private:
    std::vector<EntryPtr> entries_;
    std::size_t garbage_ = 0;
};

enum class QueueId { Scaled, Unscaled, Wall, Frames, Update, LateUpdate };

class SchedulerState {
public:
    explicit SchedulerState(FrameLoop& loop) : loop_(loop) {}

    std::int64_t NowTicks(Core::TimeKind kind) const {
        return std::llround(loop_.Now(kind) * static_cast<double>(TimeSpan::TicksPerSecond));
    }

    EntryPtr NewEntry(std::int64_t due, std::int64_t period, std::function<void()> action) {
        auto entry = std::make_shared<Entry>();
        entry->due = due;
        entry->period = period;
        entry->sequence = ++sequence_;
        entry->action = std::move(action);
        return entry;
    }

    void Add(QueueId queue, EntryPtr entry) {
        ++live_;
        WithQueue(queue, [&entry](auto& q) { q.Add(std::move(entry)); });
    }

    void Cancelled(QueueId queue) {
        --live_;
        WithQueue(queue, [](auto& q) { q.NoteCancelled(); });
    }

    void RunTimersPhase() {
        const std::int64_t frame = loop_.FrameCount();
        live_ -= scaled_.RunDue(NowTicks(Core::TimeKind::Scaled), frame);
        live_ -= unscaled_.RunDue(NowTicks(Core::TimeKind::Unscaled), frame);
        live_ -= wall_.RunDue(NowTicks(Core::TimeKind::Wall), frame);
        live_ -= frames_.RunDue(frame, frame);
        update_.RunAll(frame);
    }

    void RunLateUpdatePhase() { late_.RunAll(loop_.FrameCount()); }

    FrameLoop& Loop() const { return loop_; }
    std::size_t LiveCount() const { return live_; }

private:
    template <typename F>
    void WithQueue(QueueId queue, F f) {
        switch (queue) {
            case QueueId::Scaled:
                return f(scaled_);
            case QueueId::Unscaled:
                return f(unscaled_);
            case QueueId::Wall:
                return f(wall_);
            case QueueId::Frames:
                return f(frames_);
            case QueueId::Update:
                return f(update_);
            case QueueId::LateUpdate:
                return f(late_);
        }
    }

    FrameLoop& loop_;
    TimerQueue scaled_;
    TimerQueue unscaled_;
    TimerQueue wall_;
    TimerQueue frames_;
    FrameList update_;
    FrameList late_;
    std::uint64_t sequence_ = 0;
    std::size_t live_ = 0;
};

// The scheduler of a loop is owned by the loop's phase handlers, so it goes with the loop. The
// registry only refers to it.
struct RegistryEntry {
    FrameLoop* loop;
    std::weak_ptr<SchedulerState> state;
};

std::vector<RegistryEntry>& Registry() {
    static std::vector<RegistryEntry> registry;
    return registry;
}

std::shared_ptr<SchedulerState> StateOf(FrameLoop& loop) {
    auto& registry = Registry();
    for (auto& item : registry) {
        if (item.loop == &loop) {
            if (auto state = item.state.lock()) {
                return state;
            }
        }
    }
    std::erase_if(registry, [](const RegistryEntry& item) { return item.state.expired(); });
    auto state = std::make_shared<SchedulerState>(loop);
    loop.AddPhaseHandler(Core::FramePhase::Timers, [state] { state->RunTimersPhase(); });
    loop.AddPhaseHandler(Core::FramePhase::LateUpdate, [state] { state->RunLateUpdatePhase(); });
    registry.push_back({&loop, state});
    return state;
}

std::shared_ptr<SchedulerState> CurrentState() {
    return StateOf(FrameLoop::Main());
}

class EntrySubscription final : public IDisposable {
public:
    EntrySubscription(std::weak_ptr<SchedulerState> state, EntryPtr entry, QueueId queue)
        : state_(std::move(state)), entry_(std::move(entry)), queue_(queue) {}

    void Dispose() override {
        EntryPtr entry = entry_.lock();
        entry_.reset();
        if (!entry || entry->cancelled) {
            return;
        }
        entry->cancelled = true;
        if (!entry->running) {
            entry->action = nullptr;
        }
        if (auto state = state_.lock()) {
            state->Cancelled(queue_);
        }
    }

private:
    std::weak_ptr<SchedulerState> state_;
    std::weak_ptr<Entry> entry_;
    QueueId queue_;
};

Disposable Enqueue(const std::shared_ptr<SchedulerState>& state, QueueId queue, EntryPtr entry) {
    auto subscription = std::make_shared<EntrySubscription>(state, entry, queue);
    state->Add(queue, std::move(entry));
    return Disposable(std::move(subscription));
}

QueueId ClockQueue(Core::TimeKind kind) {
    switch (kind) {
        case Core::TimeKind::Scaled:
            return QueueId::Scaled;
        case Core::TimeKind::Unscaled:
            return QueueId::Unscaled;
        case Core::TimeKind::Wall:
            return QueueId::Wall;
    }
    return QueueId::Scaled;
}

}  // namespace

TimeSpan FrameScheduler::Now(Core::TimeKind kind) {
    return TimeSpan(CurrentState()->NowTicks(kind));
}

std::int64_t FrameScheduler::FrameCount() {
    return FrameLoop::Main().FrameCount();
}

Disposable FrameScheduler::Schedule(Core::TimeKind kind, TimeSpan delay, std::function<void()> action) {
    if (delay <= TimeSpan::Zero()) {
        action();
        return Disposable();
    }
    auto state = CurrentState();
    return ScheduleAt(kind, TimeSpan(state->NowTicks(kind)) + delay, std::move(action));
}

Disposable FrameScheduler::ScheduleAt(Core::TimeKind kind, TimeSpan dueTime, std::function<void()> action) {
    auto state = CurrentState();
    return Enqueue(state, ClockQueue(kind), state->NewEntry(dueTime.Ticks(), NoPeriod, std::move(action)));
}

Disposable FrameScheduler::SchedulePeriodic(Core::TimeKind kind, TimeSpan firstDelay, TimeSpan period,
                                            std::function<void()> action) {
    auto state = CurrentState();
    const std::int64_t now = state->NowTicks(kind);
    const std::int64_t periodTicks = std::max<std::int64_t>(period.Ticks(), 0);
    if (firstDelay > TimeSpan::Zero()) {
        return Enqueue(state, ClockQueue(kind),
                       state->NewEntry((TimeSpan(now) + firstDelay).Ticks(), periodTicks, std::move(action)));
    }
    // Due at once: the first run happens now, the next one a period later (or in the next frame).
    auto entry = state->NewEntry(periodTicks > 0 ? now + periodTicks : now, periodTicks, std::move(action));
    entry->lastFrame = state->Loop().FrameCount();
    // Like Schedule with no delay, the run at subscription lets an exception reach the caller.
    entry->action();
    return Enqueue(state, ClockQueue(kind), std::move(entry));
}

Disposable FrameScheduler::ScheduleFrames(int frames, std::function<void()> action) {
    auto state = CurrentState();
    const std::int64_t target = state->Loop().FrameCount() + std::max(frames, 1);
    return Enqueue(state, QueueId::Frames, state->NewEntry(target, NoPeriod, std::move(action)));
}

Disposable FrameScheduler::EveryFrame(FrameSlot slot, std::function<void()> action) {
    auto state = CurrentState();
    // `due` holds the frame of registration: the entry runs in every later frame.
    auto entry = state->NewEntry(state->Loop().FrameCount(), NoPeriod, std::move(action));
    return Enqueue(state, slot == FrameSlot::Update ? QueueId::Update : QueueId::LateUpdate,
                   std::move(entry));
}

std::size_t FrameScheduler::LiveCount() {
    return CurrentState()->LiveCount();
}

}  // namespace Tovak::Rx
