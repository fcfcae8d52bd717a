/*
 * Opens the test views scene through a fixture, moves its clock by hand and checks the views by
 * the lines they log, the state they expose and the cells they show. Each test makes its own
 * fixture, so it starts from a newly opened scene with its opening lines already logged. The
 * fixture finds a view by its type among the scene's roots, and its log helpers all read the same
 * captured log. That log grows from the opening on, so a test that judges a later phase clears it
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bingo/Bingo75Utils.h"
#include "bingo/views/rules/BingoRulesPopUpView.h"
#include "bingo/views/rules/BingoShapePopupCell.h"
#include "bingo/views/winners/WinnerItemModel.h"
#include "bingo/views/winners/WinnerListView.h"
#include "framework/logging/testing/LogCapture.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "mocks/scenes/testviews/AssetLoadTestView.h"
#include "mocks/scenes/testviews/Bingo75UtilsTester.h"
#include "mocks/scenes/testviews/CancellationTokenTestView.h"
#include "mocks/scenes/testviews/PopupBingoShapeTester.h"
#include "mocks/scenes/testviews/TestViewsScene.h"
#include "mocks/scenes/testviews/WinnerListTester.h"
#include "platform/engine/ui/AText.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

// A leading newline would give an empty first row, so callers cut the first character off a grid
// text: "\n01,02,\n03,04," becomes the rows "01,02," and "03,04,". An empty text gives no rows.
std::vector<std::string> Rows(const std::string& grid) {
    std::vector<std::string> rows;
    std::istringstream lines(grid);
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    return rows;
}

// Inside this unnamed namespace the name means this fixture, not the function of the same name
// that defines the scene.
struct TestViewsScene : MockSceneFixture {
    // The engine's own lines (an asset released twice warns there); the views log through the facade.
    Framework::LogCapture console;

    // The scene, started.
    TestViewsScene() {
        Open(TestViewsSceneName);
        // One step runs the views' start, so the cards printed there are in the log before a
        // test's body begins.
        driver.Step();
    }

    template <class T>
    T& View() {
        // The first match in root order wins, so a second view of the same type would not be
        // reached. A missing view throws, which fails the test at once instead of handing out a
        // null.
        for (Engine::SceneObject* root : scene->Roots()) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                return *found;
            }
        }
        throw std::logic_error("no such view in the test scene");
    }
    // The messages of the log lines at the level ("INFO", "WARN", ...; any level when empty), in order.
    std::vector<std::string> Messages(std::string_view level = {}) const {
        std::vector<std::string> messages;
        for (const std::string& line : log->Texts()) {
            // A line is cut at its first bar, so the message may hold bars of its own; a line
            // without a bar is left out. The whole part before the bar must equal the level:
            // "INFO|Sequence finished" gives "Sequence finished" for "INFO" and nothing for "INF".
            const std::size_t bar = line.find('|');
            if (bar != std::string::npos && (level.empty() || line.compare(0, bar, level) == 0)) {
                messages.push_back(line.substr(bar + 1));
            }
        }
        return messages;
    }
    // Whether a log line at the level (any level when empty) contains the text.
    bool Logged(std::string_view level, std::string_view text) const {
        const std::vector<std::string> messages = Messages(level);
        return std::any_of(messages.begin(), messages.end(), [&](const std::string& message) {
            return message.find(text) != std::string::npos;
        });
    }
    // The log lines among the texts, in order, from the last clear on.
    std::vector<std::string> Printed(const std::set<std::string>& texts) const {
        // Matches whole messages, unlike Logged, which looks for a part of one. Repeated lines are
        // kept, so a step that ran twice shows up in the comparison.
        std::vector<std::string> printed;
        for (const std::string& message : Messages()) {
            if (texts.count(message) != 0) {
                printed.push_back(message);
            }
        }
        return printed;
    }
    // Both captures go together, so a later count of warnings covers the same stretch of time in
    // the log and in the engine's console.
    void ClearLines() {
        log->Clear();
        console.Clear();
    }
};

// The expected lists are compared whole, so they also prove which lines were not printed.
TEST(TestViewsTest, TheCancellationSequenceRunsItsFiveSecondsOrEndsAtTheCancel) {
    TestViewsScene f;
    const std::set<std::string> sequence{"TestStarted",
                                         "Sequence started",
                                         "5 secs passed",
                                         "Sequence completed",
                                         "Sequence cancelled",
                                         "Following sequence completed",
                                         "Following sequence cancelled",
                                         "Token cancelled"};
    auto& view = f.View<CancellationTokenTestView>();
    // The scene opened with the view enabled: its first sequence runs its five seconds.
    f.driver.RunFor(TimeSpan::FromSeconds(4.5));
    // At 4.5 s the delay of 5 s is still running; the next second takes the clock to 5.5 s, past
    // its end.
    EXPECT_EQ(f.Printed(sequence), (std::vector<std::string>{"TestStarted", "Sequence started"}));
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_EQ(f.Printed(sequence),
              (std::vector<std::string>{"TestStarted", "Sequence started", "5 secs passed",
                                        "Sequence completed", "Following sequence completed"}));
    // The first run's lines go, so the second list holds only what the new enabling and the cancel
    // print.
    f.ClearLines();
    view.Object().SetActive(false);
    view.Object().SetActive(true);
    f.driver.RunFor(TimeSpan::FromSeconds(2));
    // The cancel comes 2 s into the second sequence. The 6 s after it reach beyond the point where
    // the sequence would have ended, so a delay that survived the cancel would still print "5 secs
    // passed" and fail the test.
    view.Cancel();
    f.driver.RunFor(TimeSpan::FromSeconds(6));
    // The cancelled token ends the inner sequence early but completes the stream attached to it,
    // hence "cancelled" for the one and "completed" for the other.
    EXPECT_EQ(f.Printed(sequence),
              (std::vector<std::string>{"TestStarted", "Sequence started", "Token cancelled",
                                        "Sequence cancelled", "Following sequence completed"}));
}

TEST(TestViewsTest, CardsPrintAsGridsWithTheFreeCentreMarked) {
    TestViewsScene f;
    EXPECT_TRUE(f.Logged("WARN", "5x5 Card Configuration:\n"));
    EXPECT_TRUE(f.Logged("WARN", "3x3 Card Configuration:\n"));
    // GridText makes a new random card at each call, so the test checks the form of the rows and
    // not their numbers.
    const std::vector<std::string> five = Rows(Bingo75UtilsTester::GridText(5).substr(1));
    ASSERT_EQ(five.size(), 5U);
    for (std::size_t row = 0; row < five.size(); ++row) {
        // Rows count from 0, so row 2 is the middle one: two numbers, the free centre, two
        // numbers. The regex must match the entire row, so a missing or extra cell fails.
        EXPECT_THAT(five[row], ::testing::MatchesRegex(row == 2 ? "([0-9][0-9],){2}XX,([0-9][0-9],){2}"
                                                                : "([0-9][0-9],){5}"))
            << five[row];
    }
    const std::vector<std::string> three = Rows(Bingo75UtilsTester::GridText(3).substr(1));
    ASSERT_EQ(three.size(), 3U);
    for (const std::string& row : three) {
        EXPECT_THAT(row, ::testing::MatchesRegex("([0-9][0-9],){3}")) << row;
    }
    // The call for 3 columns changed the shared geometry while it ran; 5 here shows that it was
    // restored.
    EXPECT_EQ(BingoClient::Bingo75Utils::ColumnsCount(), 5) << "the shared card geometry is put back";
    f.View<Bingo75UtilsTester>().TestBingoConfig(4);
    EXPECT_TRUE(f.Logged("ERROR", "Unsupported Number of Columns: 4"));
    EXPECT_FALSE(f.Logged("", "4x4 Card Configuration"));
}

// Each load gives back what the last one held, so a handle or an object is never left behind.
TEST(TestViewsTest, AssetLoadsReleaseWhatTheyHeldBeforeTheNextOne) {
    TestViewsScene f;
    auto& view = f.View<AssetLoadTestView>();
    view.LoadAsyncOp();
    // A copy of the handle is kept because the view replaces its own at the next load; the copy
    // shows whether the old one was really released.
    const Engine::AssetHandle<Engine::SceneTemplate> first = view.AsyncOp();
    f.driver.StepFrames(3);
    EXPECT_TRUE(f.Logged("INFO", "Loading done, asyncOp=" + first.DebugName()));
    view.LoadAsyncOp();
    EXPECT_FALSE(first.IsValid()) << "released by the second load";
    // A count of 1 shows that the second load did not pile a reference on top of the first.
    EXPECT_EQ(view.AsyncOp().ReferenceCount(), 1);
    view.ReleaseAsyncOp();
    EXPECT_FALSE(view.AsyncOp().IsValid());

    view.LoadObject();
    f.driver.StepFrames(3);
    ASSERT_NE(view.HeldObject(), nullptr);
    EXPECT_TRUE(f.Logged("INFO", "Sequence finished"));
    f.ClearLines();
    // The second call finds nothing held and returns early. Were the asset given back twice, the
    // engine's console would hold a warning.
    view.ReleaseObject();
    view.ReleaseObject();
    EXPECT_EQ(view.HeldObject(), nullptr);
    EXPECT_EQ(f.console.Count(Framework::ConsoleLevel::Warning), 0U) << "released once";
    EXPECT_THAT(f.Messages("WARN"), ::testing::IsEmpty());

    f.ClearLines();
    // The token is cancelled within the call, before a frame is stepped, so the load must not
    // report success. The load after it succeeds because the cancel put a new token source in
    // place.
    view.LoadCancelTest();
    f.driver.StepFrames(3);
    EXPECT_FALSE(f.Logged("", "Loaded successfully"));
    view.LoadWithCancellationToken();
    f.driver.StepFrames(3);
    EXPECT_TRUE(f.Logged("INFO", "Loaded successfully Bingo/CardView"));
    EXPECT_NE(view.HeldObject(), nullptr);
}

TEST(TestViewsTest, ARandomWinnerIsABotOfItsDrawAndTheShapeShowsAT) {
    TestViewsScene f;
    auto& winners = f.View<WinnerListTester>();
    winners.ShowRandomWinner(1);
    f.driver.StepFrames(2);
    ASSERT_EQ(winners._winnerList->Data->Count(), 1);
    const Api::BingoCall& call = winners._winnerList->Data->List().front().BingoCall;
    // The number is read back from the name, since it is random. The level is its integer tenth:
    // "Random-57" must have level 5.
    const int r = std::stoi(call.display_name().substr(std::string("Random-").size()));
    // std::stoi stops at the first character that is not a digit, so building the name again
    // catches leftover text after the number.
    EXPECT_EQ(call.display_name(), "Random-" + std::to_string(r));
    EXPECT_EQ(call.player_level(), r / 10);
    EXPECT_EQ(call.player_id(), "bot");
    EXPECT_EQ(call.place(), 1);
    for (int place = 2; place <= 4; ++place) {
        winners.ShowRandomWinner(place);
    }
    f.driver.StepFrames(30);
    f.Shoot("TestViews.png");

    auto& shape = f.View<PopupBingoShapeTester>();
    shape.Show();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    BingoClient::BingoRulesPopUpView& popUp = *shape._bingoShapePopUpView.Get();
    EXPECT_EQ(popUp._description->Text(), "DAUB NUMBERS IN \"T\" SHAPE");
    std::string daubed;
    for (std::size_t cell = 0; cell < 25 && cell < popUp._cells.size(); ++cell) {
        daubed += popUp._cells[cell]->_daubed->ActiveSelf() ? "1" : "0";
    }
    // Read in fives this is 11111 and then four times 00100: the top row and the centre column of
    // a 5 x 5 card.
    EXPECT_EQ(daubed, "1111100100001000010000100");
    f.Shoot("TestViewsShapePopUp.png");
}

}  // namespace
}  // namespace Tovak::Mock
