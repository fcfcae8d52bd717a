#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::BingoClient {

// A column letter of a card: animator "state" 0 is the letter at rest, 1 the lit letter.
class CardColumnView : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<CardColumnView>;
    using References = Engine::References<&CardColumnView::_animator>;

    // Sets the animator's "state" only when it differs from the last one set.
    void UpdateState(int state);
    void Highlight() { UpdateState(1); }
    void ResetHighlight() { UpdateState(0); }
    // -1 until the first UpdateState.
    int CurrentState() const { return _currentState; }

private:
    int _currentState = -1;
};

}  // namespace Tovak::BingoClient
