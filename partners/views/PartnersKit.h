#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ViewKit.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Button;
class Label;
class RectTransform;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::PartnersKit {

namespace Palette = Framework::ViewKit::Palette;
// The event's own warm accent beside the game's palette.
inline constexpr Engine::Color Coral = Engine::Color::FromBytes(0xFF, 0x70, 0x57);
inline constexpr Engine::Color Track = Engine::Color::FromBytes(0x2A, 0x17, 0x55);

// A pop-up's frame on the 1080 x 1920 canvas: a dimmed backdrop, a panel of the given size centred with a
// gold title band and a close cross, and the pop-up animator on the root.
struct Frame {
    std::shared_ptr<Engine::SceneTemplate> popUp;
    Engine::SceneObject* panel = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Label* title = nullptr;
};
Frame BuildFrame(std::string name, std::string title, Engine::Vector2 panelSize);

// A rounded button with its caption, centred `at.x` across and its top `at.y` below the parent's top.
Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, std::string text, Engine::Vector2 at,
                          Engine::Vector2 size, Engine::Color color, float fontSize = 46);
// A rounded panel placed the same way.
Engine::RectTransform& AddPanel(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                Engine::Vector2 size, Engine::Color color);
// A wrapped line of text placed the same way.
Engine::Label& AddText(Engine::SceneObject& parent, std::string name, std::string text, Engine::Vector2 at,
                       Engine::Vector2 size, float fontSize, Engine::Color color, bool bold = true);

// A payout on one line, "120 coins · 2 boosters · 60 XP", its first maxItems items and "+" when more follow.
std::string PayoutText(const google::protobuf::RepeatedPtrField<Api::RewardItem>& payout, int maxItems = 3);
std::string PayoutText(const std::vector<Api::RewardItem>& payout, int maxItems = 3);

}  // namespace Tovak::Application::Views::PartnersKit
