#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class AText;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// One wedge of the bonus wheel: its number of picks in a plain and a highlighted text, and its look (even,
// odd or jackpot), all set in the scene.
class OrchardBonusWheelWedgeView final : public Engine::Component {
public:
    // Set in the template.
    Engine::Ref<Engine::AText> _defaultText;
    Engine::Ref<Engine::AText> _highlightText;
    Engine::Ref<Engine::SceneObject> _evenState;
    Engine::Ref<Engine::SceneObject> _oddState;
    Engine::Ref<Engine::SceneObject> _jackpotState;
    using Level = Di::Level<OrchardBonusWheelWedgeView>;
    using References =
        Engine::References<&OrchardBonusWheelWedgeView::_defaultText,
                           &OrchardBonusWheelWedgeView::_highlightText,
                           &OrchardBonusWheelWedgeView::_evenState, &OrchardBonusWheelWedgeView::_oddState,
                           &OrchardBonusWheelWedgeView::_jackpotState>;

    // Both texts: the value, enlarged, over the word "Picks".
    void SetData(int value);
    // The other wedge's texts and the active flags of its texts and looks.
    void CopyState(const OrchardBonusWheelWedgeView& other);
};

}  // namespace Tovak::SlotClient
