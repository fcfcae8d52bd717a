/*
 * Checks how HostModeService turns room pushes and stream outcomes into events for its listeners,
 * and its commands into calls on the stream and audio fakes. The fixture connects listeners that
 * write each event as a line of text; a test raises an event on a fake, directly or through
 * LiveShow and MustStop, and compares the lines that Take hands over. The service remembers
 * earlier stops, so the order of the raises within a test is part of what is tested.
 */
#include <gtest/gtest.h>

#include "framework/contracts/testing/FakeAudioService.h"
#include "host/HostModeService.h"
#include "host/tests/FakeRoomPushes.h"
#include "host/tests/HostTestFixture.h"
#include "net/testing/FakeLiveShowViewModel.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/StartStreamHostNotification.pb.h"
#include "protocol/api/StopStreamHostNotification.pb.h"
#include "protocol/api/StreamEntryHostNotification.pb.h"
#include "protocol/api/StreamQueuePositionChangeNotification.pb.h"
#include "room/contracts/testing/FakeStreamService.h"

namespace Tovak::BingoClient::Testing {
namespace {

// Names a colour for the expected lines. Red and green need exact values in their red and green
// channels and ignore blue, so {1, 0, 1} is also "red". Yellow is matched by range: {1, 0.92,
// 0.016} fails both exact tests, then passes with green above 0.9 and blue below 0.02.
std::string ColorName(const Engine::Color& color) {
    if (color.r == 1 && color.g == 0) {
        return "red";
    }
    if (color.r == 0 && color.g == 1) {
        return "green";
    }
    return color.g > 0.9f && color.b < 0.02f ? "yellow" : "other";
}

// The service over the fake room pushes, stream service and audio; every event it raises is a line.
struct HostModeServiceTest : HostApplication::Testing::HostTestFixture, ::testing::Test {
    std::shared_ptr<Net::Testing::FakeLiveShowViewModel> liveShow =
        std::make_shared<Net::Testing::FakeLiveShowViewModel>();
    std::shared_ptr<HostApplication::Testing::FakeRoomPushes> room =
        std::make_shared<HostApplication::Testing::FakeRoomPushes>();
    std::shared_ptr<Application::FakeStreamService> stream =
        std::make_shared<Application::FakeStreamService>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    // Declared after the four fakes because its initializer uses them. The room fake is passed
    // twice, once for each kind of push it stands in for.
    std::shared_ptr<HostModeService> service =
        std::make_shared<HostModeService>(liveShow, room, room, stream, audio);
    std::vector<std::string> events;
    std::vector<Core::EventConnection> watching;

    HostModeServiceTest() {
        // Runs before the listeners are connected, so an event raised during initialization would
        // not appear in events. Calls to the audio fake are recorded by the fake itself and do
        // show.
        service->Initialize();
        watching.push_back(service->ShowNotification().Connect(
            [this](const std::string& text, const Engine::Color& color, float seconds) {
                // The cast drops fractions, so a notice of 5 seconds ends in "red 5" and one of an
                // hour in "green 3600".
                events.push_back(text + " | " + ColorName(color) + " " +
                                 std::to_string(static_cast<int>(seconds)));
            }));
        watching.push_back(
            service->StartStreamComplete().Connect([this] { events.emplace_back("StartStreamComplete"); }));
        watching.push_back(service->StartStreamCanceled().Connect([this](int position) {
            events.push_back("StartStreamCanceled(" + std::to_string(position) + ")");
        }));
        watching.push_back(service->QueuePositionChange().Connect([this](int position) {
            events.push_back("QueuePositionChange(" + std::to_string(position) + ")");
        }));
        watching.push_back(
            service->StopStreamComplete().Connect([this] { events.emplace_back("StopStreamComplete"); }));
        watching.push_back(service->HostMessageReceived().Connect(
            [this](const std::shared_ptr<Api::HostAppNotification>& message) {
                events.push_back("HostMessageReceived(" + message->message() + ")");
            }));
    }
    // The listeners capture this fixture and go before the service is disposed. A test may already
    // have disposed the service itself, so Dispose has to bear a second call.
    ~HostModeServiceTest() override {
        watching.clear();
        service->Dispose();
    }

