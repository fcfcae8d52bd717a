/*
 * Builds scene templates for the league views in code and hands them to an asset catalog under
 * fixed addresses. The icon and tile builders create a root, give it its size, add the child
 * objects and store pointers to them in the view component's fields, so the view gets its parts
 * without searching. The lobby icon and its flying copy share their face through FillIcon, which
 * has to run before the code that looks up the objects it names. Parts that wait for a state, such
 * as the lock, the hand and the highlight, are built inactive.
 */
#include "room/views/leagues/LeagueTemplates.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"
#include "room/views/leagues/LeaderboardIconView.h"
#include "room/views/leagues/LeaderboardPlaceItemView.h"
#include "room/views/leagues/LeaderboardRewardItemView.h"
#include "room/views/leagues/LeagueKit.h"

namespace Tovak::Application::Views::LeagueTemplates {

using namespace LeagueKit;

std::shared_ptr<Engine::SceneTemplate> BuildPlaceRow() {
    auto row = Engine::SceneTemplate::Create<RectTransform>("LeaderboardPlaceItem");
    SetSizes(row->Root(), {RowWidth, RowHeight});
    FillPlaceRow(row->Root(), RowColor);
    return row;
}

// Has the same 900 by 124 size as a place row, so a list can put it among them without a change of
// row height. It shows three bullets instead of an entry.
std::shared_ptr<Engine::SceneTemplate> BuildSpacerRow() {
    auto row = Engine::SceneTemplate::Create<RectTransform>("LeaderboardEmptyPlaceItem");
    SetSizes(row->Root(), {RowWidth, RowHeight});
    row->Root().AddComponent<LeaderboardEmptyPlaceItemView>();
    Text(Stretched(row->Root(), "TMP_Dots"), "\u2022   \u2022   \u2022", 44, Palette::Soft);
    return row;
}

namespace {

// The icon's face: a trophy disc with the countdowns under it, the lock over it.
template <class View>
void FillIcon(SceneObject& root, View& view) {
    // Works for a view type that has the two timer fields and the two state fields set at the end.
    // The object names matter, because BuildIcon and BuildFlyingIcon find GRP_Content and
    // GRP_Content/IMG_Disc by them.
    RectTransform& content = Stretched(root, "GRP_Content");
    RectTransform& disc = Kit::PlaceFromTop(content.Object(), "IMG_Disc", {0, 0}, {IconWidth, IconWidth});
    Kit::AddImage(disc, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "IMG_Star", {86, 86}), "Icons/Star", BandInk, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The pill starts at 140 - 10 = 130, ten units above the disc's lower edge, and with its
    // height of 50 ends at 180, inside the icon's 190. The inactive pill takes the same place, so
    // the two would cover each other if both were on; the face starts with the active one.
    RectTransform& active = Kit::PlaceFromTop(content.Object(), "GRP_Active", {0, IconWidth - 10}, {IconWidth + 20, 50});
    Kit::AddImage(active, "UI/Pill", Palette::Purple);
    RectTransform& activeTimer = Stretched(active.Object(), "TMP_Timer");
    auto& activeCountdown = active.Object().AddComponent<EventIconTimerView>();
    activeCountdown._timerText = &Text(activeTimer, "", 30, Color::White());
    RectTransform& inactive =
        Kit::PlaceFromTop(content.Object(), "GRP_Inactive", {0, IconWidth - 10}, {IconWidth + 20, 50});
    Kit::AddImage(inactive, "UI/Pill", Palette::Pink);
    auto& inactiveCountdown = inactive.Object().AddComponent<EventIconTimerView>();
    inactiveCountdown._timerText = &Text(Stretched(inactive.Object(), "TMP_Timer"), "", 30, Color::White());
    inactive.Object().SetActive(false);
    view._eventIconActiveTimer = &activeCountdown;
    view._eventIconInactiveTimer = &inactiveCountdown;
    view._activeState = &active.Object();
    view._inactiveState = &inactive.Object();
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildIcon() {
    auto icon = Engine::SceneTemplate::Create<RectTransform>("LeaderboardIcon");
    SceneObject& root = icon->Root();
    SetSizes(root, {IconWidth, IconHeight});
    auto& view = root.AddComponent<LeaderboardIconView>();
    FillIcon(root, view);
    // Finds the object that FillIcon has just made. The result is dereferenced unchecked, so both
    // the call order and the name have to hold.
    SceneObject& content = *root.Find("GRP_Content");
    view._iconContent = &content;
    // The clear image gives the button a target graphic the size of the whole content, so the tap
    // area is not tied to the drawn disc and pill.
    Engine::Image& hit = content.AddComponent<Engine::Image>();
    hit.SetColor(Color::Clear());
    view._openPopupButton = &content.AddComponent<Engine::Button>();
    view._openPopupButton->SetTargetGraphic(&hit);
    root.AddComponent<FlyingTokenLeaderboardIconTarget>();

    RectTransform& locked = Stretched(root, "GRP_Locked");
    // The shade has the disc's place and size and takes no raycasts, so it darkens the disc
    // without catching taps itself.
    Kit::AddImage(Kit::PlaceFromTop(locked.Object(), "IMG_Shade", {0, 0}, {IconWidth, IconWidth}), "UI/Circle",
                  Color(0.05f, 0.02f, 0.12f, 0.78f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    RectTransform& lockText = Kit::PlaceFromTop(locked.Object(), "TMP_Locked", {0, 22}, {IconWidth - 10, 100});
    Engine::Label& lockLabel = Kit::AddLabel(lockText, "", 26, Color::White());
    lockLabel.SetWordWrapping(true);
    view._lockedStateText = &lockLabel;
    view._lockedAnimation = &Pulse(locked.Object(), "LockedShake");
    locked.Object().SetActive(false);
    view._lockedState = &locked.Object();
    view._lockedStateAnimation = &Pulse(locked.Object(), "UnlockPulse");

    RectTransform& hand = Kit::PlaceFromTop(root, "GRP_Hand", {50, 80}, {90, 90});
    Kit::AddImage(hand, "UI/Circle", Color::White(), Engine::ImageType::Simple).SetRaycastTarget(false);
    Text(Stretched(hand.Object(), "TMP_Hand"), "\u261D", 60, BandInk);
    Pulse(hand.Object(), "HandPulse").SetPlayAutomatically(true);
    hand.Object().SetActive(false);
    view._handAnimation = &hand.Object();
    // Ten units wider than the disc on each side: it runs from -10 to 150, so its middle is at 70,
    // the same as the disc's.
    RectTransform& highlight = Kit::PlaceFromTop(root, "GRP_Highlight", {0, -10}, {IconWidth + 20, IconWidth + 20});
    Kit::AddImage(highlight, "UI/Ring", Palette::Gold, Engine::ImageType::Simple);
    Pulse(highlight.Object(), "HighlightPulse").SetPlayAutomatically(true);
    view._featureUnlockHighlightButton = &highlight.Object().AddComponent<Engine::Button>();
    highlight.Object().SetActive(false);
    view._featureUnlockHighlight = &highlight.Object();
    Engine::LayoutIntent::Declare(highlight.Object(), Engine::LayoutIntent::LiesOver,
                                  "the unlock highlight rings the icon and takes its taps while it pulses");
    return icon;
}

FlyingTokenLeaderboardIconView& BuildFlyingIcon(SceneObject& parent) {
    RectTransform& rect = Kit::Place(parent, "LeaderboardFlyingIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0, 0}, {IconWidth, IconHeight});
    auto& view = rect.Object().AddComponent<FlyingTokenLeaderboardIconView>();
    FillIcon(rect.Object(), view);
    // The copy shows only while tokens land on it (the target's holders).
    auto& target = rect.Object().AddComponent<Framework::FlyingTokenTargetView>();
    // The target is the disc and not the whole icon, whose middle lies lower because of the pill:
    // 95 from the top against the disc's 70.
    target._target = &rect.Object().Find("GRP_Content/IMG_Disc")->Transform();
    view._tokenTargetView = &target;
    rect.Object().SetActive(false);
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildRewardItem() {
    auto tile = Engine::SceneTemplate::Create<RectTransform>("LeaderboardRewardItem");
    SceneObject& root = tile->Root();
    SetSizes(root, {220, 270});
    Kit::AddImage(root.TransformAs<RectTransform>(), "UI/Panel", Color::FromBytes(0x4B, 0x2C, 0x8A));
    RectTransform& iconRect = Kit::PlaceFromTop(root, "IMG_Icon", {0, 16}, {140, 140});
    Kit::AddImage(iconRect, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(iconRect.Object(), "IMG_Star", {90, 90}), "Icons/Star", BandInk,
                  Engine::ImageType::Simple);
    auto& view = root.AddComponent<LeaderboardRewardItemView>();
    view._itemId = Api::LeaguePoints;
    // The label begins at 158, just below the icon's end at 16 + 140 = 156, and ends at 220 of the
    // tile's 270.
    view._amountLabel = &Text(Kit::PlaceFromTop(root, "TMP_Amount", {0, 158}, {206, 62}), "0", 48, Palette::Gold);
    view._animationStart = &iconRect;
    return tile;
}

// The catalog gets functions that build the templates, not finished templates. The two row
// templates get no address here.
void AddTemplates(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(PopUpAddress, [] { return BuildPopUp(); });
    catalog.Add<Engine::SceneTemplate>(RewardPopUpAddress, [] { return BuildRewardPopUp(); });
    catalog.Add<Engine::SceneTemplate>(IconAddress, [] { return BuildIcon(); });
    catalog.Add<Engine::SceneTemplate>(RewardItemAddress, [] { return BuildRewardItem(); });
}

}  // namespace Tovak::Application::Views::LeagueTemplates
