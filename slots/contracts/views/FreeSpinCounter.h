#pragma once

#include <string>

#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::SlotClient {

// The counter of free spins left that the room's and the solo games' free-spin views show: it shows at the
// first spin start with free spins left and hides at the first Idle or landing with none; each spin start
// writes the count. Nothing shows before the first change of state.
class FreeSpinCounter {
public:
    enum class Moment { SpinStarted, Settled, Other };
    enum class Change { None, Show, Hide };

    // The moment of a game's state (the room's and the solo engine's states share these names).
    template <class State>
    static Moment MomentOf(State state) {
        if (state == State::SpinStarted) {
            return Moment::SpinStarted;
        }
        return state == State::Idle || state == State::SpinLanding ? Moment::Settled : Moment::Other;
    }

    bool IsHidden() const { return hidden_; }
    void Reset() { hidden_ = true; }
    // What the counter does at that moment with that many free spins left; the text takes the count.
    Change OnState(Moment moment, int freeSpinsLeft, const Engine::Ref<Engine::AText>& text) {
        if (moment == Moment::Settled && !hidden_ && freeSpinsLeft <= 0) {
            hidden_ = true;
            return Change::Hide;
        }
        if (moment != Moment::SpinStarted) {
            return Change::None;
        }
        if (text) {
            text->SetText(std::to_string(freeSpinsLeft));
        }
        if (hidden_ && freeSpinsLeft > 0) {
            hidden_ = false;
            return Change::Show;
        }
        return Change::None;
    }

private:
    bool hidden_ = true;
};

}  // namespace Tovak::SlotClient
