// The host main screen's parts: the ball strip, the next-round countdown and the winner rows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/vandrel-host/views/HostBotLooks.h"
#include "apps/vandrel-host/views/info/HostBallCallsHistoryView.h"
#include "apps/vandrel-host/views/info/HostInfoTemplates.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-host/views/info/HostNextRoundView.h"
#include "apps/vandrel-host/views/winners/HostAppWinnerItemView.h"
#include "bingo/Bingo75Utils.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/RoundRules.pb.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::HostApplication::Testing {
namespace {

namespace Info = Views::HostInfoTemplates;
namespace Kit = Framework::ViewKit;

// Puts the ball strip and the countdown on one canvas, both reading the same fake round, so a test
// drives them by changing that round. Winner rows depend on no round and are built on demand by
// Row.
struct HostInfoPartsFixture : Application::Testing::RoomViewsFixture {
    std::shared_ptr<BingoClient::FakeBingoViewModel> round =
        std::make_shared<BingoClient::FakeBingoViewModel>();
    Views::HostBallCallsHistoryView* strip = nullptr;
    Views::HostNextRoundView* countdown = nullptr;

    HostInfoPartsFixture() {
        // The bingo mode is static state shared by all tests in the process, so it is set before
        // the strip is built and put back in the destructor.
        BingoClient::Bingo75Utils::SetupDefaultBingo();
        Views::HostInfoView::Settings::UsePreferences(nullptr);
        // The settings are static as well, so the threshold is fixed here instead of being
        // inherited from an earlier test. The level 4 player in the row tests lies below it, and
        // Call's default of 20 above.
        Views::HostInfoView::Settings::SetLowLevelPlayer(5);
        Engine::RectTransform& stripPlace =
            Kit::PlaceFromTop(canvas, "Strip", {0, 40}, {Info::BallStripWidth, Info::BallStripHeight});
        strip = &Info::BuildHostBallCallsHistoryView(stripPlace.Object());
        strip->Init(std::shared_ptr<BingoClient::IBingoViewModel>(round));
        Engine::RectTransform& countdownPlace = Kit::PlaceFromTop(
            canvas, "NextRound", {-340, 310}, {Info::NextRoundWidth, Info::NextRoundHeight});
        countdown = &Info::BuildHostNextRoundView(countdownPlace.Object());
        countdown->Init(std::shared_ptr<BingoClient::IBingoViewModel>(round));
        f.driver.Step();
    }
    // Runs even when an assertion ends a test early, so speed mode cannot leak into the next test.
    ~HostInfoPartsFixture() { BingoClient::Bingo75Utils::SetupDefaultBingo(); }

