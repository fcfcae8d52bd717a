/*
 * Composes the popup for a league result as a template, with a LeaderboardRewardPopUpView on its
 * root. Its two variants, a league change and a finished week, lie over each other, and the view's
 * _changeLeagueComponents and _finishLeagueComponents hold the objects of each. Badges and medals
 * are built hidden for all the cases, each stored with its league or its range of places, so that
 * the matching one can be activated. The score, the rewards and the collect button are in neither
 * list and serve both variants.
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
#include "room/views/leagues/LeaderboardRewardPopUpView.h"
#include "room/views/leagues/LeaderboardTitleRewardView.h"
#include "room/views/leagues/LeagueKit.h"

namespace Tovak::Application::Views::LeagueTemplates {

using namespace LeagueKit;

std::shared_ptr<Engine::SceneTemplate> BuildRewardPopUp() {
    constexpr float Width = 940;
    constexpr float Height = 1280;
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("LeaderboardRewardPopUp");
    SceneObject& root = popUp->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    SceneObject& panel = Kit::AddPopUpFrame(root, {.size = {Width, Height},
                                                   .rimBorder = 8,
                                                   .backdrop = Dim,
                                                   .backdropSprite = nullptr,
                                                   .panelName = "Panel"})
                             .panel.Object();
    auto& view = root.AddComponent<LeaderboardRewardPopUpView>();

    RectTransform& band = Kit::PlaceFromTop(panel, "Band", {0, -56}, {Width - 160, 124});
    Kit::AddImage(band, "UI/Button", Palette::Gold);
    // Both titles fill the same part of the band and both start active, so one of the two
    // component lists has to be switched off for either title to be readable.
    RectTransform& changeTitle = Kit::Inset(band.Object(), "TMP_ChangeTitle", 40);
    Text(changeTitle, "LEAGUE UP!", 56, BandInk);
    RectTransform& finishTitle = Kit::Inset(band.Object(), "TMP_FinishTitle", 40);
    Text(finishTitle, "WEEK RESULTS", 56, BandInk);
    view._changeLeagueComponents.emplace_back(&changeTitle.Object());
    view._finishLeagueComponents.emplace_back(&finishTitle.Object());

    // The league's badge, one per league.
    for (const League& league : Leagues) {
        RectTransform& badge = Kit::PlaceFromTop(panel, std::string("IMG_League_") + league.title, {0, 110},
                                                 {300, 300});
        Kit::AddImage(badge, "UI/Circle", league.color, Engine::ImageType::Simple);
        Kit::AddImage(Kit::Centred(badge.Object(), "IMG_Star", {180, 180}), "Icons/Star", Color::White(),
                      Engine::ImageType::Simple);
        badge.Object().SetActive(false);
        // Ties the badge to its league's type, so it can be found by type and not by its position
        // in the list.
        LeaderboardLeagueData data;
        data.Type = league.type;
        data.Graphics.emplace_back(&badge.Object());
        view._graphics.push_back(std::move(data));
    }
    // The place's decoration: a medal for the top three, a ribbon for the rest of the top 50.
    const std::array<std::tuple<int, int, Color>, 4> places{{{1, 1, Palette::Gold},
                                                            {2, 2, Color::FromBytes(0xC8, 0xC8, 0xD4)},
                                                            {3, 3, Color::FromBytes(0xCD, 0x7F, 0x32)},
                                                            {4, 50, Palette::Teal}}};
    // The ranges include both ends and don't overlap, so a place fits one medal at most: place 2
    // fits the second entry, place 27 the fourth, and place 51 none.
    for (const auto& [from, to, color] : places) {
        RectTransform& medal = Kit::PlaceFromTop(panel, "GRP_Place_" + std::to_string(from), {230, 290}, {130, 130});
        Kit::AddImage(medal, "UI/Circle", color, Engine::ImageType::Simple);
        auto& place = medal.Object().AddComponent<LeaderboardPlaceRewardView>();
        place._placeMin = from;
        place._placeMax = to;
        // Dark ink for the three metal colours and white for the teal one, whose from is 4. The
        // number itself is left empty here.
        place._placeText = &Text(Stretched(medal.Object(), "TMP_Place"), "", 44, from <= 3 ? BandInk : Color::White());
        medal.Object().SetActive(false);
        view._placeRewardViews.emplace_back(&place);
    }
    RectTransform& changeLine = Kit::PlaceFromTop(panel, "TMP_ChangeLeague", {0, 440}, {Width - 80, 90});
    view._changeLeagueText = &Text(changeLine, "", 46, Palette::Gold);
    // The label is kept for its text, the object for showing and hiding it along with its title.
    // This line and the complete line below share the place at 440.
    view._changeLeagueComponents.emplace_back(&changeLine.Object());
    RectTransform& completeLine = Kit::PlaceFromTop(panel, "TMP_Complete", {0, 440}, {Width - 80, 90});
    view._completeText = &Text(completeLine, "", 42, Palette::Gold);
    view._finishLeagueComponents.emplace_back(&completeLine.Object());
    RectTransform& score = Kit::PlaceFromTop(panel, "GRP_Score", {0, 540}, {600, 70});
    Text(FromTopLeft(score.Object(), "TMP_ScoreCaption", {0, 0}, {330, 70}), "FINAL SCORE", 40, Palette::Soft,
         Engine::TextAlignment::Right);
    view._scoreText = &Text(FromTopLeft(score.Object(), "TMP_Score", {350, 0}, {250, 70}), "", 48, Color::White(),
                            Engine::TextAlignment::Left);

    // The cosmetics that come with a new league.
    LeaderboardTitleRewardView& unlockables = AddCosmetics(panel, {0, 640}, Width - 80);
    // Hidden until there is something to unlock. The offsets are fixed, so hiding it leaves a gap
    // above the rewards at 780 and moves nothing up.
    unlockables.Object().SetActive(false);
    view._unlockContentPanel = &unlockables;

    view._rewardView = &AddRewardRow(panel, "RewardView", {0, 780}, {Width - 60, 120}, 110);
    // Starts at 1280 - 220 = 1060 and ends at 1190, which leaves 90 to the panel's bottom.
    RectTransform& collect = Kit::PlaceFromTop(panel, "BTN_Collect", {0, Height - 220}, {480, 130});
    view._confirmButton = &AddButton(collect, "COLLECT", Palette::Green, 54);
    // Nothing of this image is seen, but it gives the button a graphic that fills the panel, so a
    // press on any free spot can count.
    Engine::Image& clear = Kit::Fill(panel, "BTN_SpeedUp", Color::Clear());
    SceneObject& speedUp = clear.Object();
    // Created late, it would lie over the whole panel and take the collect button's presses; as
    // the first sibling it lies behind the other parts.
    speedUp.SetAsFirstSibling();
    view._buttonSpeedUp = &speedUp.AddComponent<Engine::Button>();
    view._buttonSpeedUp->SetTargetGraphic(&clear);
    // Starts off, so presses on the bare panel do nothing until it is activated.
    speedUp.SetActive(false);
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Rim"));
    return popUp;
}


}  // namespace Tovak::Application::Views::LeagueTemplates
