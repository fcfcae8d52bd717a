#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "slots/contracts/views/ReelTween.h"

namespace Tovak::SlotClient {

// The working strip of a reel column, shared by the room's and the solo games' reels: a copy of its strip
// (the buffer) under a window of slots from `position`, the strip the reel spins and lands on
// (`currentReel`), and, where two strips join, the transition: the window's old cells, kept until the window
// has scrolled past them. Entry is a parsed cell with its symbol's key (the member Key, below 0 for a blank)
// and its place in a stack (Pivot); sizeOf(key) gives a symbol's height in cells.
template <class Entry, int Entry::*Key>
class ReelBuffer {
public:
    using Strip = std::vector<Entry>;

    // A buffer being built for a join, before it is installed.
    struct Built {
        Strip entries;
        int target = 0;
        int position = 0;
        int transitionFrom = 0;
        int transitionLength = 0;
    };

    Strip buffer;
    Strip currentReel;
    int position = 0;
    int transitionFrom = 0;
    int transitionLength = 0;

    static bool IsBlank(const Entry& entry) { return entry.*Key < 0; }

    int Count() const { return static_cast<int>(buffer.size()); }
    // The entry shown in slot `slot` of the window.
    const Entry& At(int slot) const {
        return buffer[static_cast<std::size_t>(WrapReelIndex(position + slot, Count()))];
    }
    Entry& At(int slot) { return buffer[static_cast<std::size_t>(WrapReelIndex(position + slot, Count()))]; }

    // Shows a strip given (it becomes the buffer and the current strip) or, without one, drops a pending
    // transition; the window starts at the position.
    void Set(int at, const Strip* strip) {
        if (strip != nullptr) {
            buffer = *strip;
            currentReel = *strip;
        } else if (transitionLength > 0) {
            buffer = currentReel;
        }
        transitionFrom = 0;
        transitionLength = 0;
        position = WrapReelIndex(at, Count());
    }

    // A stop, a landing's target or a game's starting cell alike, names the strip cell that rests in the
    // window's first visible slot: slot 0 shows the cell `firstVisible` before it.
    static int SlotZeroCell(int stop, int firstVisible, int count) {
        return WrapReelIndex(stop - firstVisible, count);
    }

    // The cut rule: a strip is cut after (forward) or before a cell only where no tall symbol is split.
    template <class SizeOf>
    static bool CanCutAt(const Entry& entry, const Entry& neighbour, bool forward, const SizeOf& sizeOf) {
        if (entry.*Key != neighbour.*Key || sizeOf(entry.*Key) < 2) {
            return true;
        }
        return forward ? neighbour.Pivot != entry.Pivot + 1 : entry.Pivot != neighbour.Pivot + 1;
    }
    template <class SizeOf>
    static bool CanCut(const Strip& strip, int at, bool forward, const SizeOf& sizeOf) {
        const int count = static_cast<int>(strip.size());
        const int cell = WrapReelIndex(at, count);
        const int next = forward ? cell + 1 : cell - 1;
        if (next < 0 || next >= count) {
            return true;
        }
        return CanCutAt(strip[static_cast<std::size_t>(cell)], strip[static_cast<std::size_t>(next)], forward,
                        sizeOf);
    }

    // Lays the strip out forwards for a window of `slots` whose slot 0 shows the target; returns the
    // target's index in the entries.
    template <class SizeOf>
    static int PrependStrip(Strip& entries, const Strip& strip, int target, int slots, const SizeOf& sizeOf) {
        const int count = static_cast<int>(strip.size());
        const int a = WrapReelIndex(target + slots - 1, count);
        int c = a;
        while (c < count - 1 && !CanCut(strip, c, true, sizeOf)) {
            ++c;
        }
        const int needed = c + slots - a;
        int appended = 0;
        for (int walk = WrapReelIndex(c + 1, count);; walk = WrapReelIndex(walk + 1, count)) {
            if (walk == c && appended >= needed) {
                break;
            }
            entries.push_back(strip[static_cast<std::size_t>(walk)]);
            ++appended;
        }
        entries.push_back(strip[static_cast<std::size_t>(c)]);
        return static_cast<int>(entries.size()) + a - c - slots;
    }

