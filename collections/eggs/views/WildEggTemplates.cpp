/*
 * Builds the wild-egg screens in code: two pop-ups and the album's panel. Each pop-up starts from
 * a template root, gets a frame, and has its view component added to that root; the parts are then
 * laid out by fixed offsets from the top, and those the view works with are stored in its
 * references. A part that is built but not stored stays plain decoration. The root's animator is
 * added last, and the caller receives the finished template.
 */
#include "collections/eggs/views/WildEggTemplates.h"

#include "collections/eggs/views/EggPictureTemplate.h"
#include "collections/eggs/views/WildEggConfirmationPopupView.h"
#include "collections/eggs/views/WildEggPanelView.h"
#include "collections/eggs/views/WildEggReceivingPopupView.h"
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
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application::Views::WildEggTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

// Puts the image, caption and click component together on a 520 by 140 rectangle; the caller must
// store the returned button in its view for the view to reach it.
Engine::Button& WideButton(Engine::SceneObject& panel, const char* name, float top, Color color,
                           const char* caption) {
    RectTransform& rect = Kit::PlaceFromTop(panel, name, {0, top}, {520, 140});
    Engine::Image& face = Kit::AddImage(rect, "UI/Button", color);
    Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Caption", 30), caption, 56, Color::White())
        .SetWordWrapping(false);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildReceivingPopUp() {
    constexpr float Width = 900;
    constexpr float Height = 1160;
    auto made = Engine::SceneTemplate::Create<RectTransform>("WildEggReceivingPopup");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, Width, Height);
    auto& view = root.AddComponent<WildEgg::WildEggReceivingPopupView>();
    CollectionsViewKit::Band(panel, "WILD EGG!", 80);
    // Both text lines start empty because the wording depends on the rarity, which the view's
    // SetData supplies.
    view._textEggRarity = &Kit::AddLabel(
        Kit::PlaceFromTop(panel, "TMP_EggRarity", {0, 100}, {Width - 100, 150}), "", 50, Color::White());
    view._eggRarityView = &EggPictureTemplate::Build(panel, "GRP_Egg", {0, 280}, {280, 356});
    view._textAnimalRarity = &Kit::AddLabel(
        Kit::PlaceFromTop(panel, "TMP_AnimalRarity", {0, 680}, {Width - 100, 150}), "", 50, Color::White());
    // Placed from the frame's height: 1160 - 250 puts its top at 910 and its lower edge at 1050,
    // 110 above the bottom. The parts above have fixed offsets, so a change of Height moves this
    // button alone.
    view._confirmButton = &WideButton(panel, "BTN_Pick", Height - 250, Kit::Palette::Green, "PICK");
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildConfirmationPopUp() {
    constexpr float Width = 900;
    constexpr float Height = 1000;
    auto made = Engine::SceneTemplate::Create<RectTransform>("WildEggConfirmationPopup");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, Width, Height);
    auto& view = root.AddComponent<WildEgg::WildEggConfirmationPopupView>();
    CollectionsViewKit::Band(panel, "THIS ONE?", 80);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Question", {0, 100}, {Width - 100, 80}),
                  "Your wild egg will hatch", 44, Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(false);
    // The plate spans 200 to 600 from the top and the item's place 240 to 560, so both centre on
    // 400; move them together.
    CollectionsViewKit::Disc(Kit::PlaceFromTop(panel, "GRP_Stage", {0, 200}, {400, 400}).Object(),
                             "IMG_Plate", 400, Color(1, 1, 1, 0.10f));
    // Left empty here: this object is only the parent under which the picked animal's figure goes.
    view._collectionItemRoot = &Kit::PlaceFromTop(panel, "GRP_Item", {0, 240}, {320, 320}).Object();
    Engine::Label& name = Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_ItemName", {0, 630}, {Width - 100, 90}),
                                        "", 60, Kit::Palette::Gold);
    name.SetWordWrapping(false);
    view._textItemName = &name;
    // Top at 1000 - 230 = 770, which clears the name line ending at 630 + 90 = 720.
    view._confirmButton = &WideButton(panel, "BTN_Confirm", Height - 230, Kit::Palette::Green, "HATCH IT");
    view._closeButton = &CollectionsViewKit::CloseButton(panel, Width);
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

WildEgg::WildEggPanelView& BuildPanel(Engine::SceneObject& holder) {
    RectTransform& rect = CollectionsViewKit::Stretched(holder, "WildEggPanel");
    auto& view = rect.Object().AddComponent<WildEgg::WildEggPanelView>();
    // The same picture as in the receiving pop-up, at nearly the same proportions: 280 by 356
    // scaled to a width of 64 gives a height of about 81.
    view._eggRarityView = &EggPictureTemplate::Build(rect.Object(), "GRP_Egg", {300, 8}, {64, 82});
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildPanelTemplate() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("WildEggPanelHolder");
    RectTransform& rect = made->Root().TransformAs<RectTransform>();
    // Anchors on the parent's opposite corners with a zero size delta make the root take the
    // parent's size, whatever that is.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    // The returned view is not needed here, since the panel already hangs under the template's
    // root.
    BuildPanel(made->Root());
    return made;
}

}  // namespace Tovak::Application::Views::WildEggTemplates
