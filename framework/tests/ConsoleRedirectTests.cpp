/*
 * Checks that text written to std::cout and to Trace arrives in the game console as prefixed log
 * lines. Standard output is gathered in a buffer and becomes a line at a line feed or an explicit
 * flush, while each Trace write is a line of its own. Both redirects change state shared by the
 * whole process, so the tests undo them afterwards, except for the one that exits with the
 * redirect in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "framework/logging/StdOutToGameConsole.h"
#include "framework/logging/Trace.h"
#include "framework/logging/testing/LogCapture.h"

namespace Tovak::Framework {
namespace {

std::vector<std::string> Texts(const Framework::LogCapture& console) {
    std::vector<std::string> texts;
    for (const auto& line : console.Lines()) {
        texts.push_back(line.text);
    }
    return texts;
}

class StdOutRedirectTest : public ::testing::Test {
protected:
    void SetUp() override { StdOutToGameConsole::Redirect(); }
    void TearDown() override { StdOutToGameConsole::Restore(); }
};

TEST_F(StdOutRedirectTest, PiecesGatherIntoOneLineAtTheLineFeed) {
    Framework::LogCapture console;
    std::cout << "a";
    std::cout << "b";
    EXPECT_TRUE(console.Lines().empty());
    std::cout << "c\n";
    EXPECT_THAT(Texts(console), ::testing::ElementsAre("STDOUT: abc\n"));
    EXPECT_EQ(console.Lines()[0].level, ConsoleLevel::Log);
}

TEST_F(StdOutRedirectTest, CharactersAndExplicitFlushesEndALineToo) {
    Framework::LogCapture console;
    std::cout << 'x' << 'y' << '\n';
    std::cout << "no line feed" << std::flush;
    // An empty buffer writes nothing at a flush.
    std::cout << std::flush;
    EXPECT_THAT(Texts(console), ::testing::ElementsAre("STDOUT: xy\n", "STDOUT: no line feed"));
}

TEST_F(StdOutRedirectTest, DeviceBridgeNoiseIsDroppedAndTheBufferStillEmpties) {
    Framework::LogCapture console;
    // The noise is recognised by different parts of the line, not by one common prefix.
    for (const char* noise : {"* daemon started; adb server is out of date\n", "[Logcat] x\n",
                              "AndroidLogcat\n", "List of devices attached\n", "adb: no devices\n"}) {
        std::cout << noise;
    }
    // Had a dropped line stayed in the buffer, its text would come out in front of "kept".
    std::cout << "kept\n";
    EXPECT_THAT(Texts(console), ::testing::ElementsAre("STDOUT: kept\n"));
}

TEST(StdOutRedirectExitTest, ARedirectLeftInPlaceEndsTheProgramCleanly) {
    // The threadsafe style runs the statement in a freshly started process, so the exit and the
    // redirect do not touch this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StdOutToGameConsole::Redirect();
            std::cout << "pending without a line feed";
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TraceRedirectTest, EveryWriteIsOneTraceLine) {
    // Listeners are shared, so one left by earlier code could add lines of its own; the list is
    // emptied again at the end.
    Trace::ClearListeners();
    TraceToGameConsole::Redirect();
    Framework::LogCapture console;
    Trace::Write("partial");
    Trace::WriteLine("whole");
    EXPECT_THAT(Texts(console), ::testing::ElementsAre("TRACE: partial", "TRACE: whole"));
    Trace::ClearListeners();
}

}  // namespace
}  // namespace Tovak::Framework
