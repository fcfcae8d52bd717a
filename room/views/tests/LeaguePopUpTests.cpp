/*
 * Opens the league pop-up on boards built in the test and checks what it lists, pins, fetches,
 * caches and logs. Open fills the view with one league's board and shows it; the next and previous
 * buttons then ask the faked service for other leagues, whose replies are prepared beforehand.
 * Pictures arrive when the test finishes them and time passes when it waits, so loading states can
 * be held still and looked at. List entries include spacers, so an entry's index and a player's
 * place are different numbers. Further tests cover the reuse of pooled rows and the contrast of
 * the reward amounts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/Subject.h"
#include "room/views/leagues/LeaderboardPopUpView.h"
#include "room/views/tests/LeagueViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using Views::LeaderboardPopUpView;
namespace LeagueTemplates = Views::LeagueTemplates;

class LeaguePopUpTest : public ::testing::Test, public LeagueViewsFixture {
protected:
    // The default lets a test construct the fixture without arguments, while a derived fixture can
    // pass false to start with the week over.
    explicit LeaguePopUpTest(bool weekRunning = true) : LeagueViewsFixture(weekRunning) {}

    // Opened as the overlay opens it: filled with the player's league, then shown.
    LeaderboardPopUpView& Open(const Board& board) {
        // The steps depend on their order: the data is set before the opening, the frames let the
        // rows be drawn and ask for their pictures, and only then can FinishAll answer those
        // requests. The half second at the end leaves time for motion to settle.
        view = &Instantiate<LeaderboardPopUpView>(LeagueTemplates::BuildPopUp());
        view->SetData(board.board, true, false);
        // The lambda reads the member when it is called, so it acts on the view the fixture points
        // at then.
        view->SetDoOnClose([this] { view->ClearCache(); });
        view->Open();
        f.driver.StepFrames(3);
        pictures->FinishAll();
        Wait(0.5);
        return *view;
    }
    // The list as text: places, the player's marked "*", a spacer "-".
    std::string Entries() const {
        std::string text;
        // A spacer is recognised before the item is looked at, as the item is read for real
        // entries alone. Places 1, 2, 3, 7 and 8 with the player at 7 give "1 2 3 - 7* 8 -".
        for (const Views::LeaderboardEntry& entry : view->_list->Entries()) {
            if (!text.empty()) {
                text += " ";
            }
            text += entry.IsSpacer() ? "-" : std::to_string(entry.item->place()) + (entry.item->is_current_user() ? "*" : "");
        }
        return text;
    }
    // Takes the parents into account, so an object switched on under a hidden panel counts as not
    // shown.
    bool Shown(const Engine::Ref<Engine::SceneObject>& object) const { return object->ActiveInHierarchy(); }
    Views::LeaderboardTitleItemView& Tile(Api::LeaderboardLeagueType league) const {
        // Tiles are stored from index 0 and leagues are numbered from 1. A league of 0 would wrap
        // to a huge index, which at() answers with an exception instead of a read outside the
        // list.
        return *view->_leagueTitleItemViews.at(static_cast<std::size_t>(league) - 1);
    }
    static Board Gold() {
        // The player's 2000 lies between the league's bounds of 1000 and 3000, which gives the
        // progress bar and the hint their numbers. Place 11 is left out, so the list needs a
        // spacer before the player at 12.
        Board board(Api::league_gold, 1000, 3000);
        for (int place = 1; place <= 10; ++place) {
            board.Add(place, 9000 - place * 300, "Player " + std::to_string(place));
        }
        board.Add(12, 2000, "Guest 1", true).Add(13, 1900, "Rosie").Add(14, 1800, "<b>Gus</b>");
        return board;
    }

    AppLogCapture log;
    LeaderboardPopUpView* view = nullptr;
};

TEST_F(LeaguePopUpTest, PlacesAreListedInOrderWithSpacersWherePlacesSkipAndAtTheEndFromFivePlayers) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> places;
        std::string entries;
        int playerIndex;
    };
    // The first case is given out of order, so the list must sort it. Its player index is 4, not
    // 3, because the spacer before place 7 takes an index too. Four players get no spacer at the
    // end, five do, and -1 stands for a player who is not listed.
    const Case cases[] = {
        {"a gap and five players", {{8, false}, {2, false}, {7, true}, {1, false}, {3, false}}, "1 2 3 - 7* 8 -", 4},
        {"four in a row", {{1, false}, {2, false}, {3, false}, {4, false}}, "1 2 3 4", -1},
        {"a tie: the player first", {{1, false}, {2, false}, {2, true}, {3, false}}, "1 2* 2 3", 1},
        {"nobody", {}, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(Api::league_silver, 700, 1500);
        for (const auto& [place, isPlayer] : c.places) {
            board.Add(place, 1000 - place, "P" + std::to_string(place), isPlayer);
        }
        Open(board);
        // SetData has already supplied the league the carousel starts on, so a request here would
        // fetch the same board again.
        EXPECT_TRUE(service->calls.empty()) << "the carousel's start fetches nothing";
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(view->PlayerEntryIndex(), c.playerIndex);
        EXPECT_EQ(view->_stackItem->TargetIndex(), c.playerIndex) << "the marker follows the player's entry";
        EXPECT_EQ(view->_currentUserItem->Object().ActiveSelf(), c.playerIndex >= 0);
        EXPECT_EQ(Shown(view->_noOneInLeageuState), c.places.empty());
        if (c.playerIndex >= 0) {
            EXPECT_EQ(view->_currentUserItem->_place->Text(), c.entries == "1 2 3 - 7* 8 -" ? "7" : "2");
            // The spacer at index 3 exists in the gap case alone; the second half of the condition
            // lets the tie case pass.
            EXPECT_TRUE(view->_list->IsSpacerVisible(3) || c.entries != "1 2 3 - 7* 8 -");
        }
        if (std::string(c.name) == "a gap and five players") {
            Shoot("league-spacers-and-pinned-row");
        }
        if (c.places.empty()) {
            EXPECT_EQ(view->_list->VisibleItemsCount(), 0);
            Shoot("league-empty");
        }
        // The view goes before the next case opens its own, and the step lets the destruction take
        // effect.
        view->Object().Destroy();
        f.driver.Step();
    }
}

// The pinned row is the player's row as the list draws it: in line with the rows above, with the board's
// picture of the player, or, while they have saved none, the game's own picture of them or the no-picture
// face.
TEST_F(LeaguePopUpTest, ThePinnedRowLinesUpWithTheListsRowsAndShowsThePlayersPicture) {
    struct Case {
        const char* name;
        std::string boardPicture;
        std::shared_ptr<Engine::Sprite> ownPicture;
        std::string shown;
    };
    // The first case has both pictures and must prefer the board's, which arrives here as
    // Icons/Smile. The other two remove one source at a time, down to the no-picture face.
    const Case cases[] = {
        {"the board's picture", "https://pictures/me.png", Engine::DrawnSprites::Find("Icons/Heart"),
         "Icons/Smile"},
        {"none saved: the game's own", "", Engine::DrawnSprites::Find("Icons/Heart"), "Icons/Heart"},
        {"none at all: the no-picture face", "", nullptr, "Leagues/NoPicture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Open, because the rows choose their picture while they are being filled.
        player->profileImage = c.ownPicture;
        Board board(Api::league_gold, 1000, 3000);
        for (int place = 1; place <= 10; ++place) {
            board.Add(place, 9000 - place * 300, "P" + std::to_string(place));
        }
        board.Add(12, 2000, "Guest 1", true).Add(13, 1900, "Rosie").Add(14, 1800, "Gus");
        // Item 10 is the player's: the loop above fills 0 to 9, and the player is added next.
        board.board.mutable_items(10)->set_profile_image(c.boardPicture);
        Open(board);
        Views::LeaderboardPlaceItemView& pinned = *view->_currentUserItem;
        const bool shown = pinned._avatar->Object().ActiveSelf();
        EXPECT_EQ(shown ? pinned._avatar->GetIcon()->Name() : "", c.shown);
        EXPECT_FALSE(pinned._loading->ActiveSelf());
        // With no saved address the row must settle on a picture of its own accord; a request for
        // an empty address would show up among the handles.
        for (const auto& handle : pictures->handles) {
            EXPECT_FALSE(handle->Uri().empty()) << "no picture is asked for an empty address";
        }
        // The player is at entry 11, after ten places and a spacer, and may have no row until
        // scrolled to. The step draws the row, and FinishAll then completes the picture it may
        // have asked for.
        view->_list->ScrollTo(view->PlayerEntryIndex(), 0.5f, 0.5f);
        f.driver.Step();
        pictures->FinishAll();
        const Views::LeaderboardPlaceItemView* listed = view->_list->RowIfVisible(view->PlayerEntryIndex());
        ASSERT_NE(listed, nullptr);
        // Corner 0 is on the left side of the rectangle. World coordinates make the pinned row and
        // the listed row comparable although they have different parents.
        const auto left = [](const Engine::Ref<Engine::Label>& label) {
            return label->Object().GetComponent<Engine::RectTransform>()->WorldCorners()[0].x;
        };
        EXPECT_NEAR(left(pinned._name), left(listed->_name), 0.5f);
        EXPECT_NEAR(left(pinned._score), left(listed->_score), 0.5f);
        EXPECT_EQ(listed->_avatar->Object().ActiveSelf() ? listed->_avatar->GetIcon()->Name() : "", c.shown)
            << "the list's row of the player shows the same picture";
        if (c.boardPicture.empty() && c.ownPicture != nullptr) {
            Shoot("league-pinned-row-own-picture");
        }
        view->Object().Destroy();
        f.driver.Step();
    }
}

TEST_F(LeaguePopUpTest, TheOpeningLeagueTeachesThePlayersLeagueAndOthersAreFetchedOnceAndKept) {
    Board diamond(Api::league_diamond, 3000, 6000);
    diamond.Add(1, 9800, "Dora").Add(2, 9100, "Enzo").Add(3, 7000, "Fay");
    // Prepared before the opening, so the fetch started by the next button finds its answer at
    // once.
    service->replies[Api::league_diamond] = Rx::Observable<>::Return(diamond.Response());
    Open(Gold());
    EXPECT_THAT(log.Analytics(), ElementsAre("league_popup_open, [[placement: 12]]"));
    EXPECT_EQ(view->ActiveLeagueForCurrentUser(), Api::league_gold);
    // The gap at place 11 and the end of a list of 13 players each bring a spacer.
    EXPECT_EQ(Entries(), "1 2 3 4 5 6 7 8 9 10 - 12* 13 14 -");
    EXPECT_EQ(view->_progressBar->_progressText->Text(), "2,000 / 3,000");
    EXPECT_TRUE(Shown(view->_progressBar->_normalState));
    // The league's upper bound of 3000 less the player's 2000.
    EXPECT_EQ(view->_rewardHintText->Text(), "Score 1000 more points to reach the Diamond League");
    EXPECT_TRUE(Tile(Api::league_gold)._rewards->Object().ActiveSelf()) << "the shown league's reward";
    // On the first fill the tiles below the player's league are not yet marked; the check after
    // the move to Diamond finds Silver marked as claimed.
    EXPECT_FALSE(Tile(Api::league_silver)._rewardClaimedState->ActiveSelf()) << "not claimed on the first fill";
    EXPECT_EQ(view->_confirmButtonText->Text(), "PLAY NOW");
    EXPECT_EQ(view->_timerText->Text(), "2d 12h");

    view->NextButtonClick();
    f.driver.Step();
    pictures->FinishAll();
    Wait(0.5);
    EXPECT_THAT(service->calls, ElementsAre("GetLeaderboard(diamond)"));
    EXPECT_EQ(view->CurrentLeagueView(), Api::league_diamond);
    // The event reports the player's placement, and the Diamond board has no entry for the player,
    // so nothing is added.
    EXPECT_THAT(log.Analytics(), ElementsAre("league_popup_open, [[placement: 12]]")) << "the player is not listed";
    EXPECT_FALSE(view->_currentUserItem->Object().ActiveSelf());
    EXPECT_TRUE(Shown(view->_progressBar->_futureState));
    EXPECT_EQ(view->_progressBar->_startScoreText->Text(), "3,000 points to enter");
    EXPECT_EQ(view->_rewardHintText->Text(), "Score 6000 more points to reach the Master League");
    EXPECT_TRUE(Tile(Api::league_silver)._rewardClaimedState->ActiveSelf()) << "below the player's league";
    EXPECT_FALSE(Tile(Api::league_gold)._rewardClaimedState->ActiveSelf());
    Shoot("league-above-the-players");

    view->PrevButtonClick();
    EXPECT_THAT(service->calls, ElementsAre("GetLeaderboard(diamond)")) << "Gold comes from the cache";
    // Going back logs the placement again even though the board comes from the cache: the event
    // belongs to showing a league, not to fetching it.
    EXPECT_THAT(log.Analytics(),
                ElementsAre("league_popup_open, [[placement: 12]]", "league_popup_open, [[placement: 12]]"));
    // Gold, kept from the opening, and Diamond, kept from the fetch.
    EXPECT_EQ(view->CachedCount(), 2u);
}

TEST_F(LeaguePopUpTest, TheTopLeagueHasNoNextAndItsHintNamesNoLeague) {
    Board baller(Api::league_baller, 12000, 30000);
    // The player's 20000 out of 30000 leaves the 10000 named in the hint. With no league above,
    // the sentence has no name to put in.
    baller.Add(1, 20000, "Zed", true);
    Open(baller);
    EXPECT_FALSE(view->_nextLeagueButton->Interactable());
    EXPECT_TRUE(view->_prevLeagueButton->Interactable());
    EXPECT_EQ(view->_rewardHintText->Text(), "Score 10000 more points to reach the League");
    EXPECT_TRUE(Shown(view->_progressBar->_lastState));
    EXPECT_EQ(view->_progressBar->_progressTextOnLast->Text(), "20,000");
}

TEST_F(LeaguePopUpTest, AFailedFetchStaysOnTheLeagueShownAndALateAnswerAfterTheCloseIsDropped) {
    // The failure is delivered as soon as the view subscribes, so the checks after the click need
    // no frame in between. The view must stay on Gold and also put its loading sign away.
    service->replies[Api::league_diamond] = Rx::Observable<>::Throw<std::shared_ptr<Api::LeaderboardResponse>>(
        std::runtime_error("offline"));
    Open(Gold());
    view->NextButtonClick();
    EXPECT_EQ(view->CurrentLeagueView(), Api::league_gold);
    EXPECT_FALSE(view->_loading->ActiveSelf());

    Rx::Subject<std::shared_ptr<Api::LeaderboardResponse>> late;
    service->replies[Api::league_silver] = late;
    // This fetch stays open, so the loading sign is still on when the view is destroyed.
    view->PrevButtonClick();
    EXPECT_TRUE(view->_loading->ActiveSelf());
    view->Object().Destroy();
    f.driver.Step();
    // The answer comes when the view is gone. Nothing is expected explicitly; the test passes if
    // the answer does not reach into the destroyed view.
    late.EmitAndComplete(Board(Api::league_silver, 700, 1500).Response());
}

TEST_F(LeaguePopUpTest, TheTutorialOpensTheInfoPanelAtOnceAndTheHandComesSixSecondsAfterItCloses) {
    service->isNeedToShowTutorial = true;
    Open(Gold());
    // The tutorial is reported as shown when the panel opens, without waiting for the player to
    // close it.
    EXPECT_THAT(service->calls, ElementsAre("SetTutorialShowed"));
    Engine::Animator& info = *view->_infoPopupAnimator;
    EXPECT_TRUE(info.Object().ActiveSelf());
    EXPECT_EQ(info.GetInteger("state"), 1);
    Shoot("league-info-panel");

    view->_infoPopupCloseButton->OnClick().Raise();
    EXPECT_EQ(info.GetInteger("state"), 0);
    // The six seconds run from the click that closes the panel; 5.9 s and 6.1 s stand on either
    // side.
    Wait(5.9);
    EXPECT_FALSE(view->_tutorialHand->ActiveSelf());
    Wait(0.2);
    EXPECT_TRUE(view->_tutorialHand->ActiveSelf());
}

TEST_F(LeaguePopUpTest, OnlyTheRowsInSightAreTakenFromThePoolAndARefilledRowReleasesItsOldPicture) {
    Board board(Api::league_gold, 1000, 3000);
    // Sixty players are far more than fit in the view, and the player at 30 is out of sight from
    // both ends of the list, so the marker can be checked below, above and within the view.
    for (int place = 1; place <= 60; ++place) {
        board.Add(place, 9000 - place * 50, "Player " + std::to_string(place), place == 30);
    }
    Open(board);
    // Kept for the comparison after scrolling: a list that made new rows instead of reusing old
    // ones would raise the total.
    const int total = RowPool()->NumTotal();
    const int inSight = RowPool()->NumActive();
    EXPECT_GT(inSight, 0);
    EXPECT_LT(inSight, 12) << "rows only for the entries in sight";
    EXPECT_EQ(total, 30) << "the pool had rows enough";
    // While the player's entry is out of sight, the marker rests at one end of its range:
    // _minValue when the entry is further down, _maxValue when it is further up.
    const float markerAtTop = view->_stackItem->Object().Transform().LocalPosition().y;
    EXPECT_FLOAT_EQ(markerAtTop, view->_stackItem->_minValue) << "the player's entry is below the view";

    // Counts the pictures let go so far, and on every call also checks that no picture was
    // released twice.
    const auto released = [this] {
        int count = 0;
        for (const auto& handle : pictures->handles) {
            EXPECT_LE(handle->releases, 1) << handle->Uri();
            count += handle->releases;
        }
        return count;
    };
    EXPECT_EQ(released(), 0);
    // There are 61 entries, 60 players and the spacer at the end, so this jumps to index 60 and
    // the rows in use have to be filled anew.
    view->_list->ScrollTo(view->_list->GetItemsCount() - 1, 1, 1);
    f.driver.Step();
    EXPECT_GE(released(), view->_list->VisibleItemsCount() - 1) << "each refilled row let its old picture go "
                                                                   "(the last entry is a spacer)";
    for (int index = 0; index < view->_list->GetItemsCount(); ++index) {
        // RowIfVisible gives null for an entry without a row, so the loop can go through all the
        // indexes.
        if (Views::LeaderboardPlaceItemView* row = view->_list->RowIfVisible(index)) {
            // The other side of the release check: a picture now on a row must still be held. The
            // cast relies on the handles being the fixture's own LeaguePicture.
            EXPECT_EQ(std::static_pointer_cast<LeaguePicture>(row->FaceImageHandle())->releases, 0);
        }
    }
    EXPECT_LE(RowPool()->NumActive(), view->_list->VisibleItemsCount() + 3) << "rows in sight and a few aside";
    EXPECT_EQ(RowPool()->NumTotal(), total) << "the rows are reused, not multiplied";
    EXPECT_FLOAT_EQ(view->_stackItem->Object().Transform().LocalPosition().y, view->_stackItem->_maxValue)
        << "the player's entry is above the view now";

    // The player's entry, index 29 as no places are skipped, goes to the middle, where the marker
    // must leave both ends of its range.
    view->_list->ScrollTo(view->PlayerEntryIndex(), 0.5f, 0.5f);
    f.driver.Step();
    const float middle = view->_stackItem->Object().Transform().LocalPosition().y;
    EXPECT_GT(middle, view->_stackItem->_minValue);
    EXPECT_LT(middle, view->_stackItem->_maxValue);
}

class LeagueWeekOverTest : public LeaguePopUpTest {
protected:
    LeagueWeekOverTest() : LeaguePopUpTest(false) {}
};

// The contrast of the amount's ink against its pill laid over the league's tile, as a reader sees it.
double InkContrast(const Engine::Label& amount) {
    const auto colourOf = [](const Engine::SceneObject* object) {
        return object->GetComponent<Engine::Image>()->Color();
    };
    // Relies on how the tile is built: the label's parent is the pill, and the tile's card is two
    // levels above the pill. Both must carry an Image, or the colour lookup dereferences null.
    const Engine::SceneObject* pill = amount.Object().Parent();
    const Engine::Color pillColour = colourOf(pill);
    const Engine::Color card = colourOf(pill->Parent()->Parent());
    // Contrast as WCAG defines it: channels are made linear, weighted into a luminance, and
    // compared as a ratio.
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](float r, float g, float b) {
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    // The pill may be translucent, so its colour is mixed with the card before the luminance is
    // taken. With alpha 0.5, a pill channel of 0 over a card channel of 1 gives 0.5. The card
    // itself is taken as opaque.
    const auto over = [&](float top, float below) { return top * pillColour.a + below * (1 - pillColour.a); };
    const double back =
        luminance(over(pillColour.r, card.r), over(pillColour.g, card.g), over(pillColour.b, card.b));
    const Engine::Color ink = amount.Color();
    const double front = luminance(ink.r, ink.g, ink.b);
    // The lighter goes over the darker, so the result is at least 1 whichever of ink and
    // background is brighter. Black on white gives 1.05 / 0.05, which is 21.
    return (std::max(front, back) + 0.05) / (std::min(front, back) + 0.05);
}

TEST_F(LeaguePopUpTest, EveryLeagueTilesRewardAmountsReadOnTheirPills) {
    Open(Gold());
    for (const auto& tile : view->_leagueTitleItemViews) {
        for (const auto& item : tile->_rewards->_rewardItemViews) {
            SCOPED_TRACE(tile->Object().Name());
            // 4.5 is the WCAG AA minimum for text of normal size.
            EXPECT_GE(InkContrast(*item->_amountLabel), 4.5);
        }
    }
    // The list's scroll marker runs inside the list's panel, not on the pop-up's border.
    const auto across = [](const Engine::SceneObject& object) {
        // Corners 0 and 2 are diagonally opposite, so their x values are the left and right edges.
        const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
        return std::pair{corners[0].x, corners[2].x};
    };
    const auto [listLeft, listRight] = across(view->_list->Object());
    const auto [markerLeft, markerRight] = across(view->_stackItem->Object());
    EXPECT_GT(markerLeft, listLeft);
    EXPECT_LT(markerRight, listRight);
    Shoot("leagues-gold-tile");
}

TEST_F(LeagueWeekOverTest, TheWeekOverShowsOkTheRewardingCountdownAndFinishedTiles) {
    Board board = Gold();
    // The end is one minute before the clock's start at midnight, so of the 30 rewarding minutes
    // 29 are left. It is set on the board before Open, which hands it to the view.
    board.board.set_end_date("2023-12-31T23:59:00.000Z");
    Open(board);
    EXPECT_EQ(view->_confirmButtonText->Text(), "OK");
    EXPECT_FALSE(Shown(view->_activeStateObjects[0]));
    EXPECT_TRUE(Shown(view->_inactiveStateObjects[0]));
    EXPECT_EQ(view->_inactiveTimerText->Text(), "29m 0s");
    EXPECT_TRUE(Tile(Api::league_gold)._eventFinished->ActiveSelf());
    EXPECT_FALSE(view->_progressBar->Object().ActiveSelf());
    Shoot("league-week-over");
}

}  // namespace
}  // namespace Tovak::Application::Testing
