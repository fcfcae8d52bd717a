#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The lobby scene's card and banner templates and the parents their copies go under (the lobby's
// installer settings carry the same four).
struct LobbyViewFactorySettings {
    Engine::Transform* _showRoomViewTemplate = nullptr;
    Engine::Transform* _showRoomsContainer = nullptr;
    Engine::Transform* _bannerItemViewTemplate = nullptr;
    Engine::Transform* _bannerItemsContainer = nullptr;
};

// Binds ShowRoomView::Factory and LobbyBannerItemView::Factory: each makes an injected, shown copy of its
// template as the last child of its parent. A template or parent that is missing or gone makes the
// factory's Create throw Di::ContainerException.
void BindViewFactories(Di::Container& container, const LobbyViewFactorySettings& settings);

}  // namespace Tovak::Application::Views
