// A hosts' application in another process joining the player's back end: the hand-over file, and the host's
// studio driving the player's room over loopback while the player's own round driver gives way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/vandrel-host/HostMainScreen.h"
#include "apps/vandrel-host/HostStart.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-play/HostHandOver.h"
#include "apps/vandrel-play/HostPlaySession.h"
#include "apps/vandrel-play/HostStudio.h"
#include "apps/vandrel-play/HostTour.h"
#include "apps/vandrel-play/HostTourPlayer.h"
#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/StartScreen.h"
#include "backend/LocalBackend.h"
#include "backend/RoundDriver.h"
#include "backend/StudioRelay.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/StudioArea.h"
#include "framework/Config.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Play {
namespace {

constexpr const char* HostDevice = "0123456789abcdef0123456789abcdef";

// A pid no process has: a child's, once it has ended.
long EndedPid() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A player's back end of its own, ended mid-test, that admits this host's device.
std::unique_ptr<Backend::LocalBackend> PlayersBackEnd() {
    auto players = std::make_unique<Backend::LocalBackend>();
    players->Area<Backend::HostArea>().AllowHostDevice(HostDevice, TourHostId, TourHostName);
    return players;
}

// The hand-over that joins this host to `players`, from this process.
HostHandOver HandOverOn(const Backend::LocalBackend& players) {
    return {players.Environment(), players.CertificatePem(), HostDevice, ::getpid()};
}

struct HostJoinTest : ::testing::Test {
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("host-join-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    HostHandOver HandOver(long pid = ::getpid()) const {
        return {backend.Environment(), backend.CertificatePem(), HostDevice, pid};
    }

    Core::TestDriver driver;
    Backend::LocalBackend backend;
    std::filesystem::path folder;
};

TEST_F(HostJoinTest, TheHandOverIsTheUsersAloneAndAStaleMissingOrForeignOneIsRefusedClearly) {
    const std::filesystem::path file = folder / HostHandOverFile;
    ASSERT_EQ(WriteHostHandOver(file, HandOver()), "");
    struct stat facts {};
    ASSERT_EQ(::stat(file.c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600u);
    const ReadHostHandOverResult read = ReadHostHandOver(file);
    ASSERT_TRUE(read.handOver.has_value()) << read.error;
    EXPECT_EQ(read.handOver->environment.ApiEndpointUri, backend.Environment().ApiEndpointUri);
    EXPECT_EQ(read.handOver->environment.DevicePublicKey, backend.Environment().DevicePublicKey);
    EXPECT_EQ(read.handOver->certificatePem, backend.CertificatePem());
    EXPECT_EQ(read.handOver->hostDevice, HostDevice);

    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"missing", [](const std::filesystem::path&) {}, "no hand-over file at"},
        {"readable by others",
         [&](const std::filesystem::path& at) {
             ASSERT_EQ(WriteHostHandOver(at, HandOver()), "");
             ::chmod(at.c_str(), 0644);
         },
         "that only this user can read (0600)"},
        {"its player's run ended",
         [&](const std::filesystem::path& at) { ASSERT_EQ(WriteHostHandOver(at, HandOver(EndedPid())), ""); },
         "is stale: the player's run that wrote it has ended"},
        {"not a hand-over",
         [](const std::filesystem::path& at) {
             std::ofstream(at) << "{\"api\": \"https://example.com/\"}";
             ::chmod(at.c_str(), 0600);
         },
         "is not a hand-over of a back end on 127.0.0.1"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path at = folder / (std::string(c.what) + ".json");
        c.make(at);
        const ReadHostHandOverResult refused = ReadHostHandOver(at);
        EXPECT_FALSE(refused.handOver.has_value()) << c.what;
        EXPECT_NE(refused.error.find(c.says), std::string::npos) << c.what << ": " << refused.error;
    }
}

// The player's window as PlaySession plays it: the studio's relay, and the round driver giving way to it.
struct PlayersRoom {
    explicit PlayersRoom(HostJoinTest& test)
        : relay(test.backend.Area<Backend::StudioArea>(), test.backend.Room(),
                test.backend.Area<Backend::ChatArea>(), test.driver.Loop()),
          rounds(test.backend.Room(), test.driver.Loop(), Options()),
          player(test.backend) {}

    Backend::RoundDriver::Options Options() {
        Backend::RoundDriver::Options options;
        options.givesWay = [this] { return relay.HostDriving(); };
        return options;
    }

