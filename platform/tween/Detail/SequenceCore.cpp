/*
 * Plays tweens and callbacks placed on a shared time line by moving contentTime_ across a list
 * sorted by start time. MoveWithinLoop maps a position in the loop to a content time, Drive cuts
 * the way there at the starts and ends it passes, and the two directional drives bring the entries
 * to each stop. PrepareLoop resets the content and the fired marks between loops. Callbacks and
 * tweens may kill the sequence in mid-step, so the drives check for that after each one and stop.
 */
#include "platform/tween/Detail/SequenceCore.h"

#include <algorithm>
#include <utility>

namespace Tovak::Tween::Detail {

SequenceCore::SequenceCore() : TweenCore(Ease::Linear) {}

void SequenceCore::AddTween(double at, std::shared_ptr<TweenCore> tween) {
    Entry entry;
    entry.at = std::max(at, 0.0);
    // Read before `tween` is moved from below. The length is stored here, and the drives use this
    // stored value.
    entry.length = tween->PlacedLength();
    entry.tween = std::move(tween);
    joinTime_ = entry.at;
    settings.duration = std::max(settings.duration, entry.at + entry.length);
    Insert(std::move(entry), false);
}

void SequenceCore::AddCallback(double at, std::function<void()> callback, bool first) {
    Entry entry;
    entry.at = std::max(at, 0.0);
    entry.callback = std::move(callback);
    settings.duration = std::max(settings.duration, entry.at);
    Insert(std::move(entry), first);
}

// Opens a gap at the front: with span 2, an entry at 1 moves to 3 and a duration of 5 becomes 7.
// Equal shifts keep the list sorted, and joinTime_ points at the gap.
void SequenceCore::ShiftAll(double span) {
    span = std::max(span, 0.0);
    for (Entry& entry : entries_) {
        entry.at += span;
    }
    settings.duration += span;
    joinTime_ = 0;
}

// An interval has no entry; it just lengthens the duration, and joinTime_ marks where it begins.
void SequenceCore::AddInterval(double seconds) {
    joinTime_ = settings.duration;
    settings.duration += std::max(seconds, 0.0);
}

// Walks up through the parents, so it also finds a sequence several levels above; placing such a
// tween in here would close a cycle.
bool SequenceCore::IsSelfOrParent(const TweenCore& tween) const {
    for (const TweenCore* holder = this; holder != nullptr; holder = holder->Parent()) {
        if (holder == &tween) {
            return true;
        }
    }
    return false;
}

void SequenceCore::Insert(Entry entry, bool first) {
    // Among entries with equal times, `first` goes before them and otherwise after them, in the
    // order added. DriveForwardTo relies on this sorting to stop early.
    const auto place = first ? std::lower_bound(entries_.begin(), entries_.end(), entry.at,
                                                [](const Entry& other, double at) { return other.at < at; })
                             : std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                                [](double at, const Entry& other) { return at < other.at; });
    entries_.insert(place, std::move(entry));
}

void SequenceCore::MoveWithinLoop(int loop, double position, bool silent) {
    const double d = settings.duration;
    const bool backward = IsBackwardLoop(loop);
    double to = 0;
    if (settings.ease == Ease::Linear && settings.curve == nullptr) {
        // Exactly, so that the content's times meet.
        to = std::clamp(backward ? d - position : position, 0.0, d);
    } else {
        // The clamp keeps an overshooting ease inside the content: a fraction of 1.1 over 4
        // seconds stays at 4.
        to = std::clamp(static_cast<double>(EasedFraction(loop, position)), 0.0, 1.0) * d;
    }
    Drive(to, backward, silent);
}

