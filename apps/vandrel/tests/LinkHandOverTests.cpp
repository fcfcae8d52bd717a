// A second start with a link hands the link to the program that runs on the same data folder.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/LinkHandOver.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/device/Application.h"

namespace Tovak::Apps {
namespace {

TEST(LinkHandOverTests, ALinkReachesTheListenerWholeAndInOrder) {
    Core::TempDirectory folder;
    EXPECT_FALSE(LinkHandOver::HandTo(folder.Path(), "vandrel://webstore-reward")) << "nobody listens";
    // Declared after the folder, so it is destroyed first and its socket goes before the directory
    // does.
    const auto listener = LinkHandOver::Listen(folder.Path());
    ASSERT_NE(listener, nullptr);
    // The first listener is still alive, so Listen must return null here instead of taking over
    // the socket, as it does for one left by an ended program.
    EXPECT_EQ(LinkHandOver::Listen(folder.Path()), nullptr) << "one listener a data folder";
    // Only the group and others bits are compared: mode 0600 passes and 0660 fails.
    EXPECT_EQ((std::filesystem::status(folder / LinkHandOver::SocketName).permissions() &
               (std::filesystem::perms::group_all | std::filesystem::perms::others_all)),
              std::filesystem::perms::none)
        << "the socket is the user's alone";

    const std::string longest(LinkHandOver::MaxLinkBytes, 'a');
    EXPECT_TRUE(LinkHandOver::HandTo(folder.Path(), "vandrel://webstore-reward"));
    EXPECT_TRUE(LinkHandOver::HandTo(folder.Path(), "vandrel://room/7"));
    EXPECT_TRUE(LinkHandOver::HandTo(folder.Path(), longest));
    EXPECT_FALSE(LinkHandOver::HandTo(folder.Path(), longest + "a")) << "too long to send";
    // One Take after three sends: the links wait at the listener as separate strings, and the
    // refused one leaves nothing behind.
    EXPECT_EQ(listener->Take(),
              (std::vector<std::string>{"vandrel://webstore-reward", "vandrel://room/7", longest}));
    EXPECT_TRUE(listener->Take().empty());
}

TEST(LinkHandOverTests, ASocketLeftByAnEndedProgramIsReplaced) {
    Core::TempDirectory folder;
    // The temporary listener dies in this statement, and the socket's file must go with it.
    LinkHandOver::Listen(folder.Path()).reset();
    EXPECT_FALSE(std::filesystem::exists(folder / LinkHandOver::SocketName)) << "removed at the end";
    // A program that ended without removing it: the socket's file stays, nobody answers.
    const std::string path = (folder / LinkHandOver::SocketName).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the file; without a listen call a connection is refused, and closing the
    // descriptor does not delete the file.
    ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(left);
    ASSERT_TRUE(std::filesystem::exists(path));

    const auto listener = LinkHandOver::Listen(folder.Path());
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(LinkHandOver::HandTo(folder.Path(), "vandrel://lobby"));
    EXPECT_EQ(listener->Take(), std::vector<std::string>{"vandrel://lobby"});
}

TEST(LinkHandOverTests, TheRunningProgramActivatesTheLinkAndASecondStartEndsAtOnce) {
    Core::TempDirectory folder;
    AppOptions options;
    options.dataDir = folder / "data";
    options.window = false;
    // The link is sent in frame 2, which leaves later frames to activate it before the run ends.
    options.frames = 4;
    std::vector<std::string> activated;
    bool secondStartBuilt = false;
    // Starts at -1 so that a second start that never ran cannot pass for exit code 0.
    int secondStart = -1;
    const int code = RunApp(options, {"Vandrel", "vandrel"}, [&](AppContext& app) {
        (void)app.application.DeepLinkActivated().Add(
            [&](const std::string& url) { activated.push_back(url); });
        // The counter lives in the closure between frames, and the test for equality makes the
        // second start happen once.
        app.loop.AddPhaseHandler(Core::FramePhase::Update, [&, frame = 0]() mutable {
            if (++frame == 2) {
                // The copy keeps the same dataDir, which is how the second start finds the running
                // program.
                AppOptions again = options;
                again.launchUrl = "vandrel://webstore-reward";
                secondStart =
                    RunApp(again, {"Vandrel", "vandrel"}, [&](AppContext&) { secondStartBuilt = true; });
            }
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(secondStart, 0);
    EXPECT_FALSE(secondStartBuilt) << "the second start hands the link over and ends";
    EXPECT_EQ(activated, std::vector<std::string>{"vandrel://webstore-reward"});
}

}  // namespace
}  // namespace Tovak::Apps
