/*
 * Shows one of two scene objects to mark a store tab as selected or not.
 */
#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

// A store tab's look: its selected and unselected states, switched by the tab's toggle.
class StoreToggleView : public Engine::Component {
public:
    // Either state may be left unset; SetState then switches the other one alone.
    Engine::Ref<Engine::SceneObject> _selectedState;
    Engine::Ref<Engine::SceneObject> _unselectedState;
    using Level = Di::Level<StoreToggleView>;
    using References = Engine::References<&StoreToggleView::_selectedState, &StoreToggleView::_unselectedState>;

    // Sets both objects on each call instead of flipping them, so repeating a value is harmless
    // and the two cannot drift apart, whatever state the template left them in.
    void SetState(bool selected) {
        if (Engine::SceneObject* on = _selectedState.Get()) {
            on->SetActive(selected);
        }
        if (Engine::SceneObject* off = _unselectedState.Get()) {
            off->SetActive(!selected);
        }
    }
};

}  // namespace Tovak::Application
