// A component with a member that cannot be copied (an event here) could not be copied from a template; it
// does not compile where it is first added, and the compiler names the member. Built with
// VANDREL_PROBE_CONTROL, the event is held in NotCopied, the copy gets a new one, and it compiles.
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

class ScoreView : public Component {
public:
#ifdef VANDREL_PROBE_CONTROL
    NotCopied<Core::Event<int>> scored;
#else
    Core::Event<int> scored;
#endif
};

ScoreView& Probe(SceneObject& object) {
    return object.AddComponent<ScoreView>();
}

}  // namespace Tovak::Engine
