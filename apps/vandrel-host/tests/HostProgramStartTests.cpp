// The hosts' program's own start (StartHostApplication) as vandrel-host runs it: headless under RunApp, on
// the local back end, and with no back end to reach.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-host/HostMainScreen.h"
#include "apps/vandrel-host/HostShowGameService.h"
#include "apps/vandrel-host/HostShowGames.h"
#include "apps/vandrel-host/HostStart.h"
#include "apps/vandrel-host/views/info/HostInfoTemplates.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/GameConnection.h"
#include "apps/vandrel/StartScreen.h"
#include "backend/LocalBackend.h"
#include "backend/RoundDriver.h"
#include "backend/ShowGameDriver.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "backend/areas/VideoArea.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "framework/Config.h"
#include "framework/logging/testing/LogCapture.h"
#include "host/HostApplicationService.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "room/views/host/HostBreakEndView.h"
#include "room/views/host/HostMessageView.h"

namespace Tovak::Apps {
namespace {

using Framework::Config;
using Framework::ConsoleLevel;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One run of the program, headless, in a data folder of its own; the console's lines kept.
struct HostProgramRun {
    using Until = std::function<bool(Application::ProjectContext&)>;

    // RunApp gets a directory below this folder, so what one run stores is not found by the next.
    // It is a member, so it stays in place until the run's last check is done.
    Core::TempDirectory folder;
    Framework::LogCapture console;
    // Set once, when `until` first holds. It also keeps `until` from being called again should
    // another Update come after Quit, which matters to conditions that tear down their own objects
    // when they succeed.
    bool ended = false;
    // Stays true once the host scene has been seen, even after that scene is gone. A start screen
    // seen while it is false is therefore the one before the host scene, and one seen while it is
    // true is a return to it.
    bool hostSceneOpened = false;
    // Counted up before `until` is called, so a condition that stores it stores the number of the
    // frame it is running in.
    int frames = 0;

    // Config is static and outlives the run, so a host run's settings would otherwise reach the
    // next test in the same process. As a destructor this also happens when an ASSERT leaves the
    // test early.
    ~HostProgramRun() {
        Config::IsHostApplication = false;
        Config::ResetToDefaults();
    }

    // Runs the program on the connection until `until` holds (the loop then ends) or for `maxFrames` frames;
    // `beforeStart` sees the program's context first (the back end admits its device).
    int Run(const GameConnection& connection, int maxFrames, Until until,
            const std::function<void(AppContext&)>& beforeStart = {}) {
        AppOptions options;
        options.dataDir = folder / "data";
        options.window = false;
        // Bounds the run: a condition that never holds ends in a failed check with `ended` still
        // false, not in a test that hangs. At 60 frames a second, 20000 frames are about 333
        // seconds of the program's time.
        options.frames = maxFrames;
        return RunApp(options, {"Vandrel Host", "vandrel-host"}, [&](AppContext& app) {
            // Must come before StartHostApplication: the tests admit the device and create their
            // drivers here, and a log-in could otherwise start on a back end that does not know
            // the device yet.
            if (beforeStart) {
                beforeStart(app);
            }
            Application::ProjectContext& project = StartHostApplication(app, connection);
            // `until` is copied into the handler, while the context and the project are held by
            // reference, so both must live until the loop's last frame.
            app.loop.AddPhaseHandler(Core::FramePhase::Update, [this, &app, &project, until] {
                ++frames;
                // Sampled before `until` runs, so a condition that reads the flag sees this
                // frame's state and not the last one's.
                hostSceneOpened = hostSceneOpened || HostScene(project) != nullptr;
                if (!ended && until(project)) {
                    ended = true;
                    app.loop.Quit();
                }
            });
        });
    }

    // Gives null as long as the host scene is not loaded, which is normal at the start of a run
    // and after going back; callers have to check.
    static Engine::Scene* HostScene(Application::ProjectContext& project) {
        return project.Scenes().GetSceneByName("HostScene");
    }

