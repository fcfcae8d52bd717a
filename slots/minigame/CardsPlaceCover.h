#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// Whether one of the room's slot panels covers the cards' place (the lobby's face, the mini game's face or
// a loaded game's root, each shown by its own service), read at each late update; CoveredChanged fires
// when that changes, so that a view of the round can follow the panels without knowing them. `_backdrop`
// shows while they cover it.
class CardsPlaceCover final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _covers;
    Engine::Ref<Engine::SceneObject> _backdrop;
    using Level = Di::Level<CardsPlaceCover>;
    using References = Engine::References<&CardsPlaceCover::_covers, &CardsPlaceCover::_backdrop>;

    Core::Event<bool>& CoveredChanged() { return *coveredChanged_; }
    bool IsCovered() const { return covered_; }

protected:
    void OnLateUpdate() override;

private:
    bool covered_ = false;
    Engine::NotCopied<Core::Event<bool>> coveredChanged_;
};

}  // namespace Tovak::Application