    void LiveShow(Api::LiveShowStatus status) {
        auto notification = std::make_shared<Api::LiveShowNotification>();
        notification->set_status(status);
        liveShow->liveShowStatusChanged.Raise(notification);
    }
    void MustStop(Api::StopStreamReason reason) {
        auto notification = std::make_shared<Api::StopStreamHostNotification>();
        notification->set_reason(reason);
        room->hostMustStop.Raise(notification);
    }
    // Hands over the lines and leaves the list empty, so each check sees just what happened since
    // the last Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

TEST_F(HostModeServiceTest, TheHostsOwnStopSilencesTheNextFinishedStatusOnce) {
    service->StartStream();
    stream->channelJoined.Raise();
    EXPECT_EQ(Take(), std::vector<std::string>{"StartStreamComplete"});
    service->StopStream(true);
    stream->channelDisconnected.Raise();
    // The disconnect above already gave StopStreamComplete, so this push must add nothing: the
    // host ended the show and needs no notice about it. The silence is used up here, and the next
    // finished status, after a new started one, is announced as the directors' stop.
    LiveShow(Api::finished);
    EXPECT_EQ(Take(), std::vector<std::string>{"StopStreamComplete"});
    LiveShow(Api::started);
    LiveShow(Api::finished);
    EXPECT_EQ(Take(), (std::vector<std::string>{"StopStreamComplete",
                                                "Stream was stopped from Directors App | red 5"}));
    EXPECT_EQ(stream->calls, (std::vector<std::string>{"SetStreamActive(true)", "SetStreamActive(false)"}));
    // Two finished statuses were raised in this test, and just one of them is logged with True.
    EXPECT_EQ(Logged("OnLiveShowStatusChanged(): finished, True"), 1);
}

TEST_F(HostModeServiceTest, EachPushAndStreamOutcomeGivesItsNotice) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so the rows of the table need no captures.
        std::function<void(HostModeServiceTest&)> raise;
        std::vector<std::string> events;
    };
    // The rows run in order on one service, without a reset in between. None of them starts a
    // stream, so the stops among them come to a host who is not broadcasting and still give
    // StopStreamComplete and a notice.
    const std::vector<Case> cases{
        {"a show that ends while the host never streamed",
         [](auto& t) { t.LiveShow(Api::finished); },
         {"StopStreamComplete", "Stream was stopped from Directors App | red 5"}},
        {"may start",
         [](auto& t) { t.room->hostCanStart.Raise(std::make_shared<Api::StartStreamHostNotification>()); },
         {"You can start a stream now | green 3600", "QueuePositionChange(0)"}},
        {"another host entered",
         [](auto& t) {
             // A host id that carries a rich-text tag. The expected line wraps its "<" in noparse,
             // so "<color=red>Bo" is shown as written and does not colour the notice, while the
             // service's own bold tags still work.
             auto entered = std::make_shared<Api::StreamEntryHostNotification>();
             entered->set_host_id("<color=red>Bo");
             t.room->streamHostEntered.Raise(entered);
         },
         {"<b><noparse><</noparse>color=red>Bo</b> is ready to start | yellow 3600"}},
        {"closed by the server",
         [](auto& t) { t.MustStop(Api::stop_stream_no_reason); },
         {"StopStreamComplete", "Stream was closed by server | red 5"}},
        {"kicked",
         [](auto& t) { t.MustStop(Api::stop_stream_kicked); },
         {"StopStreamComplete", "You were kicked from stream by server | red 5"}},
        {"queue moves",
         [](auto& t) {
             // A move in the queue gives the new position alone, with no notice, unlike the
             // permission to start, which reports position 0 along with one.
             auto moved = std::make_shared<Api::StreamQueuePositionChangeNotification>();
             moved->set_queue_position(3);
             t.room->hostQueuePositionChanged.Raise(moved);
         },
         {"QueuePositionChange(3)"}},
        {"slot busy",
         [](auto& t) { t.stream->channelBusy.Raise("host-7", 2); },
         {"StartStreamCanceled(2)", "<b>host-7</b> is streaming now | red 5"}},
        {"join error without a message",
         [](auto& t) { t.stream->channelJoinError.Raise(""); },
         {"StartStreamCanceled(0)", "Server error while try start the stream | red 5"}},
        {"join error during a live show",
         [](auto& t) { t.stream->channelJoinError.Raise("No streaming during Live Show!"); },
         {"StartStreamCanceled(0)", "No streaming during Live Show! | red 5"}},
        {"long pause",
         [](auto& t) { t.stream->pauseDisconnected.Raise(); },
         {"You are disconnected by long application pause. | red 5"}},
        {"directors' message",
         [](auto& t) {
             auto message = std::make_shared<Api::HostAppNotification>();
             message->set_message("Wrap up");
             t.room->hostAppMessageReceived.Raise(message);
         },
         {"HostMessageReceived(Wrap up)"}},
    };
    for (const Case& c : cases) {
        c.raise(*this);
        // Comparing the whole list also catches extra events and a wrong order; the row's name
        // tells which one failed.
        EXPECT_EQ(Take(), c.events) << c.name;
    }
}

TEST_F(HostModeServiceTest, AForcedStopWithABroadcastRunningStopsItAndEndsTwice) {
    service->StartStream();
    stream->channelJoined.Raise();
    // Drops the StartStreamComplete line, so that the next check holds just what the forced stop
    // gives.
    Take();
    MustStop(Api::stop_stream_kicked);
    EXPECT_EQ(stream->calls.back(), "SetStreamActive(false)");
    EXPECT_EQ(Take(), (std::vector<std::string>{"StopStreamComplete",
                                                "You were kicked from stream by server | red 5"}));
    LiveShow(Api::finished);
    EXPECT_TRUE(Take().empty()) << "the show's end that follows the kick leaves the kick's notice";
    LiveShow(Api::finished);
    EXPECT_EQ(Take(), (std::vector<std::string>{"StopStreamComplete",
                                                "Stream was stopped from Directors App | red 5"}))
        << "a later end is the directors'";
}

TEST_F(HostModeServiceTest, TheControlsReachTheStreamAndLeavingRestoresTheSoundAndStops) {
    // The lock is there before the test has done anything, because the fixture's constructor
    // initializes the service.
    EXPECT_EQ(audio->calls, std::vector<std::string>{"LockMusicAndVoice(true)"});
    service->SetAudioActive(false);
    service->SetStreamPause(true);
    // Disposal gives the sound back and switches the stream off, although no stream was started in
    // this test: SetStreamActive(false) is expected all the same.
    service->Dispose();
    EXPECT_EQ(audio->calls,
              (std::vector<std::string>{"LockMusicAndVoice(true)", "LockMusicAndVoice(false)"}));
    EXPECT_EQ(stream->calls, (std::vector<std::string>{"SetStreamSound(false)", "SetPause(true)",
                                                       "SetStreamActive(false)"}));
    // The fixture's listeners are still connected at this point, so the empty list shows that the
    // service itself no longer passes events on.
    stream->channelJoined.Raise();
    LiveShow(Api::finished);
    EXPECT_TRUE(Take().empty()) << "nothing is heard after disposal";
}

}  // namespace
}  // namespace Tovak::BingoClient::Testing
