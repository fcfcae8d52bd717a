// What a user sees in the terminal: the game run as a release build runs it, headless.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/GameConnection.h"
#include "apps/vandrel/GameStart.h"
#include "framework/Config.h"
#include "platform/core/testing/LoggedOnce.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/Files.h"

namespace Tovak::Apps {
namespace {

// Sends one of the process's descriptors into a file while it lives; Text reads what arrived.
class DescriptorToFile {
public:
    DescriptorToFile(int descriptor, std::filesystem::path file)
        : descriptor_(descriptor), file_(std::move(file)), saved_(::dup(descriptor)) {
        std::fflush(nullptr);
        const int target = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (saved_ < 0 || target < 0 || ::dup2(target, descriptor_) < 0) {
            throw std::runtime_error("Cannot redirect a descriptor");
        }
        ::close(target);
    }
    ~DescriptorToFile() { Restore(); }
    DescriptorToFile(const DescriptorToFile&) = delete;
    DescriptorToFile& operator=(const DescriptorToFile&) = delete;

    std::string Text() {
        Restore();
        return Engine::Files::ReadAllText(file_);
    }

private:
    void Restore() {
        if (saved_ >= 0) {
            std::fflush(nullptr);
            ::dup2(saved_, descriptor_);
            ::close(saved_);
            saved_ = -1;
        }
    }

    int descriptor_;
    std::filesystem::path file_;
    int saved_;
};

TEST(QuietConsoleTests, TheReleaseGameHeadlessPrintsOnlyItsScreenshotLineAndLogsTheRestToItsFile) {
    Core::TempDirectory folder;
    AppOptions options;
    options.dataDir = folder / "data";
    options.window = false;
    options.frames = 60;
    options.screenshot = (folder / "out.png").string();
    options.releaseBuild = true;

    int code = -1;
    std::string out;
    std::string err;
    // The run says what a new process says, whatever earlier tests in this one said.
    Core::ForgetLoggedOnce();
    {
        DescriptorToFile stdoutFile(STDOUT_FILENO, folder / "stdout.txt");
        DescriptorToFile stderrFile(STDERR_FILENO, folder / "stderr.txt");
        code = RunApp(options, {"Vandrel", "vandrel"}, [](AppContext& app) {
            StartGame(app, GameConnection::ForEnvironment(app.options.backend));
        });
        out = stdoutFile.Text();
        err = stderrFile.Text();
    }

    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "Wrote " + options.screenshot + " (1080 x 1920, frame 60)\n");
    // The one warning a user can act on: a build that names no server says so.
    const bool namesNoServer = IsUnderInvalidDomain(Framework::Config::ApiEndpointUri);
    if (namesNoServer) {
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
        EXPECT_TRUE(err.starts_with("Warning: The production API address ")) << err;
    } else {
        EXPECT_EQ(err, "");
    }
    // The rest is in the log file: the outside layers' own lines, the absent sign-in said once at info
    // level, the analytics events once each (the sinks' echoes are debug lines, left out).
    const std::string log = "\n" + Engine::Files::ReadAllText(folder / "data" / "vandrel.log");
    EXPECT_NE(log.find("\nAppsFlyer, starting sdk\n"), std::string::npos) << log;
    const std::string google = "\nGoogle sign-in is not available on this platform\n";
    const std::size_t said = log.find(google);
    EXPECT_NE(said, std::string::npos) << log;
    EXPECT_EQ(log.find(google, said + 1), std::string::npos) << log;
    EXPECT_NE(log.find("\nloading_start, [[game_place: login_screen]]\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Appending event to"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error: "), std::string::npos) << log;
    EXPECT_EQ(log.find("STDOUT: "), std::string::npos) << log;
    EXPECT_EQ(log.find("dropped until logging is configured"), std::string::npos) << log;
}

}  // namespace
}  // namespace Tovak::Apps