    // Builds a new row at each call, at the given distance from the top. The frame stepped before
    // returning lets the row start up before a test fills it.
    Views::HostAppWinnerItemView& Row(float top, bool partnerRoom = false) {
        Engine::RectTransform& place =
            Kit::PlaceFromTop(canvas, "Winner", {0, top}, {Info::WinnerRowWidth, Info::WinnerRowHeight});
        Views::HostAppWinnerItemView& row = Info::BuildHostAppWinnerItemView(place.Object(), partnerRoom);
        f.driver.Step();
        return row;
    }
    // Reads the strip as the host sees it: hidden ball objects are left out, and the order is that
    // of the strip's own list, newest first.
    std::vector<int> Strip() const {
        std::vector<int> shown;
        for (const auto& ball : strip->_bingoBalls) {
            if (ball->Object().ActiveSelf()) {
                shown.push_back(ball->BallNumber());
            }
        }
        return shown;
    }
};

// Builds a winner's call. The id decides whether the row is a bot's ("bot" or empty) or a
// player's.
Api::BingoCall Call(const std::string& playerId, const std::string& name, int place, int level = 20) {
    Api::BingoCall call;
    call.set_player_id(playerId);
    call.set_display_name(name);
    call.set_place(place);
    call.set_player_level(level);
    return call;
}

// With 75 balls in five columns each column holds 15: ball 16 opens the second and 75 ends the
// fifth. In speed mode the expected pictures fit 25 to a column, so 26 gives picture 1 and 51
// gives picture 2. Ninety balls make columns of 18, which puts 90 in the fifth.
TEST(HostInfoPartsTest, EachBallTakesItsColumnsPictureFromTheRoundsBallCount) {
    HostInfoPartsFixture s;
    struct Case {
        int ball;
        int balls;
        bool speed;
        int picture;
    };
    for (const Case& c : std::vector<Case>{{1, 75, false, 0},
                                           {75, 75, false, 4},
                                           {16, 75, false, 1},
                                           {26, 75, true, 1},
                                           {51, 75, true, 2},
                                           {90, 90, false, 4}}) {
        // The mode has to be switched before the sprite is asked for, since it is not passed in:
        // only the ball and the count are arguments.
        c.speed ? BingoClient::Bingo75Utils::SetupSpeedBingo()
                : BingoClient::Bingo75Utils::SetupDefaultBingo();
        EXPECT_EQ(s.strip->GetBingoSprite(c.ball, c.balls), s.strip->_bingoBallSprites[c.picture])
            << c.ball << " of " << c.balls;
    }
    BingoClient::Bingo75Utils::SetupDefaultBingo();
    // Created after the table has run, so it holds messages from the out-of-range calls only.
    Framework::LogCapture console;
    // The nearest numbers outside 1 to 75. Each falls back to the first picture, so a bad number
    // from the round still gives a ball that can be drawn.
    for (const int ball : {0, 76}) {
        EXPECT_EQ(s.strip->GetBingoSprite(ball, 75), s.strip->_bingoBallSprites[0]);
    }
    // Two balls shared over five columns give a whole-number step of 0, which must not be used as
    // a divisor.
    EXPECT_EQ(s.strip->GetBingoSprite(3, 2), s.strip->_bingoBallSprites[0]) << "a column step of 0";
    EXPECT_TRUE(
        console.Contains("The bingo ball number is out range: bingoBallNumber=76, numberOfBingoBalls=75"));
}

// The strip has seven places. The calls below are one more than that, so the ball called first has
// to go.
TEST(HostInfoPartsTest, TheStripShowsTheLastSevenNewestFirstAndAResetEmptiesIt) {
    HostInfoPartsFixture s;
    EXPECT_TRUE(s.Strip().empty());
    EXPECT_FALSE(s.strip->_hugeCurrentBall->Object().ActiveSelf());
    // No round rules: 75 balls are assumed.
    s.round->ballCalls.Add(75);
    // Ball 75 belongs to the last column only if the count is taken as 75, which makes this a
    // check of the assumed count.
    EXPECT_EQ(s.strip->_bingoBalls[0]->Sprite(), s.strip->_bingoBallSprites[4]);
    for (const int ball : {3, 18, 33, 48, 63, 9, 24}) {
        s.round->ballCalls.Add(ball);
    }
    EXPECT_EQ(s.Strip(), (std::vector<int>{24, 9, 63, 48, 33, 18, 3})) << "the eighth ball dropped the first";
    // Stays at 7 after eight calls: it follows what is on show, not how many balls the round has
    // had.
    EXPECT_EQ(s.strip->RevealedBalls(), 7);
    EXPECT_EQ(s.strip->_hugeCurrentBall->BallNumber(), 24);
    // The object's name follows the number it currently shows, so the first place is renamed with
    // each new ball.
    EXPECT_EQ(s.strip->_bingoBalls[0]->Object().Name(), "BingoBall_24");
    EXPECT_EQ(s.strip->_bingoBalls[0]->_numberText->Text(), "24");
    EXPECT_EQ(s.strip->_bingoBalls[1]->Sprite(), s.strip->_bingoBallSprites[0]) << "9 is in the first column";

    // Clearing the calls is how a round's reset reaches the strip. The large current ball has to
    // hide along with the small ones.
    s.round->ballCalls.Clear();
    EXPECT_TRUE(s.Strip().empty());
    EXPECT_FALSE(s.strip->_hugeCurrentBall->Object().ActiveSelf());
    s.round->ballCalls.Add(40);
    // None of the seven earlier balls returns beside the new one.
    EXPECT_EQ(s.Strip(), (std::vector<int>{40}));
}

TEST(HostInfoPartsTest, TheCountdownNamesOneSecondAndShowsLargeValuesAsTheyAre) {
    HostInfoPartsFixture s;
    // The cases cover rounding down (1.4 reads 1, and so takes the singular), a start already past
    // (-3 reads 0), and a long wait that stays in seconds (1500 is not turned into minutes).
    for (const auto& [seconds, number, unit] : std::vector<std::tuple<double, std::string, std::string>>{
             {1.4, "1", "second"}, {2, "2", "seconds"}, {-3, "0", "seconds"}, {1500, "1500", "seconds"}}) {
        // The start time is taken from the driver's clock, which stands still between this line
        // and the update, so 2 seconds reads as exactly 2.
        s.round->roundStartTime = s.f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds);
        // Called directly, so the text is checked without waiting for a tick.
        s.countdown->UpdateTime();
        EXPECT_EQ(s.countdown->_timerTextUGUI->Text(), number) << seconds;
        EXPECT_EQ(s.countdown->_secondsTextUGUI->Text(), unit) << seconds;
    }
    s.round->roundStartTime = s.f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(0.5);
    // Switching on reads the start time at that moment. With half a second left the countdown does
    // not begin, although it was asked to.
    s.countdown->SetActive(true);
    EXPECT_FALSE(s.countdown->IsTicking()) << "less than a second left shows nothing";
    s.round->roundStartTime = s.f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(5);
    // The refusal above is not remembered: with a later start time the same call shows the
    // countdown.
    s.countdown->SetActive(true);
    EXPECT_TRUE(s.countdown->Object().ActiveSelf());
    s.countdown->SetActive(false);
    EXPECT_FALSE(s.countdown->Object().ActiveSelf());
}

