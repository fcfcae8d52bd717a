/*
 * Checks where console lines go: to a capture object while one lives, to a log file chosen by
 * SetOutput, or nowhere when below the level. Captures nest, and the innermost takes the lines.
 * Output settings belong to the whole process, so the file tests use a fixture that puts them
 * back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/testing/TempDirectory.h"

namespace Tovak::Core {
namespace {

TEST(ConsoleTests, CapturesRecordLevelsAndNest) {
    ConsoleCapture outer;
    Console::Log("plain");
    {
        ConsoleCapture inner;
        Console::Warning("careful");
        Console::Exception(std::make_exception_ptr(std::runtime_error("broke")));
        // An int is not a std::exception and has no message, so the line must say "unknown
        // exception".
        Console::Exception(std::make_exception_ptr(42));
        EXPECT_EQ(inner.Count(ConsoleLevel::Exception), 2u);
        EXPECT_TRUE(inner.Contains(ConsoleLevel::Exception, "broke"));
        EXPECT_TRUE(inner.Contains(ConsoleLevel::Exception, "unknown exception"));
        EXPECT_TRUE(inner.Contains(ConsoleLevel::Warning, "careful"));
        EXPECT_FALSE(inner.Contains("plain"));
    }
    Console::Error("after");
    // Only "plain" and "after" arrive here; lines written while the inner capture lived stay with
    // it.
    ASSERT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[0].level, ConsoleLevel::Log);
    EXPECT_EQ(outer.Lines()[1].text, "after");
    outer.Clear();
    EXPECT_TRUE(outer.Lines().empty());
}

TEST(ConsoleTests, ACaptureEndingOutOfTurnIsUnlinked) {
    // Held by pointer so that it can be destroyed before the capture made after it, which plain
    // locals cannot do.
    auto outer = std::make_unique<ConsoleCapture>();
    ConsoleCapture inner;
    outer.reset();
    Console::Log("still captured");
    EXPECT_TRUE(inner.Contains("still captured"));
}

std::string ReadText(const std::filesystem::path& path) {
    // A missing file reads as an empty string, the same as an empty file.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Restores the output the test binary runs with.
struct ConsoleOutputTests : ::testing::Test {
    // This body runs before the members are destroyed, so the console leaves the log file before
    // its folder is removed.
    ~ConsoleOutputTests() override { Console::SetOutput(saved); }
    ConsoleOutput saved = Console::Output();
    TempDirectory folder;
};

TEST_F(ConsoleOutputTests, TheLogFileTakesTheLinesAtItsLevelAndKeepsThePreviousRun) {
    // The folder "state" does not exist yet, so SetOutput has to create it.
    const std::filesystem::path file = folder.Path() / "state" / "game.log";
    // A terminal that shows nothing below errors keeps this test's lines off the terminal.
    ASSERT_TRUE(Console::SetOutput({ConsoleLevel::Exception, ConsoleLevel::Log, file}));
    Console::Debug("hidden detail");
    Console::Log("first run");
    Console::Warning("careful");
    Console::Error("broke");
    // Read while the log is still in use, so each line must reach the file as it is written.
    EXPECT_EQ(ReadText(file), "first run\nWarning: careful\nError: broke\n");

    // Setting the same file again starts a new run: the old text moves to game.log.1 and the file
    // begins empty.
    ASSERT_TRUE(Console::SetOutput({ConsoleLevel::Exception, ConsoleLevel::Debug, file}));
    Console::Debug("detail");
    EXPECT_EQ(ReadText(file), "Debug: detail\n");
    std::filesystem::path previous = file;
    // += appends to the file name, where / would add a path component.
    previous += ".1";
    EXPECT_EQ(ReadText(previous), "first run\nWarning: careful\nError: broke\n");
}

TEST_F(ConsoleOutputTests, AFileThatCannotBeOpenedLeavesTheTerminalAlone) {
    // A plain file where its folder should be.
    std::ofstream(folder.Path() / "taken") << "x";
    const std::filesystem::path file = folder.Path() / "taken" / "game.log";
    ConsoleCapture capture;
    EXPECT_FALSE(Console::SetOutput({ConsoleLevel::Exception, ConsoleLevel::Log, file}));
    EXPECT_TRUE(Console::Output().logFile.empty());
    EXPECT_TRUE(capture.Contains(ConsoleLevel::Warning, "cannot be written"));
    Console::Log("still works");
    EXPECT_TRUE(capture.Contains("still works"));
}

TEST(ConsoleTests, LogOnceSaysEachTextOnce) {
    ConsoleCapture capture;
    // The texts carry a suffix of their own because a text already logged anywhere in the process
    // would not appear again.
    Console::LogOnce("Ads are not available here (console test)");
    Console::LogOnce("Ads are not available here (console test)");
    Console::LogOnce("Sign-in is not available here (console test)");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, ConsoleLevel::Log);
    EXPECT_EQ(capture.Lines()[1].text, "Sign-in is not available here (console test)");
}

}  // namespace
}  // namespace Tovak::Core
