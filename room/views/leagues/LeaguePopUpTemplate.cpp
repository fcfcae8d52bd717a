/*
 * Composes the league popup as a scene template. BuildPopUp lays out one panel from top to bottom
 * and stores the parts that change at run time in the fields of a LeaderboardPopUpView on the
 * root. AddCarousel and AddInfoPanel add to the same panel and view, so both must exist before
 * they are called. Many parts that belong to one state start inactive, and texts known only at run
 * time start empty. Most positions count down from the panel's top edge and sideways from its
 * centre, and later siblings lie over earlier ones.
 */
#include "room/views/leagues/LeagueTemplates.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "room/views/leagues/LeaderboardInfoPopupController.h"
#include "room/views/leagues/LeaderboardListView.h"
#include "room/views/leagues/LeaderboardPopUpView.h"
#include "room/views/leagues/LeagueKit.h"

namespace Tovak::Application::Views::LeagueTemplates {
namespace {

using namespace LeagueKit;

constexpr float PanelWidth = 1000;
constexpr float PanelHeight = 1700;
// Measured down from the panel's top: the list runs from 700 to 700 + 640 = 1340, and the player's
// row starts 16 lower, at 1356. The parts above the list have fixed offsets (the cosmetics start
// at 596), so a smaller ListTop means moving them too.
constexpr float ListTop = 700;
constexpr float ListHeight = 640;
// The 60 is the sum of the two paddings below, 20 + 40, which leaves exactly RowWidth for a row.
// Change the three together.
constexpr float ListWidth = RowWidth + 60;
// The rows' margins in the list; the right one, the wider, holds the marker.
constexpr int ListLeftPadding = 20;
constexpr int ListRightPadding = 40;

// The carousel of the seven league tiles, one shown at a time, with the buttons to the leagues beside it.
void AddCarousel(SceneObject& panel, LeaderboardPopUpView& view) {
    // The pages all stretch over this one area, 700 wide, so two active pages would cover each
    // other. The arrows stand outside it: centred 430 from the middle and 100 wide, they begin at
    // 380, past the area's edge at 350.
    RectTransform& pager = Kit::PlaceFromTop(panel, "GRP_Leagues", {0, 96}, {700, 300});
    for (const League& league : Leagues) {
        RectTransform& page = Stretched(pager.Object(), std::string("Tile_") + league.title);
        auto& tile = page.Object().AddComponent<LeaderboardTitleItemView>();
        tile._type = league.type;
        RectTransform& card = Kit::PlaceFromTop(page.Object(), "IMG_Card", {0, 10}, {640, 280});
        Kit::AddImage(card, "UI/Panel", league.color);
        Text(Kit::PlaceFromTop(card.Object(), "TMP_Title", {0, 18}, {600, 90}), std::string(league.title) + " LEAGUE",
             56, BandInk);
        Text(Kit::PlaceFromTop(card.Object(), "TMP_RewardCaption", {0, 110}, {600, 50}), "LEAGUE REWARD", 32, BandInk);
        tile._rewards = &AddRewardRow(card.Object(), "GRP_Rewards", {0, 170}, {600, 80}, 80, OnLightTile);
        // Lies over the reward row: it spans 160 to 260 down the card and the row 170 to 250. The
        // finished banner takes the very same place, so the two are alternatives.
        RectTransform& claimed = Kit::PlaceFromTop(card.Object(), "GRP_Claimed", {0, 160}, {600, 100});
        Kit::AddImage(claimed, "UI/Button", Palette::Green);
        Text(Kit::Inset(claimed.Object(), "TMP_Claimed", 20), "REACHED", 48, Color::White());
        claimed.Object().SetActive(false);
        tile._rewardClaimedState = &claimed.Object();
        RectTransform& finished = Kit::PlaceFromTop(card.Object(), "GRP_Finished", {0, 160}, {600, 100});
        Kit::AddImage(finished, "UI/Button", Color(0, 0, 0, 0.45f));
        Text(Kit::Inset(finished.Object(), "TMP_Finished", 20), "WEEK OVER", 48, Color::White());
        finished.Object().SetActive(false);
        tile._eventFinished = &finished.Object();
        // All seven pages start hidden, so the carousel is blank until one is activated.
        page.Object().SetActive(false);
        // Pushed in the order of Leagues, tin first and baller last, so an index into one fits the
        // other.
        view._leagueTitleItemViews.emplace_back(&tile);
    }
    view._prevLeagueButton = &IconButton(panel, "BTN_PrevLeague", {-430, 196}, 100, "Icons/Back", Palette::Purple);
    view._nextLeagueButton = &IconButton(panel, "BTN_NextLeague", {430, 196}, 100, "Icons/Forward", Palette::Purple);
}

// Adds the panel that explains the leagues, centred in the popup and inactive until opened. It has
// its own animator, apart from the popup's, so it can open and close while the popup stays up.
void AddInfoPanel(SceneObject& panel, LeaderboardPopUpView& view) {
    RectTransform& info = Kit::Centred(panel, "GRP_Info", {900, 1000});
    Kit::AddImage(info, "UI/Panel", Palette::Background);
    Text(Kit::PlaceFromTop(info.Object(), "TMP_InfoTitle", {0, 40}, {800, 90}), "HOW LEAGUES WORK", 58, Palette::Gold);
    const char* lines[] = {"Play rounds to earn league points.", "Climb the board of your league all week.",
                           "The best move up to the next league.", "Every place earns its reward when the week ends."};
    // The four lines start at 170, 320, 470 and 620, and the last ends at 770, above the button at
    // 820. A fifth would reach 920 and run into the button, so adding one means moving the button
    // down.
    float top = 170;
    for (const char* line : lines) {
        Engine::Label& label = Kit::AddLabel(Kit::PlaceFromTop(info.Object(), "TMP_Line", {0, top}, {780, 150}), line,
                                             44, Color::White(), Engine::FontStyle::Normal);
        label.SetWordWrapping(true);
        top += 150;
    }
    view._infoPopupCloseButton = &AddButton(Kit::PlaceFromTop(info.Object(), "BTN_InfoClose", {0, 820}, {420, 130}),
                                            "GOT IT", Palette::Green, 50);
    // The popup's view and the panel's controller share this one animator. It has to be added
    // before the two GetComponent calls that look it up.
    info.Object().AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    auto& controller = info.Object().AddComponent<LeaderboardInfoPopupController>();
    controller._infoPopupAnimator = info.Object().GetComponent<Engine::Animator>();
    view._infoPopupAnimator = info.Object().GetComponent<Engine::Animator>();
    // A child of the info panel, so it can show only while that panel is active.
    view._popupInfoTitleHint = &Hint(info.Object(), "GRP_InfoTitleHint", {0, -120}, {700, 110}, "NEW: LEAGUES!");
    info.Object().SetActive(false);
}


}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildPopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("LeaderboardPopUp");
    SceneObject& root = popUp->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    // Anchors in the parent's opposite corners with a zero size delta make the root exactly as
    // large as its parent, whatever the screen's shape; only the panel inside has a fixed size.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    SceneObject& panel = Kit::AddPopUpFrame(root, {.size = {PanelWidth, PanelHeight},
                                                   .rimBorder = 8,
                                                   .backdrop = Dim,
                                                   .backdropSprite = nullptr,
                                                   .panelName = "Panel"})
                             .panel.Object();
    auto& view = root.AddComponent<LeaderboardPopUpView>();

    // The negative offset lifts the band over the panel's top edge: of its 124, 56 stand above the
    // edge and 68 below.
    RectTransform& band = Kit::PlaceFromTop(panel, "Band", {0, -56}, {PanelWidth - 200, 124});
    Kit::AddImage(band, "UI/Button", Palette::Gold);
    Text(Kit::Inset(band.Object(), "TMP_Title", 50), "LEAGUES", 60, BandInk);
    // The centre is at 1000 / 2 - 24 = 476, so the button, 96 wide, runs from 428 to 524 and
    // overhangs the panel's side by 24. The info button mirrors it on the left.
    view._closeButton = &IconButton(panel, "BTN_Close", {PanelWidth / 2 - 24, -44}, 96, "Icons/Close", Palette::Pink);
    view._infoPopupOpenButton = &IconButton(panel, "BTN_Info", {-PanelWidth / 2 + 24, -44}, 96, "Icons/Info",
                                            Palette::Blue);
    AddCarousel(panel, view);

    // The week's countdown, or the rewarding phase's.
    RectTransform& active = Kit::PlaceFromTop(panel, "GRP_Active", {0, 410}, {800, 70});
    // The caption is right-aligned up to 420 and the time left-aligned from 440, so the gap
    // between them stays 20 however long the time gets.
    Text(FromTopLeft(active.Object(), "TMP_EndsIn", {0, 0}, {420, 70}), "WEEK ENDS IN", 40, Palette::Soft,
         Engine::TextAlignment::Right);
    view._timerText =
        &Text(FromTopLeft(active.Object(), "TMP_Timer", {440, 0}, {360, 70}), "", 46, Palette::Gold,
              Engine::TextAlignment::Left);
    // Both countdown groups occupy the same place, so each goes into a list of its own, which lets
    // one be switched off as the other is switched on.
    view._activeStateObjects.emplace_back(&active.Object());
    RectTransform& inactive = Kit::PlaceFromTop(panel, "GRP_Inactive", {0, 410}, {800, 70});
    Text(FromTopLeft(inactive.Object(), "TMP_RewardsIn", {0, 0}, {420, 70}), "REWARDS IN", 40, Palette::Soft,
         Engine::TextAlignment::Right);
    view._inactiveTimerText = &Text(FromTopLeft(inactive.Object(), "TMP_InactiveTimer", {440, 0}, {360, 70}), "", 46,
                                    Palette::Gold, Engine::TextAlignment::Left);
    view._inactiveStateObjects.emplace_back(&inactive.Object());

    // The progress bar.
    RectTransform& barRoot = Kit::PlaceFromTop(panel, "GRP_Progress", {0, 490}, {860, 90});
    // The bar has three faces stretched over the same root: a slider with its fill, a solid pink
    // bar, and a faint bar for the score needed to enter. Just the normal one starts active.
    auto& bar = barRoot.Object().AddComponent<LeaderboardProgressBar>();
    RectTransform& normal = Stretched(barRoot.Object(), "GRP_Normal");
    Kit::AddImage(normal, "UI/Button", Color(0, 0, 0, 0.35f));
    RectTransform& fillArea = Kit::Inset(normal.Object(), "GRP_FillArea", 0);
    RectTransform& fill = Stretched(fillArea.Object(), "IMG_Fill");
    Kit::AddImage(fill, "UI/Button", Palette::Green).SetRaycastTarget(false);
    auto& slider = normal.Object().AddComponent<Engine::Slider>();
    slider.SetFillRect(&fill);
    // The slider only displays progress, so the player must not be able to drag it; the fill takes
    // no presses either.
    slider.SetInteractable(false);
    bar._progressBarSlider = &slider;
    bar._progressText = &Text(Stretched(normal.Object(), "TMP_Progress"), "", 44, Color::White());
    bar._normalState = &normal.Object();
    RectTransform& last = Stretched(barRoot.Object(), "GRP_Last");
    Kit::AddImage(last, "UI/Button", Palette::Pink);
    bar._progressTextOnLast = &Text(Stretched(last.Object(), "TMP_ProgressOnLast"), "", 44, Color::White());
    last.Object().SetActive(false);
    bar._lastState = &last.Object();
    RectTransform& future = Stretched(barRoot.Object(), "GRP_Future");
    Kit::AddImage(future, "UI/Button", Color(1, 1, 1, 0.12f));
    bar._startScoreText = &Text(Stretched(future.Object(), "TMP_StartScore"), "", 44, Palette::Soft);
    future.Object().SetActive(false);
    bar._futureState = &future.Object();
    // The {0} is the slot for the score: 500 would read as 500 points to enter.
    bar._startScoreTextFormat = "{0} points to enter";
    view._progressBar = &bar;
    // The pulse scales the bar's root, so it looks the same whichever of the three faces is
    // showing.
    view._rewardHintProgressAnimation = &Pulse(barRoot.Object(), "ProgressPulse");

    // The cosmetics the league before this one unlocks.
    view._unlockableRewards = &AddCosmetics(panel, {0, 596}, 860);

    // The list, its slots, the marker at its side and what shows when it is empty or loading.
    RectTransform& listRect = Kit::PlaceFromTop(panel, "GRP_List", {0, ListTop}, {ListWidth, ListHeight});
    Kit::AddImage(listRect, "UI/Panel", Color(0, 0, 0, 0.25f));
    // Cuts the rows off at the list's edges; without it, rows scrolled halfway out would be drawn
    // over the cosmetics above and the player's row below.
    listRect.Object().AddComponent<Engine::RectMask2D>();
    RectTransform& content = listRect.Object().CreateChild<RectTransform>("Content");
    // Spans the list's width and hangs from its top edge, with the pivot at the top as well, so
    // extra height grows downward and the first row keeps its place.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, ListHeight});
    auto& scroll = listRect.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // An empty rect of a row's size, given to the list as its item prefab. It stays inactive
    // because it is a pattern and not a row to be seen.
    RectTransform& slot = listRect.Object().CreateChild<RectTransform>("Slot");
    slot.SetSizeDelta({RowWidth, RowHeight});
    slot.Object().SetActive(false);
    Framework::ListParams params;
    params.itemPrefab = &slot;
    params.padding = {ListLeftPadding, ListRightPadding, 12, 12};  // the right gutter holds the marker
    params.spacing = 10;
    // The same height as the slot's, so with the spacing each row starts RowHeight + 10 below the
    // one before.
    params.defaultItemSize = RowHeight;
    params.recycleBinCapacity = 3;
    // The params are handed over as the component is created, so they must be complete, prefab
    // included, by this line.
    view._list = &listRect.Object().AddComponent<LeaderboardListView>(params);
    view._list->_slot = &slot;
    RectTransform& empty = Kit::Centred(listRect.Object(), "GRP_NoOne", {820, 200});
    Engine::Label& emptyLabel = Kit::AddLabel(empty, "Nobody has scored in this league yet", 46, Palette::Soft,
                                              Engine::FontStyle::Normal);
    emptyLabel.SetWordWrapping(true);
    empty.Object().SetActive(false);
    view._noOneInLeageuState = &empty.Object();
    // Centred on the same spot as the empty message and added after it, so it would cover that
    // message if both were active.
    RectTransform& loading = Kit::Centred(listRect.Object(), "GRP_Loading", {400, 120});
    Kit::AddImage(loading, "UI/Button", Palette::Purple);
    Text(Kit::Inset(loading.Object(), "TMP_Loading", 20), "LOADING...", 44, Color::White());
    loading.Object().SetActive(false);
    view._loading = &loading.Object();

    // The marker runs inside the list's panel, in the gutter right of the rows.
    RectTransform& markerRange =
        Kit::PlaceFromTop(panel, "GRP_MarkerRange", {ListWidth / 2 - 16, ListTop}, {24, ListHeight});
    // The range is 24 wide and centred 16 inside the list's right edge, so the marker takes up 4
    // to 28 from that edge, within the 40 that ListRightPadding keeps free of rows.
    RectTransform& marker = Kit::Centred(markerRange.Object(), "IMG_Marker", {24, 60});
    Kit::AddImage(marker, "UI/Pill", PlayerRowColor);
    auto& stack = marker.Object().AddComponent<ScrollBarStackItem>();
    // Heights below the range's top edge, where its local origin is.
    stack._minValue = -ListHeight + 30;
    // The marker is 60 high, so 30 at both ends keeps the whole of it in the range: its centre
    // travels from -30 down to -640 + 30 = -610.
    stack._maxValue = -30;
    // Reads the list back from the view, so the list has to be made before the marker.
    stack._scrollbar = view._list.Get();
    view._stackItem = &stack;

    // The player's own row, pinned under the list in line with the rows above it, ringed in gold.
    RectTransform& pinned = Kit::PlaceFromTop(
        panel, "GRP_CurrentUser", {(ListLeftPadding - ListRightPadding) / 2.0f, ListTop + ListHeight + 16},
        {RowWidth, RowHeight});
    // The row's x offset is half the difference of the paddings, (20 - 40) / 2 = -10: the wider
    // right margin pushes the list's rows 10 left of centre, and this one has to follow them.
    view._currentUserItem = &FillPlaceRow(pinned.Object(), PlayerRowColor);
    // The ring covers the whole row, so it must let presses through to what lies under it.
    Kit::AddImage(Stretched(pinned.Object(), "IMG_Highlight"), "UI/Frame", Palette::Gold)
        .SetRaycastTarget(false);
    pinned.Object().SetActive(false);

    RectTransform& confirm = Kit::PlaceFromTop(panel, "BTN_Confirm", {0, PanelHeight - 160}, {520, 130});
    view._confirmButton = &AddButton(confirm, "PLAY NOW", Palette::Green, 54);
    // AddButton returns just the button, so its label is found by name; TMP_Label here must match
    // the name AddButton gives it.
    view._confirmButtonText = confirm.Object().Find("TMP_Label")->GetComponent<Engine::Label>();

    // The tutorial's hand and hints.
    RectTransform& hand = Kit::PlaceFromTop(panel, "GRP_TutorialHand", {360, ListTop + ListHeight + 60}, {120, 120});
    Kit::AddImage(hand, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Text(Stretched(hand.Object(), "TMP_Hand"), "\u261D", 80, BandInk);
    // Starts by itself, while the bar's pulse is handed to the view and not set to play here.
    Pulse(hand.Object(), "HandPulse").SetPlayAutomatically(true);
    hand.Object().SetActive(false);
    view._tutorialHand = &hand.Object();
    view._noPointsHint = &Hint(panel, "GRP_NoPointsHint", {0, ListTop + 200}, {780, 200},
                               "Play a round to earn your first league points!");
    // Hint returns the bubble, so its label comes back through this pointer, to have its text
    // filled in later. The bubble has the same place and size as the no-points hint.
    Engine::Label* pointsText = nullptr;
    view._hasPointsHint = &Hint(panel, "GRP_HasPointsHint", {0, ListTop + 200}, {780, 200}, "", &pointsText);
    view._hasPointsHintText = pointsText;
    // The hints end at ListTop + 400, so the button starts 20 below them. It is their sibling and
    // not their child, which lets it go with either hint but means it must be shown and hidden
    // separately.
    RectTransform& next = Kit::PlaceFromTop(panel, "BTN_PointsHint", {0, ListTop + 420}, {300, 110});
    view._pointsHintButton = &AddButton(next, "NEXT", Palette::Green, 46);
    next.Object().SetActive(false);
    Engine::Label* rewardText = nullptr;
    SceneObject& rewardHint = Hint(panel, "GRP_RewardHint", {0, 300}, {800, 180}, "", &rewardText);
    view._rewardHint = &rewardHint;
    view._rewardHintText = rewardText;
    // This button is a child of its hint, so the two appear and vanish together. At 190 down it
    // clears the hint's height of 180 by 10.
    view._rewardHintButton = &AddButton(Kit::PlaceFromTop(rewardHint, "BTN_RewardHint", {0, 190}, {260, 100}), "OK",
                                        Palette::Green, 44);

    // Added as the panel's last child, so that it opens over everything else on the panel.
    AddInfoPanel(panel, view);
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Rim"));
    return popUp;
}


}  // namespace Tovak::Application::Views::LeagueTemplates
