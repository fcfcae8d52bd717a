#pragma once

#include <memory>
#include <string>

#include "framework/ui/RoundPicture.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class AnimatorController;
class Sprite;
class Button;
class Image;
class InputField;
class RectTransform;
class SceneObject;
class Toggle;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class PickerScrollList;
}  // namespace Tovak::Framework

// The pieces the lobby's screens are built from, on the game's palette and the lobby's own colours: full-size
// layers, buttons with a caption, switches, text fields, pop-up panels, carousel bands and drawn pictures.
namespace Tovak::Application::Views::LobbyKit {

namespace Kit = Framework::ViewKit;

// The lobby's column of HUD icons down the right edge, under the top bar, with the banners left of it and the
// cards below it.
inline constexpr float IconColumnLeft = 860;
inline constexpr float IconColumnWidth = 220;

inline constexpr Engine::Color Facebook = Engine::Color::FromBytes(24, 119, 242);
inline constexpr Engine::Color Night = Engine::Color::FromBytes(0x16, 0x0A, 0x30);
inline constexpr Engine::Color CardBody = Engine::Color::FromBytes(0x4B, 0x2A, 0x8C);
inline constexpr Engine::Color LiveRed = Engine::Color::FromBytes(0xE5, 0x39, 0x35);
inline constexpr Engine::Color LockGrey = Engine::Color::FromBytes(0x78, 0x72, 0x8C);
inline constexpr Engine::Color Bar = Engine::Color::FromBytes(0x2E, 0x16, 0x5C);
inline constexpr Engine::Color Dim = Engine::Color(0.05f, 0.02f, 0.12f, 0.72f);

// A child filling its parent.
Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name);
// A child filling its parent with a plain colour.
Engine::Image& Fill(Engine::SceneObject& parent, std::string name, Engine::Color color);
// A child at the parent's top left: its top-left corner `at` across and down.
Engine::RectTransform& PlaceFromTopLeft(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                        Engine::Vector2 size);
// A round-ended bar filling the rectangle (the framework's).
using Framework::ViewKit::AddPill;
// A rounded button with a bold white caption, its top edge `at.y` down its parent's top middle.
Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                          Engine::Vector2 size, std::string caption, Engine::Color color, float fontSize = 56,
                          Engine::Color captionColor = Engine::Color::White());
// A round button with an icon (an "Icons/" sprite) on a disc.
Engine::Button& AddIconButton(Engine::SceneObject& parent, std::string name, const char* icon,
                              Engine::Color disc, float size);
// An on-off switch: a pill track that turns green with a knob, for a settings row.
Engine::Toggle& AddSwitch(Engine::SceneObject& parent, std::string name, Engine::Vector2 size);
// A one-line text field with its placeholder, on a white panel in a gold rim.
Engine::InputField& AddTextField(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                 Engine::Vector2 size, std::string placeholder, float fontSize);
// A pop-up's frame over a dim backdrop: a white panel of the size given, centred, with a purple header that
// holds the title and a close button.
struct PopUpFrame {
    Engine::SceneObject* root;
    Engine::SceneObject* panel;
    Engine::Button* closeButton;
};
PopUpFrame AddPopUpFrame(Engine::SceneObject& parent, std::string name, std::string title,
                         Engine::Vector2 size);
// The open and close animation of a pop-up on "state", as the generic pop-ups have it; the object starts
// folded away until it opens.
void MakePopUpAnimated(Engine::SceneObject& root);

// A carousel band under `parent`, from the screen's left edge `width` across (the whole width by default),
// its top edge `top` units below the parent's top: a picker scroll list whose items, `spacing` apart, go
// under the band's centred "Content" child, and a clear image that takes the drags beginning between the
// items.
Framework::PickerScrollList& PickerBand(Engine::SceneObject& parent, std::string name, float top,
                                        float height, float spacing, float width = 1080);

// Drawn pictures (LobbyPictures.cpp).
// A smiling face on a soft violet disc: the picture of a host who has none.
std::shared_ptr<Engine::Sprite> EmptyHostSprite();
// A rounded strip (480 x 180) shading from one colour to the other with light diagonal bands.
std::shared_ptr<Engine::Sprite> BannerArt(Engine::Color from, Engine::Color to);
// The pink-to-violet strip: the default banner's art, drawn once.
std::shared_ptr<Engine::Sprite> DefaultBannerSprite();
// A picture shown round inside a rim (the framework's).
using Framework::ViewKit::AddRoundPicture;

}  // namespace Tovak::Application::Views::LobbyKit
