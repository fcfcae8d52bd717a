/*
 * Shows a place as text with its matching badge; for 0 or less it hides the whole object and
 * leaves both untouched.
 */
#include "room/views/chat/ChatItemPlaceView.h"

#include <algorithm>
#include <string>

namespace Tovak::Application::Views {

void ChatItemPlaceView::SetPlace(int place) {
    if (place > 0) {
        if (_text) {
            _text->SetText(std::to_string(place));
        }
        // With three badges, place 5 becomes 3. The inner max keeps clamp's range valid when there
        // are none.
        const int shown = std::clamp(place, 1, std::max(1, static_cast<int>(_icons.size())));
        for (std::size_t index = 0; index < _icons.size(); ++index) {
            if (Engine::SceneObject* icon = _icons[index].Get()) {
                icon->SetActive(static_cast<int>(index) + 1 == shown);
            }
        }
    }
    Object().SetActive(place > 0);
}

}  // namespace Tovak::Application::Views
