/*
 * Supplies the building blocks that the partners pop-ups share: a framed pop-up, placed buttons,
 * panels and texts, and a payout written as one line. The builders create objects under a given
 * parent through the general view kit and return references into that tree, so a caller can wire
 * them into its view. BuildFrame comes first for a pop-up, since the other builders need its panel
 * as their parent. The payout functions stand apart from the scene and only turn reward items into
 * text.
 */
#include "partners/views/PartnersKit.h"

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKitPopUps.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views::PartnersKit {
namespace {

namespace Kit = Framework::ViewKit;

// Returns the plural noun for an item. Written makes the singular by dropping a final s, so a new
// unit must be non-empty and keep to that pattern.
const char* UnitOf(Api::ItemId id) {
    switch (id) {
        case Api::ItemId::Coins:
            return "coins";
        case Api::ItemId::BingoCredits:
            return "credits";
        case Api::ItemId::Xp:
            return "XP";
        case Api::ItemId::PartnersTokens:
            return "tokens";
        case Api::ItemId::LeaguePoints:
            return "points";
        case Api::ItemId::Pack:
            return "packs";
        default:
            // Compares enum values, so an item numbered between the two boosters reads as
            // "boosters". An item added inside that span needs its own case if it is not one.
            return id >= Api::ItemId::AutoDaubBooster && id <= Api::ItemId::LuckyRocketBooster ? "boosters"
                                                                                               : "items";
    }
}

// A template because protobuf fields and vectors are different containers; it asks no more of them
// than iteration. An empty payout gives an empty string.
template <class Items>
std::string Written(const Items& payout, int maxItems) {
    std::string text;
    int shown = 0;
    for (const Api::RewardItem& item : payout) {
        // Reached only when another item follows a full line. With a maximum of 3, three items end
        // without a mark, while a fourth adds " +" and stops the loop.
        if (shown == maxItems) {
            return text + " +";
        }
        std::string unit = UnitOf(item.item_id());
        // One "credits" becomes "1 credit", while "XP" has no final s and stays as it is.
        if (item.amount() == 1 && unit.back() == 's') {
            unit.pop_back();
        }
        // The counter is tested and raised in the same expression, so the first item goes without
        // a separator and each later one gets it.
        text += (shown++ == 0 ? "" : " \u00B7 ") +
                Framework::NumericUtils::CreditFormat(static_cast<float>(item.amount())) + " " + unit;
    }
    return text;
}

}  // namespace

std::string PayoutText(const google::protobuf::RepeatedPtrField<Api::RewardItem>& payout, int maxItems) {
    return Written(payout, maxItems);
}

std::string PayoutText(const std::vector<Api::RewardItem>& payout, int maxItems) {
    return Written(payout, maxItems);
}

// Makes the outer tree and returns it with pointers to the parts a view needs. Those pointers lead
// into the tree held by popUp, so keep popUp for as long as they are used.
Frame BuildFrame(std::string name, std::string title, Engine::Vector2 panelSize) {
    Frame frame;
    frame.popUp = Engine::SceneTemplate::Create<Engine::RectTransform>(std::move(name));
    Engine::SceneObject& root = frame.popUp->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the root over its whole parent.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    // The gold rim lies over the panel's edge, over a plain dim.
    Engine::RectTransform& panel = Kit::AddPopUpFrame(root, {.size = panelSize,
                                                             .rimName = "Rim",
                                                             .backdrop = Kit::PopUpDim,
                                                             .backdropSprite = nullptr,
                                                             .panelName = "Panel"})
                                       .panel;
    frame.panel = &panel.Object();
    frame.title = &Kit::AddPopUpTitleBand(panel.Object(), std::move(title), {});

    // Hangs on the panel's top right corner with its centre 30 inside both edges. At 100 wide it
    // therefore reaches 20 beyond the corner.
    frame.closeButton = &Kit::AddIconButton(
        Kit::Place(panel.Object(), "BTN_Close", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {100, 100}),
        Palette::Pink, "Icons/Close", 60);
    // The controller finds its target by name, so this string has to match the panelName given to
    // the frame above.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Panel"));
    return frame;
}

// Puts the background image and the button on one object, with the caption as a child inset by 16
// so that long text keeps off the rounded edge.
Engine::Button& AddButton(Engine::SceneObject& parent, std::string name, std::string text, Engine::Vector2 at,
                          Engine::Vector2 size, Engine::Color color, float fontSize) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Engine::Image& background = Kit::AddImage(rect, "UI/Button", color);
    Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Caption", 16), std::move(text), fontSize,
                  Engine::Color::White());
    auto& button = rect.Object().AddComponent<Engine::Button>();
    // Ties the button's visual states to the background image rather than to the caption.
    button.SetTargetGraphic(&background);
    return button;
}

Engine::RectTransform& AddPanel(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                Engine::Vector2 size, Engine::Color color) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(rect, "UI/Panel", color);
    return rect;
}

Engine::Label& AddText(Engine::SceneObject& parent, std::string name, std::string text, Engine::Vector2 at,
                       Engine::Vector2 size, float fontSize, Engine::Color color, bool bold) {
    Engine::Label& label =
        Kit::AddLabel(Kit::PlaceFromTop(parent, std::move(name), at, size), std::move(text), fontSize, color,
                      bold ? Engine::FontStyle::Bold : Engine::FontStyle::Normal);
    // Wraps within the given width, so the height passed in must leave room for all the lines.
    label.SetWordWrapping(true);
    return label;
}

}  // namespace Tovak::Application::Views::PartnersKit
