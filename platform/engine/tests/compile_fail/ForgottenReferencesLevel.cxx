// A derived view with references of its own that forgets to name its base would leave the base's references
// in a copy pointing at the template; it does not compile. Built with VANDREL_PROBE_CONTROL, the view
// declares its level and compiles.
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

class BaseView : public Component {
public:
    using Level = Di::Level<BaseView>;
    Ref<SceneObject> closeButton;
    using References = Engine::References<&BaseView::closeButton>;
};

class PopUpView : public BaseView {
public:
#ifdef VANDREL_PROBE_CONTROL
    using Level = Di::Level<PopUpView, BaseView>;
#endif
    Ref<SceneObject> title;
    using References = Engine::References<&PopUpView::title>;
};

// Adding the first component of a class makes its copying and remapping.
PopUpView& Probe(SceneObject& object) {
    return object.AddComponent<PopUpView>();
}

}  // namespace Tovak::Engine