    // Holds only when the scene, its active canvas, the scene's service and a round id are all
    // there. The canvas alone would not do: the round id is what tells a joined room from a main
    // screen still waiting for one.
    static bool MainScreenOnAJoinedRoom(Application::ProjectContext& project) {
        Engine::Scene* scene = HostScene(project);
        if (scene == nullptr) {
            return false;
        }
        Engine::SceneObject* canvas = scene->FindRoot(HostApplication::HostMainScreen::CanvasName);
        Di::Context* context = project.Scenes().ContextOf(*scene);
        // Looked up anew on each call, from the scene's own context, because going back and
        // logging in again replaces the scene. TryResolve lets a missing service count as "not
        // yet" in the checks below.
        const auto monitor = context != nullptr
                                 ? context->Container().TryResolve<HostApplication::HostApplicationService>()
                                 : nullptr;
        return canvas != nullptr && canvas->ActiveInHierarchy() && monitor != nullptr &&
               !monitor->Round().round_id().empty();
    }

    // Matches the level exactly. Exception lines are not among the Error lines, so a test that
    // wants neither has to ask for both.
    std::vector<std::string> Lines(ConsoleLevel level) const {
        std::vector<std::string> lines;
        for (const Framework::LoggedLine& line : console.Lines()) {
            if (line.level == level) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }
};

TEST(HostProgramStart, OnTheLocalBackEndTheMainScreenComesUpOnTheFirstRoomWithNothingLoggedAsAnError) {
    // Declared before the run and so destroyed after it: the program never outlives the back end
    // it talks to in this test.
    Backend::LocalBackend backend;
    HostProgramRun run;
    const int code =
        run.Run(GameConnection::ForTestEnvironment(backend.Environment(), backend.CertificatePem()), 20000,
                &HostProgramRun::MainScreenOnAJoinedRoom, [&backend](AppContext& app) {
                    // The device's identifier comes from the program's own context, so the host
                    // can be admitted only from this callback and not before Run.
                    backend.Area<Backend::HostArea>().AllowHostDevice(app.device.DeviceUniqueIdentifier(),
                                                                      "h1", "Anna Host");
                });
    EXPECT_EQ(code, 0);
    // The loop ends either because the condition held or because the frames ran out. Only `ended`
    // tells the two apart, so it is checked besides the exit code.
    EXPECT_TRUE(run.ended) << "no main screen on a joined room after " << run.frames << " frames";
    EXPECT_THAT(run.Lines(ConsoleLevel::Error), IsEmpty());
    EXPECT_THAT(run.Lines(ConsoleLevel::Exception), IsEmpty());
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// The main screen's go-back ends the host scene for the start screen, which names the local back end the
// program was started on and logs in on it again: the main screen comes up on a joined room once more.
TEST(HostProgramStart, GoingBackFromAJoinedMainScreenLogsInAgainOnTheSameBackEndAndJoins) {
    Backend::LocalBackend backend;
    HostProgramRun run;
    // Splits the condition into two phases: until the click it waits for the first joined main
    // screen, after it for the start screen and then for a second joined main screen.
    bool wentBack = false;
    std::string status;
    const int code = run.Run(
        GameConnection::ForTestEnvironment(backend.Environment("Local"), backend.CertificatePem()), 20000,
        [&](Application::ProjectContext& project) {
            if (!wentBack) {
                if (!HostProgramRun::MainScreenOnAJoinedRoom(project)) {
                    return false;
                }
                const auto* info = HostProgramRun::HostScene(project)
                                       ->FindRoot(HostApplication::HostMainScreen::CanvasName)
                                       ->GetComponentInChildren<HostApplication::Views::HostInfoView>(true);
                if (info == nullptr || !info->_goBackButton) {
                    ADD_FAILURE() << "no go-back button on the main screen";
                    // Returning true ends the loop at once. The failure is already recorded, and
                    // waiting for the frame limit would add nothing.
                    return true;
                }
                // Raises the button's event directly, so the test depends on what is connected to
                // the button and not on pointer input or layout.
                info->_goBackButton->OnClick().Raise();
                wentBack = true;
                // This frame still has the old main screen on its joined room, so it must not
                // count as the second one.
                return false;
            }
            const std::vector<Engine::Scene*> loaded = project.Scenes().LoadedScenes();
            // Read once, in the first frame in which Start is the only scene loaded. While scenes
            // change over, more than one can be loaded, and the size check passes over those
            // frames.
            if (status.empty() && loaded.size() == 1 && loaded.front()->Name() == "Start") {
                Engine::SceneObject* lines =
                    loaded.front()->FindRoot("Canvas") != nullptr
                        ? loaded.front()->FindRoot("Canvas")->Find("Panel/TMP_Status")
                        : nullptr;
                Engine::Label* label = lines != nullptr ? lines->GetComponent<Engine::Label>() : nullptr;
                // A missing label gives a text as well. The status is then no longer empty, the
                // run can go on to its end, and the check on the status fails showing "no status".
                status = label != nullptr ? label->PlainText() : "no status";
            }
            // The status has to be there first: after the click the old host scene may stand for
            // some frames, and without this condition it would pass for the new log-in.
            return !status.empty() && HostProgramRun::MainScreenOnAJoinedRoom(project);
        },
        [&backend](AppContext& app) {
            backend.Area<Backend::HostArea>().AllowHostDevice(app.device.DeviceUniqueIdentifier(), "h1",
                                                              "Anna Host");
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(wentBack) << "no main screen to go back from after " << run.frames << " frames";
    EXPECT_TRUE(run.ended) << "no main screen on a joined room after going back, " << run.frames << " frames";
    // "Local" is the name handed to Environment() above, so the text shows that the start screen
    // names the back end of this very run.
    EXPECT_THAT(status, HasSubstr("Backend: Local, not connected"));
    EXPECT_THAT(run.Lines(ConsoleLevel::Error), IsEmpty());
}

// The join's bingo pool is the round's whole: a host joining late, with a break coming, is warned of it once
// the bingos left fall to the log-in's first threshold (30 percent) of the round's 30, and not above it.
TEST(HostProgramStart, AHostJoiningLateIsWarnedOfTheBreakAtTheShareOfTheRoundsWholePool) {
    struct Case {
        int bingosBeforeTheJoin;
        bool warned;
    };
    // After the join one more bingo: 30 - 21 = 9 left is 30 percent of the pool; 30 - 11 = 19 is 63.
    for (const Case c : {Case{20, true}, Case{10, false}}) {
        // Each case has its own back end and program, so the bingos and the break of the first do
        // not count in the second.
        Backend::LocalBackend backend;
        HostProgramRun run;
        // The last 1 is Rosa's bingo, called after the join. With 30 a round this gives 30 - 20 -
        // 1 = 9 for the first case and 30 - 10 - 1 = 19 for the second.
        const int left = Backend::RoomArea::BingosPerRound - c.bingosBeforeTheJoin - 1;
        bool pushed = false;
        std::string notice;
        const int code = run.Run(
            GameConnection::ForTestEnvironment(backend.Environment(), backend.CertificatePem()), 20000,
            [&](Application::ProjectContext& project) {
                if (!HostProgramRun::MainScreenOnAJoinedRoom(project)) {
                    return false;
                }
                Engine::Scene& scene = *HostProgramRun::HostScene(project);
                // The context needs no null check here: MainScreenOnAJoinedRoom has just resolved
                // a service from it in the same frame.
                const auto round =
                    project.Scenes().ContextOf(scene)->Container().TryResolve<BingoClient::IBingoViewModel>();
                if (!pushed) {
                    // Done once. The break is scheduled before the bingo, so it is already coming
                    // when the count falls to the value under test. The condition then waits, as
                    // the push has yet to reach the program.
                    pushed = true;
                    backend.Area<Backend::VideoArea>().ScheduleBreak();
                    backend.Room().CallOthersBingo("Rosa");
                    return false;
                }
                // Waiting for the exact count shows that the bingo has arrived before the notice
                // is read. Without it, the case with no warning could pass merely because it
                // looked too early.
                if (round == nullptr || round->BingoLeft().Value() != left) {
                    return false;
                }
                const auto* info = scene.FindRoot(HostApplication::HostMainScreen::CanvasName)
                                       ->GetComponentInChildren<HostApplication::Views::HostInfoView>(true);
                notice = info != nullptr && info->_roundBreakMessageView
                             ? info->_roundBreakMessageView->_message->Text()
                             : "no notice view";
                return true;
            },
            [&backend, &c](AppContext& app) {
                backend.Area<Backend::HostArea>().AllowHostDevice(app.device.DeviceUniqueIdentifier(), "h1",
                                                                  "Anna Host");
                // Runs before the program starts, so the join meets a round already short of these
                // bingos. A pool taken from what is left at the join would be 10 and not 30 in the
                // first case, and 9 of 10 would be far above the threshold.
                for (int k = 0; k < c.bingosBeforeTheJoin; ++k) {
                    backend.Room().CallOthersBingo("Bot " + std::to_string(k + 1));
                }
            });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(run.ended) << c.bingosBeforeTheJoin << " bingos before: not at " << left << " left after "
                               << run.frames << " frames";
        // One comparison serves both cases: the text has to be the warning when 9 are left and has
        // to be something else when 19 are.
        EXPECT_EQ(notice == "BREAK AT THE END OF THIS ROUND!", c.warned)
            << c.bingosBeforeTheJoin << " bingos before the join, " << left << " left: \"" << notice << "\"";
    }
}

// The play program's show as a joined host meets it: rounds with a break between them (the break's push names
// the next round's start) and the show's games in the breaks, a trivia in the first and the prize wheel in
// the second, whose winners stay on the host's screen until CLOSE. In the break after the wheel the "BREAK
// ENDS IN" pill counts the break's last seconds down under the wheel's winners and leaves the screen as the
// round starts: it never rests on the screen at 0.00.
TEST(HostProgramStart, TheBreaksEndPillCountsDownUnderTheWheelsWinnersAndLeavesAsTheRoundStarts) {
    Backend::LocalBackend backend;
    HostProgramRun run;
    // Holds both drivers behind one shared pointer, since they are created in the start callback
    // but read and ended in the per-frame condition.
    struct Drivers {
        std::unique_ptr<Backend::RoundDriver> rounds;
        std::unique_ptr<Backend::ShowGameDriver> shows;
    };
    auto drivers = std::make_shared<Drivers>();
    // The anchored height from which the pill counts as gone from the screen: its resting top plus
    // its own height. Anything lower counts as shown, so a pill still sliding out is shown as
    // well.
    constexpr float PillHidden = HostApplication::Views::HostInfoTemplates::BreakEndTop +
                                 HostApplication::Views::HostInfoTemplates::BreakEndHeight;
    constexpr const char* AtZero = "BREAK ENDS IN 0.00";
    std::vector<std::string> countedUnderTheWinners;
    int framesAtZero = 0;
    int mostFramesAtZero = 0;
    // -1 means that the round after the wheel's break has not begun; from 0 on it counts that
    // round's frames.
    int framesSinceTheRoundStarted = -1;
    // Starts as true so that a run which never gets to look at the pill cannot pass the last
    // check.
    bool shownAtTheEnd = true;
    const int code = run.Run(
        GameConnection::ForTestEnvironment(backend.Environment(), backend.CertificatePem()), 12000,
        [&](Application::ProjectContext& project) {
            Engine::Scene* scene = HostProgramRun::HostScene(project);
            Engine::SceneObject* canvas =
                scene != nullptr ? scene->FindRoot(HostApplication::HostMainScreen::CanvasName) : nullptr;
            const auto* info =
                canvas != nullptr ? canvas->GetComponentInChildren<HostApplication::Views::HostInfoView>(true)
                                  : nullptr;
            // Frames without the view are skipped whole, so they neither add to the counts nor
            // reset them.
            if (info == nullptr || !info->_hostBreakEndView) {
                return false;
            }
            const Application::Views::HostBreakEndView& pill = *info->_hostBreakEndView;
            const bool shown = pill._rectTransform->AnchoredPosition().y < PillHidden;
            const std::string text = pill._message->Text();
            // Counts frames in a row. After 12 shown frames at 0.00 a hidden frame sets it back to
            // 0, while the maximum below stays 12, so separate short stays are not added up.
            framesAtZero = shown && text == AtZero ? framesAtZero + 1 : 0;
            mostFramesAtZero = std::max(mostFramesAtZero, framesAtZero);
            // Dereferenced unchecked: the drivers exist from the start callback on and are reset
            // only in the frame that returns true, after which Run does not call this condition
            // again.
            const std::vector<std::string>& games = drivers->shows->GamesStarted();
            // The wheel is the second game, and the list of started games only has to reach two.
            // This keeps the first break, with its trivia, out of all the counts below.
            const bool wheelPlayed = games.size() >= 2;
            const HostApplication::HostShowGameService* service =
                HostApplication::HostShowGames::Find(*scene);
            // Adds a text only when it differs from the last one, so the list's size measures how
            // often the countdown changed. A pill frozen on one text for a hundred frames adds a
            // single entry.
            if (wheelPlayed && shown && service != nullptr && service->ActiveWinnerInstance() != nullptr &&
                (countedUnderTheWinners.empty() || countedUnderTheWinners.back() != text)) {
                countedUnderTheWinners.push_back(text);
            }
            // Once the wheel has been played, the first frame with a ball on the room's list
            // counts as the start of the round. The branch below then adds one in each later
            // frame.
            if (wheelPlayed && framesSinceTheRoundStarted < 0 && !backend.Room().BallsCalled().empty()) {
                framesSinceTheRoundStarted = 0;
            } else if (framesSinceTheRoundStarted >= 0) {
                ++framesSinceTheRoundStarted;
            }
            // Three seconds into the round after the wheel's break.
            shownAtTheEnd = shown;
            // Also true for the -1 before the round, so the one check covers both the waiting and
            // the 3 x 60 = 180 frames after the start.
            if (framesSinceTheRoundStarted < 180) {
                return false;
            }
            // Ends the drivers while the loop and the room they were given still exist. The
            // context holds the same Drivers object, so emptying it here ends them for every
            // holder; the show driver goes first, as it would by member order.
            drivers->shows.reset();
            drivers->rounds.reset();
            return true;
        },
        [&backend, drivers](AppContext& app) {
            backend.Area<Backend::HostArea>().AllowHostDevice(app.device.DeviceUniqueIdentifier(), "h1",
                                                              "Anna Host");
            // Short rounds, each break the program's: the clip between rounds until the next one's start.
            Backend::RoundDriver::Options rounds;
            rounds.ballsPerRound = 3;
            rounds.othersBingoAfterBall = {2};
            Backend::VideoArea& video = backend.Area<Backend::VideoArea>();
            // The captured reference is to the back end's own area, not to a local copy, so it
            // stays valid when a round ends long after this callback has returned.
            rounds.betweenRounds = [&video](Core::DateTime next) { video.StartBreak(next.ToIsoString()); };
            drivers->rounds = std::make_unique<Backend::RoundDriver>(backend.Room(), app.loop, rounds);
            drivers->shows = std::make_unique<Backend::ShowGameDriver>(
                backend.Room(), backend.Area<Backend::ShowGameArea>(), app.loop);
            // The context shares ownership, so the drivers stay alive while the program runs,
            // whatever becomes of this callback's copy.
            app.held.push_back(drivers);
        });
    EXPECT_EQ(code, 0);
    // An ASSERT, because the checks on the counts mean little for a run that stopped early: with
    // no pill seen, the longest stay at 0.00 would be 0 and pass. The message checks for null, as
    // a finished run has reset the drivers.
    ASSERT_TRUE(run.ended) << "not three seconds into the round after the wheel's break after " << run.frames
                           << " frames; games: "
                           << ::testing::PrintToString(drivers->shows ? drivers->shows->GamesStarted()
                                                                      : std::vector<std::string>{});
    EXPECT_GE(countedUnderTheWinners.size(), 60u)
        << "the pill counts the break's last seconds down under the wheel's winners: "
        << ::testing::PrintToString(countedUnderTheWinners);
    // 30 frames are half a second, which leaves room for the last text to stand while the pill
    // slides away.
    EXPECT_LE(mostFramesAtZero, 30) << "the pill rested " << mostFramesAtZero
                                    << " frames on the screen at 0.00";
    EXPECT_FALSE(shownAtTheEnd) << "the pill still on the screen three seconds into the round";
}

// No back end at its address: each of the ten log-ins is refused and logged, no main screen comes, and after
// the tenth the program goes back to its start screen, which says the connection failed and what the host can
// do, its loop running on; once the back end answers at the address, its Try Again logs in and joins.
TEST(HostProgramStart, WithNoBackEndEachLogInFailsLoggedTheTenthSaysSoOnTheStartScreenAndTryingAgainJoins) {
    Backend::LocalBackend backend;
    // Starts as a copy of the living back end's settings; only the addresses are changed below, so
    // the refusals come from the address and nothing else.
    Framework::TestEnvironment unreachable = backend.Environment();
    {
        // Lives only for this block. Its addresses are real ones taken while it ran, and once it
        // is destroyed nobody answers there. All three are replaced, since one left as it was
        // would still reach the living back end.
        Backend::LocalBackend gone;
        const Framework::TestEnvironment goneAt = gone.Environment();
        unreachable.ApiEndpointUri = goneAt.ApiEndpointUri;
        unreachable.FallbackApiEndpointUri = goneAt.FallbackApiEndpointUri;
        unreachable.PublicClientConfigEndpointUri = goneAt.PublicClientConfigEndpointUri;
    }
    HostProgramRun run;
    bool mainScreenBeforeTryingAgain = false;
    bool triedAgain = false;
    std::string heading;
    std::string statusLine;
    std::size_t errorsOnTheStartScreen = 0;
    // Whether the start screen's loading bar showed while connecting and on the failure.
    std::optional<bool> barWhileConnecting;
    // Empty means that the start screen was never looked at, which the final comparison tells
    // apart from a bar that was looked at and hidden.
    std::optional<bool> barOnTheFailure;
    const auto barShown = [](Engine::SceneObject& canvas) {
        const Engine::SceneObject* bar = canvas.Find(LoadingBarPath);
        return std::optional<bool>(bar != nullptr && bar->ActiveInHierarchy());
    };
    Engine::World* world = nullptr;
    const int code = run.Run(
        GameConnection::ForTestEnvironment(unreachable, backend.CertificatePem()), 16000,
        [&](Application::ProjectContext& project) {
            // The last phase is tested first, so after Try Again nothing recorded on the failure
            // screen is overwritten.
            if (triedAgain) {
                return HostProgramRun::MainScreenOnAJoinedRoom(project);
            }
            mainScreenBeforeTryingAgain =
                mainScreenBeforeTryingAgain || HostProgramRun::MainScreenOnAJoinedRoom(project);
            const std::vector<Engine::Scene*> loaded = project.Scenes().LoadedScenes();
            Engine::SceneObject* canvas = loaded.size() == 1 && loaded.front()->Name() == "Start"
                                              ? loaded.front()->FindRoot("Canvas")
                                              : nullptr;
            if (canvas == nullptr) {
                return false;
            }
            // The same start screen shows while connecting and after the failure; whether the host
            // scene has been open decides which one this is. While connecting, one frame with the
            // bar is enough, hence the "or" with earlier frames.
            if (!run.hostSceneOpened) {
                barWhileConnecting = barWhileConnecting.value_or(false) || *barShown(*canvas);
                return false;
            }
            // A missing label gives "none at" and its path, so the later comparison fails with a
            // text that says where it looked.
            const auto textOf = [canvas](const char* path) {
                Engine::SceneObject* object = canvas->Find(path);
                Engine::Label* label = object != nullptr ? object->GetComponent<Engine::Label>() : nullptr;
                return label != nullptr ? label->PlainText() : std::string("none at ") + path;
            };
            heading = textOf("Panel/TMP_Heading");
            statusLine = textOf("TMP_StatusLine");
            // Taken before the click. The same count at the end of the run shows that trying again
            // logged no further error.
            errorsOnTheStartScreen = run.Lines(ConsoleLevel::Error).size();
            barOnTheFailure = barShown(*canvas);
            Engine::SceneObject* button = canvas->Find(TryAgainButtonName);
            // Everything is read in the first frame back on the start screen, so the button has to
            // be active by then; the test does not wait for it.
            if (button == nullptr || !button->ActiveInHierarchy() ||
                button->GetComponent<Engine::Button>() == nullptr) {
                ADD_FAILURE() << "no " << TryAgainButtonName << " on the start screen";
                return true;
            }
            const std::filesystem::path folder = VANDREL_HOST_SCREENSHOTS;
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(
                Engine::Testing::HeadlessScreen(*world).Shoot(folder / "host-start-connection-failed.png"));
            // The back end answers at the address the program reaches from now on.
            ApplyConnection(
                GameConnection::ForTestEnvironment(backend.Environment(), backend.CertificatePem()));
            // Clicked only after the new connection is applied, so that the log-in it sets off
            // goes to the answering address.
            button->GetComponent<Engine::Button>()->OnClick().Raise();
            triedAgain = true;
            return false;
        },
        [&backend, &world](AppContext& app) {
            // Valid only while the program runs. It is used only inside the per-frame condition,
            // which cannot run before this callback or after the loop.
            world = &app.world;
            backend.Area<Backend::HostArea>().AllowHostDevice(app.device.DeviceUniqueIdentifier(), "h1",
                                                              "Anna Host");
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(triedAgain) << "not back on the start screen after " << run.frames << " frames";
    EXPECT_TRUE(run.ended) << "no main screen on a joined room after trying again, " << run.frames
                           << " frames";
    EXPECT_FALSE(mainScreenBeforeTryingAgain);
    EXPECT_EQ(heading, ConnectionFailedHeading);
    EXPECT_EQ(statusLine, ConnectionFailedText);
    EXPECT_EQ(barWhileConnecting, std::optional<bool>(true)) << "the loading bar while connecting";
    EXPECT_EQ(barOnTheFailure, std::optional<bool>(false)) << "no loading bar on the failure: nothing loads";
    EXPECT_EQ(errorsOnTheStartScreen,
              static_cast<std::size_t>(HostApplication::HostApplicationService::ConnectAttempts));
    const std::vector<std::string> errors = run.Lines(ConsoleLevel::Error);
    EXPECT_EQ(errors.size(), errorsOnTheStartScreen) << "trying again joined at its first log-in";
    // Each also holds for an empty list; the comparison with ConnectAttempts above is what makes
    // sure there are errors to look at.
    EXPECT_THAT(errors, Each(HasSubstr("The log-in or the join failed")));
    EXPECT_THAT(run.Lines(ConsoleLevel::Exception), Each(HasSubstr("Connection refused")));
}

// The back end a joined host watches ends (the player's game closed): the host tries the log-in and the join
// again, ten times 12 s apart under "Joining the room...", and then stands on the start screen, which says
// the connection failed and offers Try Again; it never waits on the ended back end for good.
TEST(HostProgramStart, WhenTheJoinedBackEndEndsTheRetriesEndOnTheStartScreensConnectionError) {
    // On the heap so that the test can end it in the middle of the run, while the program goes on.
    auto backend = std::make_unique<Backend::LocalBackend>();
    HostProgramRun run;
    int endedAt = -1;
    int failedAt = -1;
    int framesJoining = 0;
    std::string heading;
    const int code = run.Run(
        GameConnection::ForTestEnvironment(backend->Environment(), backend->CertificatePem()), 60000,
        [&](Application::ProjectContext& project) {
            if (endedAt < 0) {
                if (!HostProgramRun::MainScreenOnAJoinedRoom(project)) {
                    return false;
                }
                // Ends the back end from inside a frame, under a joined program. Nothing below
                // touches it again; the start callback, which does, has long run.
                backend.reset();
                endedAt = run.frames;
                return false;
            }
            if (Engine::Scene* scene = HostProgramRun::HostScene(project)) {
                Engine::SceneObject* canvas = scene->FindRoot(HostApplication::HostMainScreen::CanvasName);
                const auto* info =
                    canvas != nullptr
                        ? canvas->GetComponentInChildren<HostApplication::Views::HostInfoView>(true)
                        : nullptr;
                const Engine::SceneObject* cover = info != nullptr ? info->_loadingScreen.Get() : nullptr;
                // Counts the frames under the loading cover. It is only reported when the run
                // fails, to show how far the retries got.
                framesJoining += cover != nullptr && cover->ActiveInHierarchy() ? 1 : 0;
            }
            const std::vector<Engine::Scene*> loaded = project.Scenes().LoadedScenes();
            Engine::SceneObject* start = loaded.size() == 1 && loaded.front()->Name() == "Start"
                                             ? loaded.front()->FindRoot("Canvas")
                                             : nullptr;
            Engine::SceneObject* tryAgain = start != nullptr ? start->Find(TryAgainButtonName) : nullptr;
            // Unlike the test before, this one waits until Try Again is active, so a start screen
            // still being set up does not end the run.
            if (tryAgain == nullptr || !tryAgain->ActiveInHierarchy()) {
                return false;
            }
            Engine::SceneObject* label = start->Find("Panel/TMP_Heading");
            heading = label != nullptr && label->GetComponent<Engine::Label>() != nullptr
                          ? label->GetComponent<Engine::Label>()->PlainText()
                          : "no heading";
            failedAt = run.frames;
            return true;
        },
        [&backend](AppContext& app) {
            backend->Area<Backend::HostArea>().AllowHostDevice(app.device.DeviceUniqueIdentifier(), "h1",
                                                               "Anna Host");
        });
    EXPECT_EQ(code, 0);
    // Checked before the next one because that message subtracts endedAt, which would be -1 if no
    // room had been joined.
    ASSERT_GE(endedAt, 0) << "no main screen on a joined room after " << run.frames << " frames";
    ASSERT_TRUE(run.ended) << "no Try Again on the start screen " << run.frames - endedAt
                           << " frames after the back end ended; " << framesJoining << " of them joining";
    EXPECT_EQ(heading, ConnectionFailedHeading);
    // Ten tries 12 s apart at 60 frames a second, each with the log-in's own retries of a refused request.
    const int tries = HostApplication::HostApplicationService::ConnectAttempts;
    const int retrying = static_cast<int>(60 * HostApplication::HostApplicationService::ConnectRetrySeconds);
    // With 12 s between tries, each try may take 60 x 12 + 60 x 8 = 1200 frames, the 8 s being for
    // the log-in's own retries. Ten tries make 12000, well below the 60000 at which the run would
    // stop.
    EXPECT_LE(failedAt - endedAt, tries * (retrying + 60 * 8));
    // The connection that is cut may log a socket error of its own besides the failed log-ins; an
    // error of any other kind fails the test.
    EXPECT_THAT(run.Lines(ConsoleLevel::Error),
                Each(::testing::AnyOf(HasSubstr("The log-in or the join failed"), HasSubstr("Socket"))));
}

}  // namespace
}  // namespace Tovak::Apps
