/*
 * Builds the pop-up's scene tree in code and stores the parts that change or react in the view
 * component. The view is added before its parts because each reference is written as soon as its
 * part exists. One flag picks the object name, the texts and the role of the close cross, while
 * the layout is the same for both variants.
 */
#include "collections/eggs/views/EggsFullIncubatorTemplate.h"

#include "collections/eggs/views/EggPictureTemplate.h"
#include "collections/eggs/views/EggsFullIncubatorPopUpView.h"
#include "collections/views/CollectionsViewKit.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::EggsFullIncubatorTemplate {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

std::shared_ptr<Engine::SceneTemplate> Build(bool discardOnCancel) {
    constexpr float Width = 900;
    constexpr float Height = 1040;
    auto made = Engine::SceneTemplate::Create<RectTransform>(discardOnCancel ? "EggsFullIncubatorPopUp"
                                                                             : "EggsForceOpenEggPopUp");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, Width, Height);
    auto& view = root.AddComponent<EggsFullIncubatorPopUpView>();
    // Confirm reads this same flag when it decides what follows, so the texts and the behaviour
    // stay in step.
    view._discardOnCancel = discardOnCancel;
    CollectionsViewKit::Band(panel, discardOnCancel ? "INCUBATOR FULL" : "OPEN NOW", 80);

    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Headline", {0, 110}, {Width - 100, 80}),
                  discardOnCancel ? "No free slot for your new egg!" : "Can't wait for this egg?", 44,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);
    // The egg starts at 220 and is 356 high, so it ends at 576, leaving 34 above the hint at 610.
    // Changing one of these numbers means checking the next one down.
    view._eggController = &EggPictureTemplate::Build(panel, "GRP_Egg", {0, 220}, {280, 356});
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Hint", {0, 610}, {Width - 120, 130}),
                  discardOnCancel ? "Open it now for bingo credits, or close to give it up."
                                  : "Open it now for bingo credits.",
                  40, Color::White(), Engine::FontStyle::Normal);

    // The button starts at 1040 - 250 = 790, which is 50 below the end of the hint at 740, and
    // ends at 930.
    RectTransform& open = Kit::PlaceFromTop(panel, "BTN_Open", {0, Height - 250}, {520, 140});
    Engine::Image& face = Kit::AddImage(open, "UI/Button", Kit::Palette::Green);
    auto& openButton = open.Object().AddComponent<Engine::Button>();
    openButton.SetTargetGraphic(&face);
    // The anchor at 0.55 splits the button 286 from its left edge (0.55 of 520): the word stands
    // before it, the credits icon and the price from there on.
    Kit::AddLabel(Kit::Place(open.Object(), "TMP_Open", {0, 0}, {0.55f, 1}, {0.5f, 0.5f}, {20, 0}, {-20, 0}),
                  "OPEN", 56, Color::White())
        .SetWordWrapping(false);
    // The icon ignores raycasts, so a tap on it goes to the button behind.
    Kit::AddImage(Kit::Place(open.Object(), "IMG_Credits", {0.55f, 0.5f}, {0.55f, 0.5f}, {0.5f, 0.5f},
                             {10, 0}, {60, 60}),
                  "Icons/Credits", Kit::Palette::Pink, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The "0" stands only until SetData writes the egg's price.
    Engine::Label& price = Kit::AddLabel(
        Kit::Place(open.Object(), "TMP_Price", {0.55f, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-60, 0}), "0", 56,
        Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    price.SetWordWrapping(false);
    view._openingPriceLabel = &price;
    view._confirmButton = &openButton;

    Engine::Button& cross = CollectionsViewKit::CloseButton(panel, Width);
    // The cross goes into just one of the two fields, so a single tap does not run both the
    // discard request and the plain close.
    if (discardOnCancel) {
        view._discardButton = &cross;
    } else {
        view._closeButton = &cross;
    }
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

}  // namespace Tovak::Application::Views::EggsFullIncubatorTemplate
