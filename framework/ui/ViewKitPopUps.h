#pragma once

#include <optional>
#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class Button;
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace Tovak::Engine

// The view kit's pieces of a pop-up built in code: the layers that fill a parent, the pop-up's frame
// (backdrop, panel and rim) and the round icon button its close cross is, with their sizes and colours as
// parameters.
namespace Tovak::Framework::ViewKit {

// A child filling its parent.
Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name);
// A child filling its parent with a plain colour (no sprite): a backdrop, a layer of shade.
Engine::Image& Fill(Engine::SceneObject& parent, std::string name, Engine::Color color);

// A round button filling the rectangle: a disc ("UI/Circle") in the colour, which the button tints while it
// is pressed, under an untinted icon (a drawn sprite) of the side given, centred, that ignores the pointer.
Engine::Button& AddIconButton(Engine::RectTransform& rect, Engine::Color disc, const char* icon,
                              float iconSide, std::string iconName = "Icon");

// The same with a bold white mark (a letter: "i", "?") of the size over the disc, inset 4 from its sides,
// instead of an icon.
Engine::Button& AddMarkButton(Engine::RectTransform& rect, Engine::Color disc, std::string mark,
                              float markSize, std::string markName = "TMP_Mark");

// The look of a pop-up's frame: the panel's size and place, its colour and gold rim, and the backdrop under
// it.
struct PopUpFrameLook {
    Engine::Vector2 size{};
    // The panel's top edge this far below the root's top middle; centred on the root when none.
    std::optional<float> top{};
    Engine::Color panel = Palette::Panel;
    // A rim ("UI/Frame", named `rimName`) over the panel's edge, under whatever the panel holds; none when
    // none.
    std::optional<Engine::Color> rim = Palette::Gold;
    std::string rimName = "IMG_Rim";
    // With a border, the rim is rather a panel ("UI/Panel", named "Rim") that much wider on each side, under
    // the panel, which is its child, so that what moves or scales the rim carries the panel with it.
    std::optional<float> rimBorder{};
    // Centred, the panel sits this far above the root's middle (below it when negative).
    float raise = 0;
    Engine::Color backdrop = Engine::Color(0, 0, 0, 0.62f);
    // The backdrop's drawn sprite; a plain fill when null.
    const char* backdropSprite = "UI/Panel";
    std::string backdropName = "Backdrop";
    std::string panelName = "IMG_Panel";
};

// The dim the features' pop-ups lay over the screen.
inline constexpr Engine::Color PopUpDim = Engine::Color(0.05f, 0.02f, 0.12f, 0.8f);
// The panel of a pop-up that nearly fills the screen: every such pop-up keeps this margin, 20 at the sides
// and 30 above and below.
inline constexpr Engine::Vector2 NearFullScreenPopUp{1040, 1860};
// How wide the gold rim stands round the panel of a rimmed pop-up.
inline constexpr float PopUpRimBorder = 8;

// The look of the features' rimmed pop-ups: the panel "Panel" of the size, centred in a gold rim
// `PopUpRimBorder` wide (its "Rim", which their opening animation scales), over `PopUpDim` drawn with the
// panel sprite. A pop-up changes only what differs in its own.
PopUpFrameLook RimmedPopUpLook(Engine::Vector2 size);

// The look of a pop-up's title band: where it stands across the panel's top and how big it and its title
// are.
struct PopUpTitleBandLook {
    // The band's top edge this far below the panel's; above it, over the rim, when negative.
    float top = 40;
    // The band is this much narrower than the panel, centred on it.
    float narrower = 200;
    float height = 120;
    float fontSize = 56;
    // The title this far in from the band's ends (further where a badge stands inside an end).
    float titleInset = 30;
};

// The ink of a title on the gold band.
inline constexpr Engine::Color PopUpTitleInk = Engine::Color::FromBytes(0x4A, 0x25, 0x00);

// A pop-up's title band on the panel: a gold band ("Header", "UI/Button") that lets taps through, its title
// ("TMP_Title") on one line in `PopUpTitleInk`, the look's inset in from the band's ends. Returns the title.
Engine::Label& AddPopUpTitleBand(Engine::SceneObject& panel, std::string title,
                                 const PopUpTitleBandLook& look);

// The parts of a pop-up's frame, for the template to fill.
struct PopUpFrame {
    Engine::RectTransform& backdrop;
    Engine::RectTransform& panel;
};

// A pop-up's frame on the root: a backdrop over the whole root, then the panel ("UI/Panel") over it.
PopUpFrame AddPopUpFrame(Engine::SceneObject& root, const PopUpFrameLook& look);

}  // namespace Tovak::Framework::ViewKit
