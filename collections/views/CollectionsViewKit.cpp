/*
 * Builds the recurring pieces of the collections' pop-ups by handing fixed sizes, colours and
 * sprites to the shared view kit. A pop-up starts with one of the two frame functions on its root,
 * and the panel object they return is the parent for the title band and the close button. Nothing
 * is kept between calls.
 */
#include "collections/views/CollectionsViewKit.h"

#include <utility>

#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::CollectionsViewKit {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

}  // namespace

RectTransform& Stretched(Engine::SceneObject& parent, std::string name) {
    return Kit::Stretch(parent, std::move(name));
}

Engine::Image& Disc(Engine::SceneObject& parent, std::string name, float size, Color color) {
    RectTransform& rect = Kit::Centred(parent, std::move(name), {size, size});
    Engine::Image& image = Kit::AddImage(rect, "UI/Circle", color, Engine::ImageType::Simple);
    // Off, so that a disc laid over a button does not take the button's taps.
    image.SetRaycastTarget(false);
    return image;
}

Engine::SceneObject& Frame(Engine::SceneObject& root, float width, float height, float offsetY) {
    // The root must already have been created with a RectTransform. Anchors on opposite corners
    // with a zero size delta make it exactly as large as its parent at any resolution.
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    return Kit::AddPopUpFrame(root, {.size = {width, height},
                                     .rimBorder = 8,
                                     .raise = offsetY,
                                     .backdrop = Kit::PopUpDim,
                                     .backdropSprite = nullptr,
                                     .panelName = "Panel"})
        .panel.Object();
}

Engine::SceneObject& NearFullScreenFrame(Engine::SceneObject& root) {
    // The panel is 56 units shorter than the kit's size, which draws the top and bottom edges in
    // by 28 each. Moving it down by 28 puts the bottom edge back and leaves the full 56 above for
    // the band.
    return Frame(root, NearFullScreenUnderBand.x, NearFullScreenUnderBand.y, -BandOverhang / 2);
}

Engine::Label& Band(Engine::SceneObject& panel, const char* text, float inset) {
    // The inset counts for one side and the kit takes the total, so an inset of 30 makes the band
    // 60 narrower.
    return Kit::AddPopUpTitleBand(
        panel, text,
        {.top = -BandOverhang, .narrower = 2 * inset, .height = 124, .fontSize = 58, .titleInset = 40});
}

Engine::Button& CloseButton(Engine::SceneObject& panel, float width) {
    // The width is not read from the panel, so pass the one given to its frame: x counts from the
    // middle, and 900 gives 426, 24 short of the right edge.
    return Kit::AddIconButton(Kit::PlaceFromTop(panel, "BTN_Close", {width / 2 - 24, -44}, {96, 96}),
                              Kit::Palette::Pink, "Icons/Close", 52);
}

}  // namespace Tovak::Application::Views::CollectionsViewKit