    // The same backwards, appended after the transition; returns the target's index in the entries.
    template <class SizeOf>
    static int AppendStrip(Strip& entries, const Strip& strip, int target, int slots, const SizeOf& sizeOf) {
        const int count = static_cast<int>(strip.size());
        int c = WrapReelIndex(target, count);
        const int t0 = c;
        while (c > 0 && !CanCut(strip, c, false, sizeOf)) {
            --c;
        }
        const int before = static_cast<int>(entries.size());
        const int needed = t0 + slots - c;
        int appended = 0;
        int walk = c;
        do {
            entries.push_back(strip[static_cast<std::size_t>(walk)]);
            ++appended;
            walk = WrapReelIndex(walk + 1, count);
        } while (!(walk == c && appended >= needed));
        return t0 + before - c;
    }

    // Appends a copy of the window's cells to the built buffer as its transition and sets its position.
    // Before the copy, join(entries, first copied cell) may add cells of the game's own: they belong to the
    // transition and count toward its length, and the position is kept as if they were not there.
    template <class SizeOf, class Join>
    void AppendTransition(Built& built, int slots, const SizeOf& sizeOf, const Join& join) const {
        const int count = Count();
        const int p0 = position;
        int c0 = p0;
        while (c0 > 0 && !CanCut(buffer, c0, false, sizeOf)) {
            --c0;
        }
        const int before = static_cast<int>(built.entries.size());
        join(built.entries, buffer[static_cast<std::size_t>(c0)]);
        const int needed = p0 + slots - c0;
        int copied = 0;
        int last = c0;
        const auto grown = [&] { return static_cast<int>(built.entries.size()) - before; };
        // At most two laps: a strip made of one tall symbol has no cut to stop at.
        while (grown() < needed || (!CanCut(buffer, last, true, sizeOf) && copied < 2 * count + needed)) {
            last = WrapReelIndex(c0 + copied, count);
            built.entries.push_back(buffer[static_cast<std::size_t>(last)]);
            ++copied;
        }
        built.transitionFrom = before;
        built.transitionLength = grown();
        built.position = p0 + before - c0;
    }

    void Install(Built built) {
        buffer = std::move(built.entries);
        transitionFrom = built.transitionFrom;
        transitionLength = built.transitionLength;
        position = WrapReelIndex(built.position, Count());
    }

    void RemoveTransition() {
        if (transitionLength <= 0) {
            return;
        }
        const auto from = static_cast<std::ptrdiff_t>(transitionFrom);
        buffer.erase(buffer.begin() + from, buffer.begin() + from + transitionLength);
        if (transitionFrom == 0) {
            position -= transitionLength;
        }
        position = WrapReelIndex(position, Count());
        transitionFrom = 0;
        transitionLength = 0;
    }

    // The symbols moved down by k whole slots: the window starts k cells earlier, and the transition goes
    // once a window of `slots` has left it.
    void ScrollBy(int k, int slots) {
        const int w = position - k;
        position = WrapReelIndex(w, Count());
        if (transitionLength > 0 && (w + slots <= transitionFrom || w >= transitionFrom + transitionLength)) {
            RemoveTransition();
        }
    }

    // Whether slot `slot` shows a lower cell of a tall symbol that starts in the slot above.
    bool ContinuesAbove(int slot) const {
        const Entry& entry = At(slot);
        return slot > 0 && entry.Pivot != 0 && At(slot - 1).Pivot == entry.Pivot - 1;
    }

    // The first slot in the window of the tall symbol whose cell slot `slot` shows; the slot itself for a
    // symbol's first cell, or when the window begins inside it.
    int StackTop(int slot) const {
        const Entry& entry = At(slot);
        int pivot = entry.Pivot;
        while (pivot != 0 && slot > 0) {
            const Entry& above = At(slot - 1);
            if (above.*Key != entry.*Key || above.Pivot != pivot - 1) {
                break;
            }
            --slot;
            pivot = above.Pivot;
        }
        return slot;
    }
};

}  // namespace Tovak::SlotClient