// The places read as English ordinals, where the text as written had "2d" and "22th".
TEST(HostInfoPartsTest, PlacesReadAsOrdinalsAndLaterPlacesShareTheLastBackground) {
    // The last two digits decide first: 11, 12, 13 and 111 take "th". Otherwise the last digit
    // does, so 21 is "21st" and 102 is "102nd".
    for (const auto& [place, text] : std::vector<std::pair<int, std::string>>{{1, "1st"},
                                                                              {2, "2nd"},
                                                                              {3, "3rd"},
                                                                              {4, "4th"},
                                                                              {11, "11th"},
                                                                              {12, "12th"},
                                                                              {13, "13th"},
                                                                              {21, "21st"},
                                                                              {22, "22nd"},
                                                                              {23, "23rd"},
                                                                              {111, "111th"},
                                                                              {102, "102nd"}}) {
        EXPECT_EQ(Views::HostAppWinnerItemView::PlaceText(place), text) << place;
    }
    HostInfoPartsFixture s;
    Views::HostAppWinnerItemView& row = s.Row(600);
    // The background's index is the place less one, held at 3: place 2 uses index 1, while 4 and 9
    // both use index 3.
    for (const auto& [place, background] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {4, 3}, {9, 3}}) {
        row.SetBGPlaceAndText(place);
        for (std::size_t k = 0; k < row._bgPlaces.size(); ++k) {
            // One row is reused for every place, so this also checks that the panel lit for the
            // previous place is switched off again.
            EXPECT_EQ(row._bgPlaces[k].panel->ActiveSelf(), static_cast<int>(k) == background) << place;
        }
        // Read from the first panel whichever one is showing, so the text is written there even
        // for place 9.
        EXPECT_EQ(row._bgPlaces[0]._placeBingoText->Text(),
                  Views::HostAppWinnerItemView::PlaceText(place) + " BINGO");
    }
}