    Backend::StudioRelay relay;
    Backend::RoundDriver rounds;
    HostTourPlayer player;
};

TEST_F(HostJoinTest, TheAdmittedHostsRoundAndLineReachThePlayerWhileThePlayersDriverGivesWay) {
    backend.Area<Backend::HostArea>().AllowHostDevice(HostDevice, TourHostId, TourHostName);
    PlayersRoom room(*this);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return room.player.Open(); }));
    // The player's driver has scheduled its round; the host's round and line come before its count-down ends.
    HostStudio studio(HandOver(), driver.Loop());
    // Logged in, the studio reads the players' count-down, which a host's driver starts from.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return studio.Ready(); }));
    EXPECT_FALSE(studio.RoundStartIso().empty());
    EXPECT_EQ(studio.RoundStartIso(), backend.Room().RoundStartIso());
    EXPECT_FALSE(studio.HasBalls());
    studio.ScheduleRound((driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(3)).ToIsoString());
    studio.CallBall(61);
    studio.Say("Eyes down, everyone!");
    ASSERT_TRUE(driver.PumpIoUntil(
        [&] { return room.player.HeardBall(61) && room.player.HeardLine("Eyes down, everyone!"); }));
    EXPECT_TRUE(studio.Refusals().empty());
    EXPECT_TRUE(room.relay.HostDriving());
    // The studio's count of the round's bingos left, which the host's driver ends the round by, follows the
    // room's: a bingo won in the room (the player's) counts as the host's own do.
    EXPECT_EQ(studio.BingosLeft(), Backend::RoomArea::BingosPerRound);
    backend.Room().CallOthersBingo("Guest 1");
    driver.Step();
    studio.CallOthersBingo("Mara", 17);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return studio.Idle(); }));
    EXPECT_EQ(studio.BingosLeft(), Backend::RoomArea::BingosPerRound - 2);

    // Past the player's count-down, within the host's lease: the player's driver calls nothing.
    const std::string round = backend.Room().RoundId();
    driver.RunFor(Core::TimeSpan::FromSeconds(Backend::StudioRelay::LeaseSeconds - 1), 10);
    EXPECT_EQ(backend.Room().BallsCalled(), std::vector<int>{61});
    // The host gone silent past its lease, the player's driver takes the room back: it ends the round the
    // host left with balls, and plays on.
    driver.RunFor(Core::TimeSpan::FromSeconds(2), 10);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return room.player.HeardRoundEnd(round); }));
    EXPECT_FALSE(room.relay.HostDriving());
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(HostJoinTest, ADeviceTheBackEndDoesNotAdmitDrivesNothing) {
    backend.Area<Backend::HostArea>().AllowHostDevice(HostDevice, TourHostId, TourHostName);
    PlayersRoom room(*this);
    HostHandOver other = HandOver();
    other.hostDevice = "fedcba9876543210fedcba9876543210";
    HostStudio studio(other, driver.Loop());
    studio.CallBall(61);
    studio.Say("Not a host");
    ASSERT_TRUE(driver.PumpIoUntil([&] { return studio.Idle() && studio.Ready(); }));
    const std::vector<std::string> refused{"403 round", "403 ball", "403 chat"};
    EXPECT_EQ(studio.Refusals(), refused);
    EXPECT_EQ(backend.Area<Backend::StudioArea>().Refusals(), refused);
    driver.Step();
    EXPECT_TRUE(backend.Room().BallsCalled().empty());
    EXPECT_FALSE(room.relay.HostDriving());
}

TEST_F(HostJoinTest, ThePlayersBackEndGoneForGoodIsToldOnceAndTheStudioSendsNoMore) {
    std::unique_ptr<Backend::LocalBackend> players = PlayersBackEnd();
    bool playerRuns = true;
    HostStudio studio(HandOverOn(*players), driver.Loop(), [&] { return playerRuns; });
    std::vector<std::string> told;
    studio.OnGone([&](const std::string& text) { told.push_back(text); });
    ASSERT_TRUE(driver.PumpIoUntil([&] { return studio.Ready() && studio.Idle(); }));
    players.reset();

    Framework::LogCapture log;
    // No answer while the player's run lives: a warning, and the studio goes on.
    studio.CallBall(61);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return studio.Idle(); }));
    EXPECT_FALSE(studio.Gone());
    EXPECT_EQ(studio.Refusals(), std::vector<std::string>{"0 ball"});
    EXPECT_EQ(log.Count(Core::ConsoleLevel::Warning), 1u);

    // The run ended too: gone for good, told once, and whatever the driver asks later goes nowhere.
    playerRuns = false;
    studio.CallBall(62);
    studio.Say("Anyone there?");
    // Found at the next frame; the ball on its way still comes back, and is no refusal.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return studio.Gone() && studio.Idle(); }));
    for (int ball = 63; ball < 66; ++ball) {
        studio.CallBall(ball);
    }
    studio.FinishRound({}, "");
    driver.RunFor(Core::TimeSpan::FromSeconds(10), 10);
    EXPECT_TRUE(studio.Idle());
    EXPECT_EQ(told, std::vector<std::string>{HostStudio::GoneText});
    EXPECT_EQ(studio.Refusals().size(), 1u);
    EXPECT_EQ(log.Count(Core::ConsoleLevel::Warning), 1u);
    EXPECT_EQ(log.Count(Core::ConsoleLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Core::ConsoleLevel::Error, "the player's back end on"));
}

