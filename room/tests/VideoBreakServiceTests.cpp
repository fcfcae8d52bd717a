/*
 * Drives VideoBreakService with fake server pushes and direct calls, and checks the breaks it
 * starts and ends, the muting of the host's stream and the stored place in the clip rotation.
 * UpdateRoundBreakState gives the service its clip list and the round's start; pushes, a ball call
 * or the failsafe then start or end a break. The rotation lives in the preferences as the index of
 * the last clip and a fingerprint of the list it belongs to. Time moves just when a test advances
 * the driver, so deadlines can be checked from both sides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/ILiveShowViewModel.h"
#include "platform/core/Digest.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/VideoRoundBreakListChangedNotification.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/RoundBreak.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/tests/VideoTestFixture.h"
#include "room/video/VideoBreakService.h"

namespace Tovak::Application {
namespace {

// Hands out its own events by reference, and they are public, so a test raises a push on the same
// object the service has subscribed to.
class LiveShow final : public Net::ILiveShowViewModel {
public:
    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&>& LiveShowStatusChanged() override {
        return status;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&>& VideoRoundBreakListChanged()
        override {
        return listChanged;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&>& VideoRoundBreakScheduled()
        override {
        return scheduled;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&>& VideoRoundBreakStarted() override {
        return started;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&>& VideoRoundBreakStopped() override {
        return stopped;
    }

    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&> status;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&> listChanged;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&> scheduled;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&> started;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&> stopped;
};

const std::vector<std::string> Clips{"https://cdn.example/a.mp4", "https://cdn.example/b.mp4",
                                     "https://cdn.example/c.mp4"};

// The active flag tells whether a break is already running on joining: true starts a clip at once,
// false just makes the list known.
Api::RoundBreak BreakOf(const std::vector<std::string>& videos, bool active) {
    Api::RoundBreak roundBreak;
    for (const auto& video : videos) {
        roundBreak.add_videos(video);
    }
    roundBreak.set_is_video_round_break_active(active);
    return roundBreak;
}

struct BreakFixture : Testing::VideoTestFixture {
    // Declared before the preferences because their initializer reads this path, and members are
    // built in declaration order.
    Core::TempDirectory folder;
    std::shared_ptr<Engine::PreferencesStore> preferences =
        std::make_shared<Engine::PreferencesStore>(folder.Path() / "preferences.json");
    std::shared_ptr<LiveShow> liveShow = std::make_shared<LiveShow>();
    std::shared_ptr<FakeVideoViewModel> video = std::make_shared<FakeVideoViewModel>();
    std::shared_ptr<VideoBreakService> service;
    std::vector<std::string> events;
    std::vector<Core::EventConnection> connections;

    BreakFixture() { Make(); }
    ~BreakFixture() {
        connections.clear();
        if (service) {
            service->Dispose();
        }
    }
    void Make() {
        service = std::make_shared<VideoBreakService>(liveShow, video, preferences);
        service->Initialize();
        connections.push_back(service->VideoBreakStarted().Connect(
            [this](Core::DateTime, const std::string& clip) { events.push_back("Started " + clip); }));
        connections.push_back(service->VideoBreakFinished().Connect([this] { events.emplace_back("Finished"); }));
    }
    // Counts from the driver's clock at the moment of the call, so In(30) after five seconds have
    // passed is a later time than before.
    Core::DateTime In(double seconds) { return driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds); }
    // The time travels as text, and an empty text counts as too late. With clips false the push
    // does not start a break but ends the running one.
    void StartPush(std::string startTime, bool clips = true) {
        auto push = std::make_shared<Api::VideoRoundBreakStartNotification>();
        push->set_round_start_time(std::move(startTime));
        push->set_is_video_round_break(clips);
        liveShow->started.RaiseSafe(push);
    }
    // Empties the record while returning it, so each check sees the calls made since the previous
    // one.
    std::vector<std::string> Calls() { return std::exchange(*video->calls, {}); }
};

TEST(VideoBreakServiceTest, TheRotationGoesOnFromTheStoredPositionWhileTheListStaysTheSame) {
    struct Case {
        int stored;
        std::string clip;
    };
    // The stored index is the clip played last, and the next one follows it: 0 gives clip 1, -1
    // gives clip 0, and 2 runs off the end back to clip 0. An index out of range restarts too: 7
    // gives clip 0, where wrapping 8 by three would have given clip 2.
    for (const Case& c : {Case{2, Clips[0]}, Case{-1, Clips[0]}, Case{0, Clips[1]}, Case{7, Clips[0]}}) {
        BreakFixture f;
        // Without the matching fingerprint the update would treat the list as new and set the
        // index back to -1, and the case that stores 0 would start clip 0 instead of clip 1.
        f.preferences->SetString(VideoBreakService::CurrentVideoListHashKey, VideoBreakService::Fingerprint(Clips));
        f.preferences->SetInt(VideoBreakService::CurrentVideoIndexKey, c.stored);
        f.service->UpdateRoundBreakState(BreakOf(Clips, true), f.In(30));
        EXPECT_EQ(f.events, (std::vector<std::string>{"Started " + c.clip})) << c.stored;
        EXPECT_TRUE(f.service->IsVideoBreakActive());
        EXPECT_EQ(f.Calls().front(), "MuteStream(true)");
    }
}

TEST(VideoBreakServiceTest, AListWithAnotherFingerprintStartsTheRotationAgain) {
    BreakFixture f;
    EXPECT_EQ(VideoBreakService::Fingerprint({}), "1B2M2Y8AsgTpgAmY7PhCfg==");
    // The fingerprint is the Base64 MD5 of the addresses joined by commas, so the order of the
    // clips counts as well as their content.
    EXPECT_EQ(VideoBreakService::Fingerprint({"a", "b"}), Core::Digest::Base64(Core::DigestKind::Md5, "a,b"));
    f.preferences->SetInt(VideoBreakService::CurrentVideoIndexKey, 1);

    auto push = std::make_shared<Api::VideoRoundBreakListChangedNotification>();
    push->add_videos("https://cdn.example/x.mp4");
    f.liveShow->listChanged.RaiseSafe(push);
    // -1 means nothing played yet, so the next break begins with the first clip.
    EXPECT_EQ(f.preferences->GetInt(VideoBreakService::CurrentVideoIndexKey), -1);
    EXPECT_EQ(f.preferences->GetString(VideoBreakService::CurrentVideoListHashKey),
              VideoBreakService::Fingerprint({"https://cdn.example/x.mp4"}));

    // Any value other than -1 would do here: it shows whether the second push of the same list
    // resets the index.
    f.preferences->SetInt(VideoBreakService::CurrentVideoIndexKey, 0);
    f.liveShow->listChanged.RaiseSafe(push);
    EXPECT_EQ(f.preferences->GetInt(VideoBreakService::CurrentVideoIndexKey), 0) << "the same list keeps it";

    // The stored default, empty text, is no list's fingerprint, not even the empty list's.
    BreakFixture empty;
    empty.service->UpdateRoundBreakState(BreakOf({}, false), empty.In(30));
    EXPECT_EQ(empty.preferences->GetString(VideoBreakService::CurrentVideoListHashKey), "1B2M2Y8AsgTpgAmY7PhCfg==");
}

TEST(VideoBreakServiceTest, BreakPushesStartAndEndBreaksAsTheServerSays) {
    {
        BreakFixture f;
        // Makes the list known without starting a break; the calls this causes are then dropped.
        f.service->UpdateRoundBreakState(BreakOf(Clips, false), f.In(30));
        f.Calls();
        f.StartPush("");
        EXPECT_TRUE(f.events.empty()) << "an empty start time is too late";
        EXPECT_TRUE(f.Calls().empty()) << "and leaves the host as it was";
        EXPECT_TRUE(f.LogHas("Too late for Video Break, round already started, ignore."));

        f.StartPush(f.In(30).ToIsoString());
        EXPECT_EQ(f.events, (std::vector<std::string>{"Started " + Clips[0]}));
        // A second start is logged and ignored. It must not use up a clip either: the next break
        // below plays clip 1, not clip 2.
        f.StartPush(f.In(30).ToIsoString());
        EXPECT_TRUE(f.LogHas("ERROR|Video Break is already started, ignore."));

        f.StartPush(f.In(30).ToIsoString(), false);
        EXPECT_EQ(f.events.back(), "Finished");
        EXPECT_EQ(f.Calls().back(), "MuteStream(false)");

        f.StartPush(f.In(20).ToIsoString());
        // A stop push ends the break just as a start push without clips does. The full event list
        // then proves that the late and the repeated push raised nothing.
        f.liveShow->stopped.RaiseSafe(std::make_shared<Api::VideoRoundBreakStopNotification>());
        EXPECT_EQ(f.events, (std::vector<std::string>{"Started " + Clips[0], "Finished", "Started " + Clips[1],
                                                     "Finished"}));
    }
    {
        BreakFixture f;
        // The start time is judged before the host is muted, the list after it. That is why an
        // empty time leaves the host alone, while an empty list leaves him muted with no break
        // running.
        f.StartPush(f.In(30).ToIsoString());
        EXPECT_TRUE(f.events.empty()) << "no list yet counts as an empty one";
        EXPECT_EQ(f.Calls(), (std::vector<std::string>{"MuteStream(true)"})) << "the host is still muted";
        EXPECT_TRUE(f.LogHas("ERROR|Cannot start Video Break, videos list is empty, ignore."));
        // Has to unmute although no break is active, or the host would stay silent after the
        // failed start.
        f.service->TryFinishVideoBrake();
        EXPECT_EQ(f.Calls(), (std::vector<std::string>{"MuteStream(false)"})) << "the next ball unmutes";
    }
}

TEST(VideoBreakServiceTest, JoiningARunningBreakEndsItAtTheRoundsStartWithoutAPush) {
    BreakFixture f;
    f.service->UpdateRoundBreakState(BreakOf(Clips, true), f.In(30));
    EXPECT_EQ(f.events, (std::vector<std::string>{"Started " + Clips[0]}));
    // The round starts at 30 seconds: at 29.5 the break still runs, at 30.5 the failsafe has ended
    // it.
    f.Seconds(29.5);
    EXPECT_EQ(f.events.size(), 1u);
    f.Seconds(1);
    EXPECT_EQ(f.events.back(), "Finished");
    EXPECT_FALSE(f.service->IsVideoBreakActive());
    EXPECT_EQ(f.Calls().back(), "MuteStream(false)");

    // The second argument is the reset. With false, a failsafe that has done its work stays off,
    // so neither muting nor unmuting follows in 40 seconds.
    f.service->ScheduleFailsafe(f.In(30), false);
    f.Seconds(40);
    EXPECT_TRUE(f.Calls().empty()) << "after a finish, only a reset arms the failsafe";
}

TEST(VideoBreakServiceTest, ABallCallEndsTheBreakAtOnce) {
    BreakFixture f;
    f.service->UpdateRoundBreakState(BreakOf(Clips, true), f.In(30));
    f.Calls();
    f.Seconds(5);
    f.service->TryFinishVideoBrake();
    EXPECT_EQ(f.events.back(), "Finished");
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"MuteStream(false)"}));
    // 45 seconds in total, past the round's start at 30: a failsafe still armed would have added a
    // second "Finished".
    f.Seconds(40);
    EXPECT_EQ(f.events.size(), 2u) << "the failsafe went with the break";
}

TEST(VideoBreakServiceTest, TheFailsafeMutesOnItsOwnAfterThreeSecondsAndWaitsForTheBreak) {
    BreakFixture f;
    f.service->UpdateRoundBreakState(BreakOf(Clips, false), f.In(20));
    f.Calls();
    f.service->ScheduleFailsafe(f.In(20), true);
    // 2.9 seconds and then 3.1 enclose the three-second delay before the failsafe mutes by itself.
    f.Seconds(2.9);
    EXPECT_TRUE(f.Calls().empty());
    f.Seconds(0.2);
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"MuteStream(true)"}));
    // Now 23.1 seconds in, past the round's start at 20. With no break to finish, the failsafe
    // does not unmute.
    f.Seconds(20);
    EXPECT_TRUE(f.Calls().empty()) << "no break started: the failsafe still waits for one";

    // Armed again with a reset, and this time a break begins. No stop push is sent, so the
    // "Finished" at 10.1 seconds is the failsafe's work.
    f.service->ScheduleFailsafe(f.In(10), true);
    f.StartPush(f.In(10).ToIsoString());
    f.Seconds(10.1);
    EXPECT_EQ(f.events, (std::vector<std::string>{"Started " + Clips[0], "Finished"}));
}

TEST(VideoBreakServiceTest, DisposingEndsAFailsafeInProgress) {
    BreakFixture f;
    f.service->UpdateRoundBreakState(BreakOf(Clips, true), f.In(30));
    f.Calls();
    f.connections.clear();
    f.service->Dispose();
    f.service.reset();
    // Runs past the round's start at 30 seconds. The fixture still holds the fake video model, so
    // a late call from a leftover timer would be recorded.
    f.Seconds(40);
    EXPECT_TRUE(f.Calls().empty());
}

}  // namespace
}  // namespace Tovak::Application
