#pragma once

#include "framework/list/ListAdapterBase.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Application::Views {

// The marker at the list's side that runs alongside the player's own entry while it is in view and sticks
// to the top or the bottom end of its range when the entry is scrolled away. It follows the entry's place in
// the list (its index), not a row, since a recycling list hands rows to other entries; a transform target
// (SetTarget) is followed where no entry is set.
class ScrollBarStackItem : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _target;
    // The marker's local height stays in [_minValue, _maxValue].
    float _minValue = 0;
    float _maxValue = 0;
    Engine::Ref<Framework::ListAdapterBase> _scrollbar;
    using Level = Di::Level<ScrollBarStackItem>;
    using References = Engine::References<&ScrollBarStackItem::_target, &ScrollBarStackItem::_scrollbar>;

    void SetTarget(Engine::Transform* target) { _target = target; }
    // The list entry to follow; -1 for none.
    void SetTargetIndex(int index);
    int TargetIndex() const { return _targetIndex; }
    // Moves the marker beside its target now.
    void Follow();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int _targetIndex = -1;
    Engine::NotCopied<Core::EventConnection> _moved;
};

}  // namespace Tovak::Application::Views
