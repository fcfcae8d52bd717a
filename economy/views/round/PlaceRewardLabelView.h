#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// The place label of a round reward row: "2nd", "in 3 balls" (or the jackpot's ball text) and the plain
// place. Each text is optional.
class PlaceRewardLabelView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::Label> _placeText;
    Engine::Ref<Engine::Label> _callText;
    Engine::Ref<Engine::Label> _jackpotCallText;
    Engine::Ref<Engine::Label> _coinPlaceText;

    using Level = Di::Level<PlaceRewardLabelView>;
    using References = Engine::References<&PlaceRewardLabelView::_placeText, &PlaceRewardLabelView::_callText,
                                          &PlaceRewardLabelView::_jackpotCallText,
                                          &PlaceRewardLabelView::_coinPlaceText>;

    void SetData(int place, int ballCount, bool hasJackpot);
};

}  // namespace Tovak::Application::Views
