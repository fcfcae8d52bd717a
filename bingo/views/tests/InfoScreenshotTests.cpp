/*
 * Sets up the round's information views over a fake round, lets scene time pass and takes named
 * screenshots, with checks beside them on texts, states, world bounds and single pixels. A test
 * builds a fresh fixture, changes the fake round or calls a view, steps the driver and then reads
 * the result; the stepping gives countdowns, animations and layout time to catch up. The fake
 * round is the state that test and views share. The pixel scans write the screen size into their
 * index arithmetic, so they hold just for 1080 by 1920.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/BallCallsHistoryView.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "bingo/views/info/CardsInfoView.h"
#include "bingo/views/info/GameInfoView.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/info/NextRoundInfoView.h"
#include "bingo/views/info/NextRoundView.h"
#include "bingo/views/tests/InfoViewFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "framework/time/DateTimeHelper.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

// The round information drawn headless at 1080 x 1920 over the round screen.
struct InfoScreenshotFixture : Testing::InfoViewFixture {
    // Members initialise in this order, so the screenshot is set up on the base's scene before a
    // view joins it. Add injects a view and steps one frame, so the three views are already
    // running when a test body begins; a test switches off those it does not want in its picture.
    Testing::RoundScreenShot shot{f};
    BallCallsHistoryView& balls = Add("GRP_BallCalls", {0, 1.25f}, BuildBallCallsHistory);
    NextRoundView& countdown = Add("GRP_NextRound", {-1.3f, -0.8f}, BuildNextRound);
    BingoCallsLeftView& counter = Add("GRP_BingosLeft", {3.95f, -0.8f}, BuildBingoCallsLeft);

    void Shoot(const std::string& name) { shot.Shoot(name); }
};

TEST(RoundInfoScreenshots, CountdownBeforeTheRound) {
    InfoScreenshotFixture s;
    // The cards panel added next sits at almost the same place as the counter, x 3.85 against 3.95
    // on the same row, so the counter has to go first.
    s.counter.Object().SetActive(false);
    s.Add("GRP_CardsInfo", {3.85f, -0.8f}, BuildCardsInfo);
    for (int card = 0; card < 3; ++card) {
        auto model = std::make_shared<FakeCardViewModel>();
        model->cells.assign(25, 1);
        s.round->cards.Add(model);
    }
    // A start 42.5 s ahead, less the 2.5 s run below, leaves the 40 that the text must show.
    s.round->roundStartTime = Framework::DateTimeHelper::UtcServerTime() + TimeSpan::FromSeconds(42.5);
    s.countdown.SetActive(true);
    s.f.driver.RunFor(TimeSpan::FromSeconds(2.5), 30);
    s.Shoot("round-info-countdown");
    EXPECT_EQ(s.countdown._timerText->Text(), "40");
}

// The countdown's number keeps clear of its unit word for one to three digits: two fill the count's box at
// full size, three are set smaller. Drawn alone, the gold number's rightmost pixel right of the clock lies
// well left of the white word's leftmost one.
TEST(RoundInfoScreenshots, TheCountdownsNumberKeepsClearOfItsUnit) {
    struct Case {
        int seconds;
        bool fullSize;
    };
    // fullSize is compared with the outcome of the size check, so it works both ways: 134 left at
    // the timer's normal size fails just as 42 set smaller does.
    for (const Case& c : {Case{5, true}, Case{42, true}, Case{134, false}, Case{999, false}}) {
        SCOPED_TRACE(c.seconds);
        InfoScreenshotFixture s;
        s.counter.Object().SetActive(false);
        s.balls.Object().SetActive(false);
        // The extra half second keeps the count away from a change of second: for 42, about 42.2 s
        // remain after the 0.3 s run, which must read 42.
        s.round->roundStartTime =
            Framework::DateTimeHelper::UtcServerTime() + TimeSpan::FromSeconds(c.seconds + 0.5);
        s.countdown.SetActive(true);
        s.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 30);
        ASSERT_EQ(s.countdown._timerText->Text(), std::to_string(c.seconds));
        EXPECT_EQ(s.countdown._timerText->FontSize() == s.countdown._timerTextSize, c.fullSize);
        // Four bytes a pixel with red first and rows from the top: pixel (x, y) starts at (y *
        // 1080 + x) * 4.
        const std::vector<std::uint8_t> pixels = s.shot.screen.Pixels();
        const Engine::Camera& camera = *s.screen.camera;
        const Engine::Bounds rim = s.countdown.Object()
                                       .Find("GRP_Content/GRP_Clock/IMG_Rim")
                                       ->GetComponent<Engine::SpriteRenderer>()
                                       ->WorldBounds();
        const Engine::Transform& timer = s.countdown._timerText->Object().Transform();
        // From the clock's right edge, over the rows of the number and the word, under the title.
        const int left = static_cast<int>(camera.WorldToScreenPoint(rim.Max()).x) + 2;
        // Screen points count y upwards and pixel rows count downwards, hence 1920 minus y. The
        // point 0.45 above the timer's origin therefore gives the smaller row, and the scan runs
        // from top to bottom.
        const int top =
            1920 - static_cast<int>(camera.WorldToScreenPoint(timer.TransformPoint({0, 0.45f, 0})).y);
        const int bottom =
            1920 - static_cast<int>(camera.WorldToScreenPoint(timer.TransformPoint({0, -0.45f, 0})).y);
        // Both start outside the scanned columns, so a colour that is not found at all fails its
        // own check below instead of passing as a wide gap.
        int numberRight = -1;
        int wordLeft = 1080;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x < 1080; ++x) {
                const std::uint8_t* at =
                    &pixels[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4];
                // Gold is high in red and low in blue, white is high in all three. A blended edge
                // pixel with blue between 130 and 200 counts as neither, so soft edges do not
                // shift the measured ends.
                if (at[0] > 200 && at[2] < 130) {
                    numberRight = std::max(numberRight, x);
                } else if (at[0] > 200 && at[1] > 200 && at[2] > 200) {
                    wordLeft = std::min(wordLeft, x);
                }
            }
        }
        EXPECT_GT(numberRight, left);
        EXPECT_LT(wordLeft, 1080);
        // A number whose last gold pixel is at x = 700 needs the word to start at 706 or later.
        EXPECT_GE(wordLeft - numberRight, 6)
            << "the number ends at " << numberRight << ", the word starts at " << wordLeft;
        s.Shoot("round-info-countdown-" + std::to_string(c.seconds));
    }
}

TEST(RoundInfoScreenshots, NineBallsAndAYellowCounter) {
    InfoScreenshotFixture s;
    s.countdown.Object().SetActive(false);
    s.counter.Show(40);
    // Ten calls, each put at the front of the round's list, so 70 ends up first and 7 behind the
    // other nine.
    for (int number : {7, 22, 35, 48, 64, 12, 29, 41, 57, 70}) {
        s.Call(number);
        s.f.driver.RunFor(TimeSpan::FromSeconds(0.4), 30);
    }
    // 11 left of 40 must turn the counter yellow; the state is read after half a second of frames.
    s.counter.UpdateBingoCallsLeft(11);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.5), 30);
    s.Shoot("round-info-balls-and-counter");
    EXPECT_EQ(s.counter.CurrentState(), BingoCallsLeftView::BingoLeftTrigger::StateYellow);
}

// The counter's number and label keep inside its ring, clear of it, for one to three digits and both labels:
// drawn alone, no light text pixel lies on the ring or within a few pixels inside it.
TEST(RoundInfoScreenshots, TheBingosLeftTextKeepsInsideItsRing) {
    struct Case {
        int maximum;
        int left;
        const char* label;
    };
    // The four rows cover two digits, one digit with the singular label, two digits under a larger
    // maximum, and three digits.
    for (const Case& c : {Case{40, 30, "BINGOS\nLEFT"}, Case{40, 1, "BINGO\nLEFT"},
                          Case{150, 99, "BINGOS\nLEFT"}, Case{150, 120, "BINGOS\nLEFT"}}) {
        SCOPED_TRACE(c.left);
        InfoScreenshotFixture s;
        s.countdown.Object().SetActive(false);
        s.balls.Object().SetActive(false);
        s.counter.Show(c.maximum);
        s.counter.UpdateBingoCallsLeft(c.left);
        s.f.driver.RunFor(TimeSpan::FromSeconds(1), 30);
        ASSERT_EQ(s.counter._bingosLeftLabel->Text(), c.label);
        const std::vector<std::uint8_t> pixels = s.shot.screen.Pixels();
        const Engine::Camera& camera = *s.screen.camera;
        const Engine::Vector3 centre = s.counter.Object().Transform().Position();
        const Engine::SceneObject& rim = *s.counter.Object().Find("IMG_Rim");
        const Engine::Bounds ring = rim.GetComponent<Engine::SpriteRenderer>()->WorldBounds();
        const Engine::Vector3 middle = camera.WorldToScreenPoint(centre);
        // The ring's radius in pixels, from the counter's centre to the right edge of the rim's
        // sprite.
        const float outer = camera.WorldToScreenPoint(ring.Max()).x - middle.x;
        // The ring's stroke is 10 of its sprite's 128 pixels; text keeps 4 pixels inside its inner edge.
        const float clear = outer * (1 - 10.0f / 64) - 4;
        // With outer at 100 the stroke's inner edge lies at 84.4 and clear at 80.4. The loops
        // below visit the whole square around the ring.
        int onRing = 0;
        for (int y = static_cast<int>(1920 - middle.y - outer);
             y <= static_cast<int>(1920 - middle.y + outer); ++y) {
            for (int x = static_cast<int>(middle.x - outer); x <= static_cast<int>(middle.x + outer); ++x) {
                // Distances are taken from the pixel's middle, hence the half; dy also turns the
                // row back into an upward y, to match middle.
                const float dx = static_cast<float>(x) + 0.5f - middle.x;
                const float dy = (1920 - static_cast<float>(y) - 0.5f) - middle.y;
                const float distance = std::sqrt(dx * dx + dy * dy);
                // Leaves out the inside, where the text belongs, and the square's corners beyond
                // the ring.
                if (distance < clear || distance > outer) {
                    continue;
                }
                // The ring is gold and the disc dark: both low in blue, where the white and lilac text is
                // high.
                const std::uint8_t* at =
                    &pixels[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4];
                // The increment runs for each light pixel, but the message just for the first
                // three: 50 stray pixels give three messages and a final count of 50.
                if (at[2] > 150 && ++onRing <= 3) {
                    ADD_FAILURE() << "text at (" << x << ", " << y << ") from the top, " << distance
                                  << " px from the centre; the text keeps within " << clear;
                }
            }
        }
        EXPECT_EQ(onRing, 0);
        s.Shoot("bingos-left-" + std::to_string(c.left));
    }
}

// The information row of a running round, with the ball strip above it.
struct RoundRowFixture : Testing::InfoViewFixture {
    Testing::RoundScreenShot shot{f};
    BallCallsHistoryView& balls = Add("GRP_BallCalls", {0, 1.25f}, BuildBallCallsHistory);
    GameInfoView& row = MakeRow();

    // Called from row's initialiser. The rules and the number of bingos left go in before Add,
    // because Add injects the view and steps a frame at once, and the row would otherwise start
    // without them.
    GameInfoView& MakeRow() {
        round->roundRules = std::make_unique<Api::RoundRules>();
        round->roundRules->set_number_of_bingo_balls(75);
        round->bingoLeft.SetValue(100);
        return Add("GRP_GameInfo", {0, -0.8f}, BuildGameInfo);
    }
    // Raises the event alone; bingoLeft stays as it was, so a test that wants the counter to
    // follow sets it too.
    void Bingo(int place, const std::string& name) {
        Api::BingoCall call;
        call.set_place(place);
        call.set_display_name(name);
        round->bingoCallAdded.Raise(call);
    }
};

TEST(RoundInfoScreenshots, WinnersPanelThenTopTwentyFiveWithTheStream) {
    RoundRowFixture s;
    s.round->ballCalls.Clear();
    for (int number : {9, 27, 38, 52, 66, 3, 18, 44, 71}) {
        s.Call(number);
        s.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 30);
    }
    const char* names[] = {"Rosa", "Kai", "Mila", "Theo", "<b>Ivy"};
    for (int place = 1; place <= 5; ++place) {
        s.Bingo(place, names[place - 1]);
        s.round->bingoLeft.SetValue(100 - place);
        s.f.driver.RunFor(TimeSpan::FromSeconds(0.7), 30);
    }
    s.shot.Shoot("round-info-winners");
    // After five calls the pool's first entry holds the fifth name, so pool order is not place
    // order. The name must appear as typed, its tag escaped and not read as bold.
    EXPECT_EQ(s.row._bingoCallsHistory->Pool()[0]->_nameText->Text(), Engine::RichText::Escape("<b>Ivy"));

    // No frame runs between these calls, so the row receives them as one burst and works through
    // them during the loop further down.
    for (int place = 6; place <= 25; ++place) {
        s.Bingo(place, "Player " + std::to_string(place));
    }
    s.Bingo(26, "Player 26");
    // Three names share place 27, so with Player 26 four bingos lie beyond the twenty-fifth, and a
    // place does not identify one caller.
    for (const char* name : {"Noor", "Eli", "Sam"}) {
        s.Bingo(27, name);
    }
    s.round->bingoLeft.SetValue(24);
    // Steps until the stream has made three entries, since that moment depends on how long the
    // burst takes; 900 frames, 30 s of scene time, is the limit.
    for (int frame = 0; frame < 900 && s.row._bingoCallsRegular->Pool().size() < 3; ++frame) {
        s.f.driver.Step(TimeSpan::FromSeconds(1.0 / 30));
    }
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.45), 30);  // the stream mid-float
    s.shot.Shoot("round-info-top-25");
    EXPECT_TRUE(s.row._bingoCallsHistory->IsCollapsed());
    EXPECT_EQ(s.row._bingoCallsHistory->_topNText->Text(), "TOP 25");
}

TEST(RoundInfoScreenshots, LongNamesKeepToTheirTilesAndTheTilesToTheRowsRightPart) {
    RoundRowFixture s;
    s.round->ballCalls.Clear();
    s.Call(9);
    // The names mix markup, a short one, one with a space, accented letters and a long one without
    // a break.
    const char* names[] = {"<color=red>Eve</color>", "Bob",
                           "Alexandrina Montgomery", "Kai",
                           "ÉloïseÅströmberg",       "Maximilian_The_Great"};
    for (int place = 1; place <= 6; ++place) {
        s.Bingo(place, names[place - 1]);
        s.f.driver.RunFor(TimeSpan::FromSeconds(0.7), 30);
    }
    s.shot.Shoot("round-info-winners-long-names");
    // On a round screen without a chat too, the pills keep to the row's right part (a live room's chat and
    // its tab end 6.4 units from the screen's left edge), inside the screen, clear of the counter and of each
    // other.
    const auto bounds = [](const Engine::SceneObject& object, const char* part) {
        return object.Find(part)->GetComponent<Engine::SpriteRenderer>()->WorldBounds();
    };
    const auto overlap = [](const Engine::Bounds& a, const Engine::Bounds& b) {
        // The comparisons are strict, so boxes that merely touch, such as 0 to 1 and 1 to 2, do
        // not overlap.
        return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y &&
               b.Min().y < a.Max().y;
    };
    const Engine::Bounds counter = bounds(s.row._bingoCallsLeft->Object(), "IMG_Disc");
    // With the screen's left edge at -5.4, the right one is 5.4, and the 6.4 units kept for the
    // chat end at 1.0, the lowest x allowed for a tile below.
    EXPECT_LE(counter.Max().x, 5.4f);
    const auto& pool = s.row._bingoCallsHistory->Pool();
    for (std::size_t index = 0; index < pool.size(); ++index) {
        // The pool also holds tiles that are switched off; they are not in the picture and may lie
        // anywhere.
        if (!pool[index]->Object().ActiveSelf()) {
            continue;
        }
        const Engine::Bounds tile = bounds(pool[index]->Object(), "IMG_Tile");
        EXPECT_GE(tile.Min().x, 1.0f) << index;
        EXPECT_FALSE(overlap(tile, counter)) << index;
        // Starting after index compares each pair once and keeps a tile from being tested against
        // itself.
        for (std::size_t other = index + 1; other < pool.size(); ++other) {
            if (pool[other]->Object().ActiveSelf()) {
                EXPECT_FALSE(overlap(tile, bounds(pool[other]->Object(), "IMG_Tile")))
                    << index << ", " << other;
            }
        }
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
