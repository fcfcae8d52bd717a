#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Application::Views {

// A round place beside a chat avatar: one badge per place, first place first; the last badge serves every
// place past it.
class ChatItemPlaceView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _icons;
    Engine::Ref<Engine::AText> _text;
    using Level = Di::Level<ChatItemPlaceView>;
    using References = Engine::References<&ChatItemPlaceView::_icons, &ChatItemPlaceView::_text>;

    // Shown only for a place above 0.
    void SetPlace(int place);
};

}  // namespace Tovak::Application::Views
