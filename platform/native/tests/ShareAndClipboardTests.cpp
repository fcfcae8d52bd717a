/*
 * Covers sharing and the clipboard, each with its local implementation and its fake. The local
 * share has no sheet to open, so it returns false and logs only which kinds of content it was
 * given. The local clipboard keeps its text inside the process when there is no window. The fakes
 * record each call, so that tests of other code can look at it later.
 */
#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/native/LocalClipboard.h"
#include "platform/native/LocalNativeShare.h"
#include "platform/native/testing/FakeClipboard.h"
#include "platform/native/testing/FakeNativeShare.h"

namespace Tovak::Native {
namespace {

using Core::ConsoleCapture;
using Core::ConsoleLevel;

TEST(ShareAndClipboardTests, LocalShareLogsTheShareKindButNeverItsContentAndReportsNoSheet) {
    ConsoleCapture console;
    LocalNativeShare share;
    EXPECT_FALSE(share.Share({"Logs", "Send logs", "Here they are", "/tmp/game.log"}));
    EXPECT_FALSE(share.Share(
        {"Invite me@example.com", "Join me", "https://example.test/invite/CODE42", std::nullopt}));
    const auto lines = console.Lines();
    // Asserted because the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, ConsoleLevel::Log);
    EXPECT_EQ(lines[0].text, "Share (no share sheet on this desktop): a text and a file");
    EXPECT_EQ(lines[1].text, "Share (no share sheet on this desktop): a text");
    for (const auto& line : lines) {
        // These come from both shares, and each is searched for in both lines. The search is
        // case-sensitive.
        for (const char* content : {"Logs", "Here they are", "/tmp/game.log", "me@example.com", "CODE42"}) {
            EXPECT_EQ(line.text.find(content), std::string::npos) << line.text;
        }
    }
}

TEST(ShareAndClipboardTests, FakeShareRecordsEachShare) {
    FakeNativeShare share;
    const ShareContent first{"s", "t", "x", "/f"};
    const ShareContent second{"s2", "t2", "x2", std::nullopt};
    share.Share(first);
    share.Share(second);
    EXPECT_EQ(share.Shares(), (std::vector<ShareContent>{first, second}));
}

TEST(ShareAndClipboardTests, LocalClipboardWithoutAWindowKeepsTheTextInTheProcess) {
    LocalClipboard clipboard;
    EXPECT_EQ(clipboard.GetText(), "");
    clipboard.SetText("REF-CODE-42");
    EXPECT_EQ(clipboard.GetText(), "REF-CODE-42");
    // Setting an empty text clears the clipboard; it is not ignored.
    clipboard.SetText("");
    EXPECT_EQ(clipboard.GetText(), "");
}

TEST(ShareAndClipboardTests, FakeClipboardRecordsEverySetAndTheLastWins) {
    FakeClipboard clipboard;
    clipboard.SetText("label");
    clipboard.SetText("rich text");
    EXPECT_EQ(clipboard.GetText(), "rich text");
    // The full history is kept as well as the current text, so a text that was overwritten can
    // still be checked.
    EXPECT_EQ(clipboard.Sets(), (std::vector<std::string>{"label", "rich text"}));
}

}  // namespace
}  // namespace Tovak::Native
