/*
 * Passes a column's state to the animator's "state" integer and skips repeats; since the
 * remembered state starts at -1, a first reset to 0 still gets through.
 */
#include "bingo/views/cells/CardColumnView.h"

#include "platform/engine/animation/Animator.h"

namespace Tovak::BingoClient {

namespace {

int StateHash() {
    static const int hash = Engine::Animator::StringToHash("state");
    return hash;
}

}  // namespace

void CardColumnView::UpdateState(int state) {
    if (state == _currentState) {
        return;
    }
    _currentState = state;
    if (_animator) {
        _animator->SetInteger(StateHash(), state);
    }
}

}  // namespace Tovak::BingoClient