void SequenceCore::Drive(double to, bool backwardLoop, bool silent) {
    const double from = contentTime_;
    if (to == from) {
        // Nothing moves, but what stands at this time is reached (the first step, a zero-length sequence).
        if (backwardLoop) {
            DriveBackwardTo(to, silent);
        } else {
            DriveForwardTo(to, silent);
        }
        return;
    }
    // The starts and ends on the way, in the order they are passed.
    std::vector<double> stops;
    // Going from 0 to 5 past tweens at 1 to 3 and 3 to 7 stops at 1 and 3, then drives to 5. So
    // the first tween reaches its end before the second moves beyond its start, even in one large
    // step.
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    for (const Entry& entry : entries_) {
        for (const double time : {entry.at, entry.at + entry.length}) {
            if (time > low && time < high) {
                stops.push_back(time);
            }
        }
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    if (to > from) {
        for (const double stop : stops) {
            DriveForwardTo(stop, silent);
            if (IsKilled()) {
                return;
            }
        }
        DriveForwardTo(to, silent);
    } else {
        for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) {
            DriveBackwardTo(*stop, silent);
            if (IsKilled()) {
                return;
            }
        }
        DriveBackwardTo(to, silent);
    }
}

// Marked before the call, so a callback that drives the sequence again is not fired twice. A
// silent pass marks it too. False means the sequence was killed and the caller must stop.
bool SequenceCore::Reach(Entry& callback, bool silent) {
    if (!callback.fired) {
        callback.fired = true;
        if (!silent) {
            Fire(callback.callback);
        }
    }
    return !IsKilled();
}

void SequenceCore::DriveForwardTo(double time, bool silent) {
    const double from = contentTime_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.at > time) {
            break;
        }
        if (entry.tween == nullptr) {
            // Both ends of the range count, so a callback on a stop is met by two drives in a row;
            // its fired mark keeps it to one call.
            if (entry.at >= from && !Reach(entry, silent)) {
                return;
            }
            continue;
        }
        if (!entry.tween->IsKilled()) {
            // Tweens already passed are held at their end: one at 1 with length 2 gets local time
            // 2 when `time` is 5.
            entry.tween->GotoLocal(std::min(time - entry.at, entry.length), silent);
            if (IsKilled()) {
                return;
            }
        }
    }
    contentTime_ = time;
}

void SequenceCore::DriveBackwardTo(double time, bool silent) {
    const double from = contentTime_;
    // Runs from the latest entry to the earliest, so where tweens share a target the earliest has
    // the last word.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (entry.tween == nullptr) {
            if (entry.at >= time && entry.at <= from && !Reach(entry, silent)) {
                return;
            }
            continue;
        }
        // A tween that never started has changed nothing, so there is nothing to take back.
        if (entry.tween->IsStarted() && !entry.tween->IsKilled()) {
            entry.tween->GotoLocal(std::clamp(time - entry.at, 0.0, entry.length), silent);
            if (IsKilled()) {
                return;
            }
        }
    }
    contentTime_ = time;
}

void SequenceCore::PrepareLoop(int, bool fromEnd) {
    for (Entry& entry : entries_) {
        entry.fired = false;
    }
    // A yoyo loop runs back over the content from where it stands, so clearing the marks is
    // enough.
    if (settings.loopType == LoopType::Yoyo) {
        return;
    }
    if (fromEnd) {
        // Into a loop from its end, going backwards: the content as the loop left it.
        DriveForwardTo(settings.duration, true);
        // The silent drive has marked the callbacks it passed; clearing them again lets the
        // backward pass fire them.
        for (Entry& entry : entries_) {
            entry.fired = false;
        }
    } else {
        RewindContent();
    }
}

// Rewinds the latest entry first, so a target shared by several tweens ends at the value the
// earliest one restores.
void SequenceCore::RewindContent() {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        entries_[i].fired = false;
        if (entries_[i].tween != nullptr) {
            entries_[i].tween->Rewind();
        }
    }
    contentTime_ = 0;
}

// The entries stay in the list, so a drive still walking it keeps valid references.
void SequenceCore::KillContent() {
    for (Entry& entry : entries_) {
        if (entry.tween != nullptr) {
            entry.tween->Kill();
        }
    }
}

}  // namespace Tovak::Tween::Detail
