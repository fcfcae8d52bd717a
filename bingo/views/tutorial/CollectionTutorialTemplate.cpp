/*
 * Builds the tutorial's overlay in code: one controller on the given rectangle and four hint
 * objects under it, made by the same helper and handed to the controller's step fields. The hints
 * differ only in name, text and height on the screen.
 */
#include "bingo/views/tutorial/CollectionTutorialTemplate.h"

#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/tutorial/CollectionTutorialController.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::BingoClient {
namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = RoundScreenColors;

// A hint: the screen dimmed, a panel with the text `top` units below the top, the pet beside it.
Engine::SceneObject& Hint(Engine::SceneObject& parent, const char* name, const char* text, float top) {
    Engine::RectTransform& hint = Kit::Inset(parent, name, 0);
    hint.Object().AddComponent<Engine::Image>().SetColor(Engine::Color(0.05f, 0.02f, 0.12f, 0.55f));
    Engine::RectTransform& rim = Kit::PlaceFromTop(hint.Object(), "Rim", {0, top}, {936, 296});
    Kit::AddImage(rim, "UI/Panel", Colors::Gold);
    // The panel is 16 units smaller than the gold rim each way and centred in it, which leaves a
    // gold edge 8 wide all round.
    Engine::RectTransform& panel = Kit::Centred(rim.Object(), "Panel", {920, 280});
    Kit::AddImage(panel, "UI/Panel", Colors::Panel);
    // 50 from the top plus 180 of height leaves 50 below in the 280 high panel, so the disc sits
    // midway.
    Engine::RectTransform& disc = Kit::PlaceFromTop(panel.Object(), "IMG_Pet", {-330, 50}, {180, 180});
    Kit::AddImage(disc, "UI/Circle", Colors::Gold, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "Icon", {130, 130}), "Icons/Heart", Kit::Palette::Pink,
                  Engine::ImageType::Simple);
    Engine::RectTransform& label = Kit::PlaceFromTop(panel.Object(), "TMP_Hint", {110, 30}, {640, 220});
    Kit::AddLabel(label, text, 44, Engine::Color::White(), Engine::FontStyle::Bold,
                  Engine::TextAlignment::Left)
        .SetWordWrapping(true);
    // Hidden already here, so that no hint shows before the controller's OnStart has run.
    hint.Object().SetActive(false);
    return hint.Object();
}

}  // namespace

CollectionTutorialController& BuildCollectionTutorial(Engine::RectTransform& rect) {
    // The controller sits on the rectangle's own object, which is left active while the hints are
    // hidden. Init must still be called before the view starts, because OnStart uses the
    // collections service.
    auto& view = rect.Object().AddComponent<CollectionTutorialController>();
    view._step1 = &Hint(rect.Object(), "GRP_Step1", "Daub the animals on your cards to collect them!", 1300);
    view._step1OneCard =
        &Hint(rect.Object(), "GRP_Step1OneCard", "Daub the animal on your card to collect it!", 1300);
    view._step2 =
        &Hint(rect.Object(), "GRP_Step2", "Well done! Your animal is on its way to your collection.", 300);
    view._step3 = &Hint(rect.Object(), "GRP_Step3", "Complete a collection to win big prizes!", 300);
    return view;
}

}  // namespace Tovak::BingoClient
