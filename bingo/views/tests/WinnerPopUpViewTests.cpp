/*
 * Checks the pop-up that lists a round's winners: the order and labels of its rows, how names and
 * pictures are shown, when it closes, and how six or thirty rows fit. Show opens it through the
 * pop-up service, steps a few frames and returns the view, while answer counts how often the
 * caller is told that it has closed. The configured player id decides which row counts as the
 * player's own, so tests that need one set the id before Show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/FittedName.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "bingo/views/winners/WinnerPopUpView.h"
#include "framework/Config.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::BingoClient {
namespace {

// The id is made from the name unless one is given, so a row is the player's own only when the
// test passes the configured id, as with "me".
Api::RewardWinner Winner(const std::string& name, int place, int amount, const std::string& id = "") {
    Api::RewardWinner winner;
    winner.set_display_name(name);
    winner.set_place(place);
    winner.set_amount(amount);
    winner.set_player_id(id.empty() ? "player-" + name : id);
    return winner;
}

struct WinnerPopUpTest : ::testing::Test {
    Testing::BingoPopUpFixture s;
    Testing::Answers answer;
    // The player id is kept in the configuration and outlives a single test. It is read here
    // before the test body can change it, and the destructor puts it back even when an assertion
    // ends the test early.
    std::string previousPlayer = Framework::Config::PlayerId();

    ~WinnerPopUpTest() override { Framework::Config::SetPlayerId(previousPlayer); }

    // The result is null when no such pop-up is in the scene, so callers assert on it before use.
    // The answer is watched from the start, so that a closing at any later time is counted.
    WinnerPopUpView* Show(std::vector<Api::RewardWinner> winners, bool manual) {
        answer.Watch(s.service->ShowWinnerPopUp(winners, manual));
        s.Frames(3);
        return s.Find<WinnerPopUpView>("WinnerPopUp");
    }
    // Returns the text as set on the label, which may be cut and may contain markup. Strip the
    // tags to get what the player reads.
    static std::string Name(const WinnerItemView& item) { return item.CurrentLabel()->_nameText->Text(); }
    static std::string Place(const WinnerItemView& item) { return item.CurrentLabel()->_placeText->Text(); }
};

TEST_F(WinnerPopUpTest, ListsWinnersInPlaceOrderWithLabelsAmountsAndTheOwnEntry) {
    Framework::Config::SetPlayerId("me");
    // The winners are handed over out of order (3, 1, 2, 12, 22, 4), so the rows below also prove
    // the sorting.
    WinnerPopUpView* view =
        Show({Winner("Cleo", 3, 900), Winner("Ann", 1, 12500, "me"), Winner("Bob", 2, 2000),
              Winner("Dan", 12, 150), Winner("Eve", 22, 100), Winner("<color=red>X</color>", 4, 100)},
             false);
    ASSERT_NE(view, nullptr);
    const auto& items = view->Items();
    ASSERT_EQ(items.size(), 6u);
    struct Row {
        std::string name;
        std::string place;
        std::string amount;
        const char* label;
        bool mine;
    };
    // The first three places have labels of their own and the others share the common one. The
    // endings cover the special cases: 12 takes TH although it ends in 2, while 22 takes ND.
    // Amounts get a comma at the thousands, so 12500 reads "12,500" and 900 stays as it is.
    const Row rows[] = {{"Ann", "1ST BINGO", "12,500", "Place_1", true},
                        {"Bob", "2ND BINGO", "2,000", "Place_2", false},
                        {"Cleo", "3RD BINGO", "900", "Place_3", false},
                        {"<color=red>X</color>", "4TH BINGO", "100", "Place_Common", false},
                        {"Dan", "12TH BINGO", "150", "Place_Common", false},
                        {"Eve", "22ND BINGO", "100", "Place_Common", false}};
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const WinnerItemView& item = *items[index];
        SCOPED_TRACE(rows[index].name);
        const WinnerLabelView& label = *item.CurrentLabel();
        EXPECT_EQ(Name(item), Framework::FittedName(*label._nameText, rows[index].name, label._nameWidth));
        EXPECT_EQ(Place(item), rows[index].place);
        EXPECT_EQ(item._rewardBadge->_rewardText->Text(), rows[index].amount);
        EXPECT_EQ(item.CurrentLabel()->Object().Name(), rows[index].label);
        EXPECT_EQ(item._currentPlayer->ActiveSelf(), rows[index].mine);
        // Counts the active labels among the place labels and the common one together. The sum
        // must be 1, so a label left on by mistake would show up even when the current one is
        // right.
        int shown = 0;
        for (const auto& label : item._places) {
            shown += label->Object().ActiveSelf() ? 1 : 0;
        }
        shown += item._commonPlace->Object().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
    // Shown as typed (cut to its width): the markup of the name opens no tag.
    EXPECT_EQ(Engine::RichText::StripTags(Name(*items[3])).rfind("<color=", 0), 0u);
}

// A name too long for its label is cut to the label's width with "…", on one line over the place line.
TEST_F(WinnerPopUpTest, ANameIsCutToTheLabelsWidth) {
    // The name begins with markup and is also too long, so cutting it must neither open a tag nor
    // exceed the width.
    const std::string longName = "<color=red>Eve</color> the Magnificent";
    WinnerPopUpView* view = Show({Winner("Ann", 1, 100), Winner(longName, 2, 100)}, false);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Items().size(), 2u);
    struct Row {
        std::string name;
        bool cut;
    };
    const Row rows[] = {{"Ann", false}, {longName, true}};
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE(rows[index].name);
        const WinnerLabelView& label = *view->Items()[index]->CurrentLabel();
        const std::string shown = Engine::RichText::StripTags(label._nameText->Text());
        // The width is measured on the label's full text, as set, and not on the stripped copy.
        EXPECT_LE(label._nameText->PreferredValues(label._nameText->Text(), 0).x, label._nameWidth);
        if (rows[index].cut) {
            // The ellipsis takes three bytes in UTF-8, hence the 3 here and below. A longer text
            // means that at least part of the name is left in front of it.
            ASSERT_GT(shown.size(), 3u);
            EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
            // What stands before the ellipsis must be the beginning of the name as typed, with its
            // markup characters included.
            EXPECT_EQ(rows[index].name.rfind(shown.substr(0, shown.size() - 3), 0), 0u);
        } else {
            EXPECT_EQ(shown, rows[index].name);
        }
    }
}

// A winner without a picture or frame keeps the drawn face and ring; neither turns into a blank square.
TEST_F(WinnerPopUpTest, AFailedOrEmptyImageKeepsTheDefaultFace) {
    WinnerPopUpView* view = Show({Winner("Ann", 1, 100)}, false);
    ASSERT_NE(view, nullptr);
    WinnerItemView& item = *view->Items().front();
    Framework::ProfileAvatarView& avatar = *item._faceImage;
    const std::shared_ptr<Engine::Sprite> face = Engine::DrawnSprites::Find("Icons/Smile");
    const std::shared_ptr<Engine::Sprite> ring = Engine::DrawnSprites::Find("UI/Ring");
    ASSERT_NE(face, nullptr);
    // A plain white picture is enough here, as it only has to differ from the drawn face.
    const std::shared_ptr<Engine::Sprite> picture = Engine::Sprite::FromTexture(Engine::Texture::White());
    // A load that gave nothing, after one that gave a picture, and one answering at once with nothing.
    WinnerItemView::SpriteCallback answer;
    // This loader keeps the callback instead of calling it, so the test decides when and how often
    // the load answers.
    item.SetTexture([&answer](WinnerItemView::SpriteCallback callback) {
        answer = std::move(callback);
        return Rx::Disposable();
    });
    answer(picture);
    EXPECT_EQ(avatar.GetIcon(), picture);
    // An empty answer after a picture must bring the drawn face back and not leave the earlier
    // picture standing.
    answer(nullptr);
    EXPECT_EQ(avatar.GetIcon(), face);
    // This loader answers before it has even returned, so the row must be ready for the callback
    // while SetTexture is still running.
    item.SetTexture([](WinnerItemView::SpriteCallback callback) {
        callback(nullptr);
        return Rx::Disposable();
    });
    EXPECT_EQ(avatar.GetIcon(), face);
    // A frame without a picture keeps the ring.
    avatar.SetFrame(std::shared_ptr<Engine::Sprite>(), Engine::Color::White());
    item.SetFrame(static_cast<Api::ItemId>(7), 0);
    // Checked after a frame was set in two ways: an empty sprite given to the avatar, and an item
    // id given to the row.
    EXPECT_EQ(avatar._frameImage->Sprite(), ring);
}

TEST_F(WinnerPopUpTest, ClosesItselfFiveSecondsAfterOpening) {
    ASSERT_NE(Show({Winner("Ann", 1, 500)}, false), nullptr);
    // 4.8 seconds and the few frames of Show stay below five. The next 0.3 seconds bring the time
    // to 5.1 and past the limit.
    s.f.driver.Step(Core::TimeSpan::FromSeconds(4.8));
    EXPECT_TRUE(s.IsOpen("WinnerPopUp"));
    s.f.driver.Step(Core::TimeSpan::FromSeconds(0.3));
    EXPECT_FALSE(s.IsOpen("WinnerPopUp"));
    s.FinishClosing();
    // The count is read after the closing has finished, and the caller must have been told exactly
    // once.
    EXPECT_EQ(answer.count, 1);
}

TEST_F(WinnerPopUpTest, InManualModeClosesOnlyWhenTheNextRoundIsInGame) {
    ASSERT_NE(Show({Winner("Ann", 1, 500)}, true), nullptr);
    // Six seconds would have closed the pop-up in the other mode. The state event raised next,
    // without a change to InGame, must not close it either.
    s.f.driver.Step(Core::TimeSpan::FromSeconds(6));
    s.game->gameStateChanged.Raise();
    s.f.driver.Step();
    EXPECT_TRUE(s.IsOpen("WinnerPopUp"));
    s.game->SetGameState(BingoClient::GameState::InGame);
    // The pop-up stops counting as open as soon as the state changes, with no frame in between.
    // FinishClosing then lets the rest of the closing run.
    EXPECT_FALSE(s.IsOpen("WinnerPopUp"));
    s.FinishClosing();
    EXPECT_EQ(answer.count, 1);
    // Closed, it no longer follows the game state.
    s.game->SetGameState(BingoClient::GameState::WaitingToStart);
    s.game->SetGameState(BingoClient::GameState::InGame);
}

// A sixth winner still leaves the button free: the rows shrink into the list. Each badge shows the item the
// prize is paid in (bingo credits here, coins for a winner without a payout), as the round's reward does.
TEST_F(WinnerPopUpTest, SixRowsLeaveTheButtonFreeAndEachBadgeShowsItsPrizesItem) {
    std::vector<Api::RewardWinner> winners;
    for (int place = 1; place <= 6; ++place) {
        Api::RewardWinner winner = Winner("Player " + std::to_string(place), place, 1000 * (7 - place));
        // The first five get a payout in credits with the same amount as their prize. The sixth
        // has none and falls back to coins.
        if (place != 6) {
            Api::RewardItem& credits = *winner.add_rewards();
            credits.set_item_id(Api::BingoCredits);
            credits.set_amount(winner.amount());
        }
        winners.push_back(winner);
    }
    Testing::RoundScreenShot shot(s.f);
    WinnerPopUpView* view = Show(winners, false);
    ASSERT_NE(view, nullptr);
    // Half a second lets the pop-up settle, so the corners are measured at their resting place.
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 30);
    ASSERT_EQ(view->Items().size(), 6u);
    const auto rowCorners =
        view->Items().back()->Object().TransformAs<Engine::RectTransform>().WorldCorners();
    const auto buttonCorners =
        view->_confirmButton->Object().TransformAs<Engine::RectTransform>().WorldCorners();
    // Corner 0 is at the bottom and corner 1 at the top, so this compares the lower edge of the
    // last row with the upper edge of the button.
    EXPECT_GT(rowCorners[0].y, buttonCorners[1].y) << "the sixth row ends above the button";
    const auto credits = Engine::DrawnSprites::Find("Icons/Credits");
    const auto coins = Engine::DrawnSprites::Find("Icons/Coin");
    for (std::size_t row = 0; row < 6; ++row) {
        EXPECT_EQ(view->Items()[row]->_rewardBadge->_itemIcon->Sprite(), row < 5 ? credits : coins) << row;
    }
    shot.Shoot("winner-popup-six-rows");
}

// A round's thirty winners stay readable: the rows shrink no further than their smallest size and the list
// scrolls, opened on the player's own row.
TEST_F(WinnerPopUpTest, ThirtyRowsScrollAtAReadableSizeOpenedOnTheOwnRow) {
    Framework::Config::SetPlayerId("me");
    std::vector<Api::RewardWinner> winners;
    for (int place = 1; place <= 30; ++place) {
        // Place 24 is the player's own. The others get an empty id here, which Winner replaces
        // with one made from their name.
        winners.push_back(Winner(place == 24 ? "You" : "Player " + std::to_string(place), place, 100,
                                 place == 24 ? "me" : ""));
    }
    Testing::RoundScreenShot shot(s.f);
    WinnerPopUpView* view = Show(winners, false);
    ASSERT_NE(view, nullptr);
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 30);
    ASSERT_EQ(view->Items().size(), 30u);
    const auto& content = view->_winnerContainer->TransformAs<Engine::RectTransform>();
    // Thirty rows would need a smaller scale than allowed, so the scale stops exactly at its lower
    // limit and the list has to scroll.
    EXPECT_FLOAT_EQ(content.LocalScale().x, WinnerPopUpView::SmallestRowScale);
    const auto list = view->_winnerScroll->Object().TransformAs<Engine::RectTransform>().WorldCorners();
    const auto Corners = [&](std::size_t row) {
        return view->Items()[row]->Object().TransformAs<Engine::RectTransform>().WorldCorners();
    };
    // Rows are sorted by place and indexes start at 0, so place 24 is row 23.
    const auto own = Corners(23);
    // The lower edge of the row is not below the list's and its upper edge not above it, so the
    // row is in view as a whole and not just in part.
    EXPECT_GE(own[0].y, list[0].y) << "the own row is in the list's view";
    EXPECT_LE(own[1].y, list[1].y);
    // Even the lower edge of the first row is above the list's top, so nothing of it is visible.
    EXPECT_GT(Corners(0)[0].y, list[1].y) << "the first rows scrolled away above";
    const auto buttonCorners =
        view->_confirmButton->Object().TransformAs<Engine::RectTransform>().WorldCorners();
    EXPECT_GT(list[0].y, buttonCorners[1].y) << "the list ends above the button";
    shot.Shoot("winner-popup-thirty-rows");
}

TEST_F(WinnerPopUpTest, Screenshot) {
    Testing::RoundScreenShot shot(s.f);
    Framework::Config::SetPlayerId("me");
    // One picture covers the cases that look different: winners given out of order, the player's
    // own row, the common label at places 4 and 12, and a name with markup in it.
    ASSERT_NE(Show({Winner("Maya", 2, 7500), Winner("Lucky Lou", 1, 12500), Winner("You", 3, 4200, "me"),
                    Winner("<b>Zed</b>", 4, 2500), Winner("Nora", 12, 1000)},
                   false),
              nullptr);
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 30);
    shot.Shoot("winner-popup");
}

}  // namespace
}  // namespace Tovak::BingoClient