// The run's end found between commands, with nothing sent: told at the next frame, once.
TEST_F(HostJoinTest, ThePlayersRunEndedIsToldAtTheNextFrameWithNothingSent) {
    std::unique_ptr<Backend::LocalBackend> players = PlayersBackEnd();
    bool playerRuns = true;
    HostStudio studio(HandOverOn(*players), driver.Loop(), [&] { return playerRuns; });
    int told = 0;
    studio.OnGone([&](const std::string&) { ++told; });
    ASSERT_TRUE(driver.PumpIoUntil([&] { return studio.Ready() && studio.Idle(); }));
    driver.RunFor(Core::TimeSpan::FromSeconds(1), 60);
    EXPECT_FALSE(studio.Gone());
    players.reset();
    playerRuns = false;
    Framework::LogCapture log;
    driver.RunFor(Core::TimeSpan::FromSeconds(1.0 / 60), 1);
    EXPECT_TRUE(studio.Gone());
    driver.RunFor(Core::TimeSpan::FromSeconds(1), 60);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(studio.Refusals().empty());
    EXPECT_EQ(log.Count(Core::ConsoleLevel::Error), 1u);
}

// The joined hosts' application as the play program runs it, headless: once the player's back end has ended
// for good (its room socket closing with it), the host is told STUDIO STOPPED within two seconds, over its
// main screen left whole, and its OK leads at once to the start screen, which says so and stays: no "Joining
// the room..." at the ended back end, before the pop-up or after it, and no Try Again that could only knock
// at it.
TEST(HostJoinProgram, AfterStudioStoppedTheOkLeadsToTheStartScreenThatSaysSoAndStays) {
    std::unique_ptr<Backend::LocalBackend> players = PlayersBackEnd();
    bool playerRuns = true;
    auto session =
        std::make_shared<HostPlaySession>(HandOverOn(*players), [&playerRuns] { return playerRuns; });
    Core::TempDirectory folder;
    Apps::AppOptions options;
    options.dataDir = folder / "data";
    options.window = false;
    options.frames = 40000;
    int frames = 0;
    int endedAt = -1;
    int okAt = -1;
    int joiningAfterOk = 0;
    int joiningBeforeTold = 0;
    int toldAt = -1;
    int tornWhileTold = 0;
    int shownAt = -1;
    std::string told;
    std::string status;
    bool tryAgain = true;
    std::optional<bool> loadingBar;
    const auto scene = [](Engine::World& world, const char* name) -> Engine::Scene* {
        for (Engine::Scene* loaded : world.Scenes()) {
            if (loaded->Name() == name) {
                return loaded;
            }
        }
        return nullptr;
    };
    const int code = Apps::RunApp(options, {"Vandrel Host", "vandrel-play"}, [&](Apps::AppContext& app) {
        session->Start(app);
        app.loop.AddPhaseHandler(Core::FramePhase::Update, [&, world = &app.world, loop = &app.loop] {
            ++frames;
            Engine::Scene* host = scene(*world, "HostScene");
            Engine::SceneObject* canvas =
                host != nullptr ? host->FindRoot(HostApplication::HostMainScreen::CanvasName) : nullptr;
            const auto* info =
                canvas != nullptr ? canvas->GetComponentInChildren<HostApplication::Views::HostInfoView>(true)
                                  : nullptr;
            const Engine::SceneObject* cover = info != nullptr ? info->_loadingScreen.Get() : nullptr;
            const bool joining = cover != nullptr && cover->ActiveInHierarchy();
            if (endedAt < 0) {
                // Joined: the main screen without its cover; then the player's game closes.
                if (canvas != nullptr && canvas->ActiveInHierarchy() && cover != nullptr && !joining) {
                    players.reset();
                    playerRuns = false;
                    endedAt = frames;
                }
                return;
            }
            if (okAt < 0) {
                joiningBeforeTold += joining ? 1 : 0;
                for (Framework::GenericPopUpView* popUp :
                     world->FindObjectsOfType<Framework::GenericPopUpView>(false)) {
                    if (!popUp->IsClosed() && popUp->Text &&
                        popUp->Text->Title() == std::optional<std::string>(HostStudio::GoneTitle)) {
                        told = popUp->Text->Description().value_or("");
                        toldAt = toldAt < 0 ? frames : toldAt;
                        // Two seconds over the host's main screen as it stood, its cover down, while the
                        // room's socket ends with the back end.
                        const bool whole =
                            canvas != nullptr && canvas->ActiveInHierarchy() && cover != nullptr && !joining;
                        tornWhileTold += whole ? 0 : 1;
                        if (frames - toldAt < 120) {
                            continue;
                        }
                        EXPECT_TRUE(Engine::Testing::HeadlessScreen(*world).Shoot(
                            Engine::Testing::ScreenshotFolder("host") / "host-join-studio-stopped-told.png"));
                        popUp->Close();
                        okAt = frames;
                    }
                }
                return;
            }
            joiningAfterOk += joining ? 1 : 0;
            Engine::Scene* start = scene(*world, "Start");
            Engine::SceneObject* startCanvas = start != nullptr ? start->FindRoot("Canvas") : nullptr;
            Engine::SceneObject* heading =
                startCanvas != nullptr ? startCanvas->Find("Panel/TMP_Heading") : nullptr;
            Engine::Label* label = heading != nullptr ? heading->GetComponent<Engine::Label>() : nullptr;
            if (shownAt < 0 && label != nullptr && label->PlainText() == Apps::ConnectionFailedHeading) {
                shownAt = frames;
                Engine::SceneObject* line = startCanvas->Find("TMP_StatusLine");
                status = line != nullptr && line->GetComponent<Engine::Label>() != nullptr
                             ? line->GetComponent<Engine::Label>()->PlainText()
                             : "no status line";
                Engine::SceneObject* button = startCanvas->Find(Apps::TryAgainButtonName);
                tryAgain = button != nullptr && button->ActiveInHierarchy();
                Engine::SceneObject* bar = startCanvas->Find(Apps::LoadingBarPath);
                loadingBar = bar != nullptr && bar->ActiveInHierarchy();
            }
            // A while on the start screen: it stays, the host scene not opened again.
            if (shownAt >= 0 && (frames - shownAt > 600 || host != nullptr)) {
                EXPECT_TRUE(Engine::Testing::HeadlessScreen(*world).Shoot(
                    Engine::Testing::ScreenshotFolder("host") / "host-join-studio-stopped.png"));
                loop->Quit();
            }
        });
    });
    Framework::Config::IsHostApplication = false;
    Framework::Config::ResetToDefaults();
    EXPECT_EQ(code, 0);
    ASSERT_GE(endedAt, 0) << "the host never joined the player's room in " << frames << " frames";
    ASSERT_GE(okAt, 0) << "no " << HostStudio::GoneTitle << " in the " << frames - endedAt
                       << " frames after the player's back end ended";
    EXPECT_EQ(told, HostStudio::GoneText);
    EXPECT_LE(toldAt - endedAt, 120) << "STUDIO STOPPED two seconds after the player's game ended at most";
    EXPECT_EQ(joiningBeforeTold, 0) << "the room joined again at the ended back end before the OK";
    EXPECT_EQ(tornWhileTold, 0) << "frames of the host's main screen torn down under STUDIO STOPPED";
    EXPECT_EQ(joiningAfterOk, 0) << "the room joined again at the ended back end after the OK";
    ASSERT_GE(shownAt, 0) << "no start screen in the " << frames - okAt << " frames after the OK, "
                          << joiningAfterOk << " of them joining the room";
    EXPECT_LE(shownAt - okAt, 60) << "the start screen a second after the OK at most";
    EXPECT_EQ(status, HostStudio::GoneText);
    EXPECT_FALSE(tryAgain);
    EXPECT_EQ(loadingBar, std::optional<bool>(false))
        << "a loading bar standing part-full, though nothing loads";
    EXPECT_GT(frames - shownAt, 600) << "the host scene opened again from the start screen";
}

}  // namespace
}  // namespace Tovak::Play
