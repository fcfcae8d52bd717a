#pragma once

#include <optional>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// One wedge of the partners wheel: its value, a gold face on the highest-paying wedges and the glow of a
// win.
class PartnersWheelWedge : public Engine::Component {
public:
    Engine::Ref<Engine::Label> _valueLabel;
    Engine::Ref<Engine::SceneObject> _goldBg;
    Engine::Ref<Engine::SceneObject> _fxs;
    using Level = Di::Level<PartnersWheelWedge>;
    using References = Engine::References<&PartnersWheelWedge::_valueLabel, &PartnersWheelWedge::_goldBg,
                                          &PartnersWheelWedge::_fxs>;

    // None shows an empty wedge (the server sent no value for it).
    void SetValue(std::optional<int> value, bool isHighestScore);
    void PlayWinAnim();
    void Reset();

    bool IsWinning() const { return winning_; }

private:
    bool winning_ = false;
};

}  // namespace Tovak::Application::Views