TEST(HostInfoPartsTest, APlayersRowOpensThePanelABotsIgnoresTapsAndThePartnerRoomsNamesAreWhite) {
    HostInfoPartsFixture s;
    Views::HostAppWinnerItemView& row = s.Row(600);
    std::vector<std::string> opened;
    // Holds the list by reference and is handed to both rows, so the list must outlive any tap on
    // them.
    const auto open = [&opened](const Api::BingoCall& call) { opened.push_back(call.player_id()); };
    row.SetData(Call("bot", "Lucky", 2), open);
    row._button->OnClick().Raise();
    EXPECT_TRUE(opened.empty());
    // The same row now takes a player. One entry in the list after the tap shows that the bot's
    // data was replaced and that the tap is reported once.
    row.SetData(Call("p-eve", "<color=red>Eve</color>", 1, 4), open);
    row._button->OnClick().Raise();
    EXPECT_EQ(opened, std::vector<std::string>{"p-eve"});
    // The tags come back as plain text, so a player cannot colour a name by typing markup.
    EXPECT_EQ(row._nameText->PlainText(), "<color=red>Eve</color>");
    EXPECT_NE(row._nameText->Color(), Engine::Color::White()) << "a newcomer's name is not white";

    // The same player at the same level as above, so the partner flag alone accounts for the white
    // name.
    Views::HostAppWinnerItemView& partner = s.Row(740, true);
    partner.SetData(Call("p-eve", "Eve", 1, 4), open);
    EXPECT_EQ(partner._nameText->Color(), Engine::Color(1, 1, 1, 1));
}

// A bot's winner row (the bots' id, or none) reads as the host's chat shows a bot: its name in the bots' ink
// beside the avatar's own face, on a row just built and on one that showed a player's picture before.
TEST(HostInfoPartsTest, ABotsRowShowsItsNameInTheBotsInkBesideTheAvatarsOwnFace) {
    HostInfoPartsFixture s;
    struct Case {
        const char* playerId;
        bool afterAPlayer;
    };
    const auto open = [](const Api::BingoCall&) {};
    for (const Case c : {Case{"bot", false}, Case{"", false}, Case{"bot", true}}) {
        Views::HostAppWinnerItemView& row = s.Row(600);
        // The row's own face is noted before any data is set, because the last case replaces the
        // picture the avatar shows.
        const std::shared_ptr<Engine::Sprite> face = row._ownFace;
        ASSERT_NE(face, nullptr);
        if (c.afterAPlayer) {
            row.SetData(Call("p-eve", "Eve", 1, 4), open);
            // The frame's sprite serves as the player's picture. Without this step the avatar
            // would still show its own face and the last case would prove nothing.
            row.SetIcon(row._frameImage->Sprite());
        }
        // Filling a used row with a bot has to undo the earlier picture, not just leave the avatar
        // alone.
        row.SetData(Call(c.playerId, "Lucky", 3), open);
        // Names the case in a failure message; an empty id would otherwise be hard to tell from
        // the others.
        const std::string label =
            std::string("bot id \"") + c.playerId + (c.afterAPlayer ? "\" after a player" : "\"");
        EXPECT_EQ(row._nameText->Color(), Views::HostBotLooks::Ink) << label;
        EXPECT_EQ(row._avatarImage->Sprite(), face) << label;
    }
}

TEST(HostInfoPartsTest, ScreenshotOfTheBallStripTheCountdownAndTheWinners) {
    HostInfoPartsFixture s;
    auto rules = std::make_unique<Api::RoundRules>();
    rules->set_number_of_bingo_balls(75);
    // The round takes ownership of the rules. They are in place before the first ball, so the
    // strip knows the count from the start.
    s.round->roundRules = std::move(rules);
    // Eight balls for seven places, so the picture shows a strip that has already dropped its
    // first.
    for (const int ball : {5, 22, 37, 51, 70, 12, 44, 63}) {
        s.round->ballCalls.Add(ball);
    }
    s.round->roundStartTime = s.f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(42);
    // Comes after the start time is set, because less than a second to go would keep the countdown
    // hidden.
    s.countdown->SetActive(true);
    // The rows mix levels on both sides of the threshold with a bot, a name too long to pass
    // unnoticed, typed markup and a two-digit place.
    const std::vector<Api::BingoCall> calls{Call("p-ola", "Ola", 1, 31), Call("p-tom", "Tom", 2, 3),
                                            Call("bot", "Lucky", 3),
                                            Call("p-long", "Bartholomew Montgomery-Fitzgerald", 4, 12),
                                            Call("p-eve", "<color=red>Eve</color>", 22, 9)};
    float top = 560;
    for (const Api::BingoCall& call : calls) {
        s.Row(top).SetData(call, [](const Api::BingoCall&) {});
        // Each row starts one row height and a gap of 12 below the last, so a change to the row's
        // height moves the rest along.
        top += Info::WinnerRowHeight + 12;
    }
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.3));
    s.Shoot("host-main-parts");
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
