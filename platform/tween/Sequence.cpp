/*
 * Fills a sequence's timeline through its handle. Tweens go through Place, which holds the checks
 * for the sequence and for the tween, while intervals and callbacks check the sequence alone and
 * go straight to the core. A refused call leaves the timeline as it was and still returns the
 * handle, so a chain of calls carries on.
 */
#include "platform/tween/Sequence.h"

#include <memory>
#include <string>

#include "platform/core/Console.h"
#include "platform/tween/Detail/Manager.h"
#include "platform/tween/Detail/SequenceCore.h"

namespace Tovak::Tween {

using Detail::SequenceCore;

namespace {

// The sequence behind the handle when it may still change; null (with a warning when it has begun).
SequenceCore* Changeable(Detail::TweenCore* core) {
    // The cast holds because NewSequence is what gives a Sequence handle its core, and it makes a
    // SequenceCore. A null core passes through without a warning.
    auto* sequence = static_cast<SequenceCore*>(core);
    if (sequence != nullptr && !sequence->CanChange()) {
        Core::Console::Warning("A sequence cannot change once it has started");
        return nullptr;
    }
    return sequence;
}

}  // namespace

Sequence NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Detail::Manager::Current().Add(core);
    return Sequence(core);
}

Sequence& Sequence::Place(const Handle& tween, double atPosition, bool prepend) {
    SequenceCore* sequence = Changeable(Live());
    if (sequence == nullptr) {
        return *this;
    }
    Detail::TweenCore* child = tween.Live();
    if (child == nullptr) {
        Core::Console::Warning("A tween that has ended cannot go into a sequence");
    } else if (child->Parent() != nullptr || child->HasBegun()) {
        Core::Console::Warning("A tween that has started or is in a sequence cannot go into a sequence");
    } else if (sequence->IsSelfOrParent(*child)) {
        Core::Console::Warning("A sequence cannot go into itself");
    } else {
        child->AttachTo(*sequence);
        // Shift first, add after, or the new tween would be moved too. With a length of 2, what
        // stood at 0 moves to 2 and the new tween takes 0.
        if (prepend) {
            sequence->ShiftAll(child->PlacedLength());
        }
        sequence->AddTween(prepend ? 0.0 : atPosition, tween.core_);
    }
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Handle& tween) {
    return Place(tween, atPosition, false);
}

Sequence& Sequence::Append(const Handle& tween) {
    // Reading the end needs no check for a started sequence, as Place refuses that case itself.
    // The 0.0 is never used: without a live sequence Place returns early.
    const auto* sequence = static_cast<const SequenceCore*>(Live());
    return Place(tween, sequence != nullptr ? sequence->End() : 0.0, false);
}

Sequence& Sequence::Join(const Handle& tween) {
    const auto* sequence = static_cast<const SequenceCore*>(Live());
    return Place(tween, sequence != nullptr ? sequence->JoinTime() : 0.0, false);
}

Sequence& Sequence::Prepend(const Handle& tween) {
    return Place(tween, 0, true);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = Changeable(Live())) {
        sequence->AddInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* sequence = Changeable(Live())) {
        // The wait is made by moving what is there; nothing is added for it.
        sequence->ShiftAll(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* sequence = Changeable(Live())) {
        sequence->AddCallback(sequence->End(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (SequenceCore* sequence = Changeable(Live())) {
        sequence->AddCallback(atPosition, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (SequenceCore* sequence = Changeable(Live())) {
        // The last argument is what sets this apart from InsertCallback at 0: it puts the callback
        // ahead of others at that time.
        sequence->AddCallback(0, std::move(callback), true);
    }
    return *this;
}

}  // namespace Tovak::Tween
