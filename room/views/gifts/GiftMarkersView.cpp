/*
 * Hands out the markers' positions in a ring.
 */
#include "room/views/gifts/GiftMarkersView.h"

#include "framework/logging/Log.h"

namespace Tovak::Application::Views {

Engine::Vector3 GiftMarkersView::GetNextMarkerLocalPosition() {
    if (_markers.empty()) {
        Framework::Log::Error("Markers array has 0 length.");
        return {};
    }
    // The index moves before it is read: with 3 markers it goes from -1 to 0, 1, 2 and back to 0.
    _index = _index + 1 >= static_cast<int>(_markers.size()) ? 0 : _index + 1;
    const Engine::Transform* marker = _markers[static_cast<std::size_t>(_index)].Get();
    return marker != nullptr ? marker->LocalPosition() : Engine::Vector3{};
}

}  // namespace Tovak::Application::Views
