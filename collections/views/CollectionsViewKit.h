#pragma once

#include <string>

#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class Button;
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace Tovak::Engine

// The parts the collections' templates share, on the game's flat look.
namespace Tovak::Application::Views::CollectionsViewKit {

// A child filling its parent.
Engine::RectTransform& Stretched(Engine::SceneObject& parent, std::string name);
// A disc `size` units across, centred on its parent, ignoring the pointer.
Engine::Image& Disc(Engine::SceneObject& parent, std::string name, float size, Engine::Color color);
// A pop-up's root stretched over the screen with a dimmed backdrop, and its gold-rimmed panel `width` by
// `height` centred `offsetY` units up; the panel's object.
Engine::SceneObject& Frame(Engine::SceneObject& root, float width, float height, float offsetY = 0);
// How far the band stands over the panel's top edge.
inline constexpr float BandOverhang = 56;
// The panel of a pop-up that nearly fills the screen under its band: the kit's near-full size less the
// band's overhang, so that band and panel together keep the kit's margins.
inline constexpr Engine::Vector2 NearFullScreenUnderBand{
    Framework::ViewKit::NearFullScreenPopUp.x, Framework::ViewKit::NearFullScreenPopUp.y - BandOverhang};
// A frame of that size, lowered by half the band's overhang so the band keeps the top margin.
Engine::SceneObject& NearFullScreenFrame(Engine::SceneObject& root);
// The title on the kit's gold band over the panel's top edge, `inset` narrower than the panel each side.
Engine::Label& Band(Engine::SceneObject& panel, const char* text, float inset);
// The close cross at the panel's top right corner.
Engine::Button& CloseButton(Engine::SceneObject& panel, float width);

}  // namespace Tovak::Application::Views::CollectionsViewKit
