/*
 * Follows and unfollows the host of the current room through a session that replays queued
 * replies, and checks the ids sent, the local list of followed hosts, the push registration and
 * the analytics lines. A live host id may join several hosts with an ampersand, and such an id is
 * split for the request. The fixture sets the room up, starts the service and then records the
 * live show statuses it announces. Session requests are numbered from 0 across a whole test,
 * fetches of the list included.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "net/testing/FakeApplicationApiService.h"
#include "net/testing/FakeLiveShowViewModel.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/FollowHostsRequest.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "room/follow/HostFollowService.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using Message = std::shared_ptr<google::protobuf::Message>;

class HostFollowServiceTest : public ::testing::Test {
protected:
    // The default id joins two hosts, A and B; a derived fixture passes another id. The room with
    // its schedule is set before the service starts.
    explicit HostFollowServiceTest(const std::string& liveHost = "A&B") {
        Framework::ShowGameModel room{"room-1", "Room One", {}};
        auto schedule = std::make_shared<Api::ShowScheduleConfig>();
        schedule->set_live_host_id(liveHost);
        room.ShowScheduleConfig = schedule;
        application->currentRoomGame = room;
        service.Initialize();
        // Connected after Initialize, so the recorded texts hold what the tests push and nothing
        // from the start.
        statuses = service.LiveShowStatusChanged().Connect([this](Api::LiveShowStatus status, bool followed) {
            // The status is written as its enum number, so host_changed for a followed host reads
            // "3 followed".
            pushes.push_back(std::to_string(status) + (followed ? " followed" : " not followed"));
        });
    }
    ~HostFollowServiceTest() override { service.Dispose(); }

    // Queues the reply before it subscribes, as the fake session takes its answer from the queue.
    // Return answers during Subscribe, so the list is already filled when the subscription is
    // disposed on the same line.
    void FetchList(std::vector<std::string> ids) {
        auto reply = std::make_shared<Api::PlayerHostFollowsResponse>();
        for (const std::string& id : ids) {
            reply->add_host_ids(id);
        }
        session->replies.push_back(Rx::Observable<>::Return(Message(reply)));
        service.FetchHostFollowsList().Subscribe().Dispose();
    }
    std::vector<std::string> SentIds(std::size_t request) const {
        // Both steps fail loudly: at throws for a request that was not made, and the cast to a
        // reference throws when the body is of another type.
        const auto& body = dynamic_cast<const Api::FollowHostsRequest&>(*session->requests.at(request).body);
        return {body.host_ids().begin(), body.host_ids().end()};
    }
    void Push(Api::LiveShowStatus status, const std::string& hostId) {
        auto push = std::make_shared<Api::LiveShowNotification>();
        push->set_status(status);
        push->set_host_id(hostId);
        liveShow->liveShowStatusChanged.Raise(push);
    }

    Core::TestDriver driver;
    AppLogCapture log;
    std::shared_ptr<Net::Testing::FakeApplicationApiService> session =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Net::Testing::FakeLiveShowViewModel> liveShow =
        std::make_shared<Net::Testing::FakeLiveShowViewModel>();
    std::shared_ptr<Framework::FakePushNotificationService> push =
        std::make_shared<Framework::FakePushNotificationService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    // Declared after the four fakes it is built from, and so destroyed before them.
    HostFollowService service{session, liveShow, push, application};
    Core::EventConnection statuses;
    std::vector<std::string> pushes;
};

TEST_F(HostFollowServiceTest, JoinedHostsAreFollowedTogetherAndUnfollowedEveryCopy) {
    int fetched = 0;
    // The connection is kept in a named variable for the length of the test, since the counter
    // must still be listening when the list is fetched.
    const Core::EventConnection counting = service.HostFollowsListFetched().Connect([&] { ++fetched; });
    FetchList({"A"});
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(session->requests.at(0).path, "FetchHostFollowsList");
    EXPECT_TRUE(service.IsHostLive());
    // Following A is not enough: for A&B the live host counts as followed once both ids are in the
    // list, as the check after the follow shows.
    EXPECT_FALSE(service.IsLiveHostFollowed());

    Rx::Testing::Recorder<Rx::Unit> follow;
    // No reply is queued for the follow, yet the fake session answers it, which is why one value
    // arrives.
    follow.Watch(service.FollowHost()).Dispose();
    EXPECT_EQ(follow.values.size(), 1u);
    EXPECT_THAT(SentIds(1), ElementsAre("A", "B"));
    // Following appends both ids without looking for those already there, so the list [A] becomes
    // [A, A, B].
    EXPECT_THAT(service.FollowedHostsList(), ElementsAre("A", "A", "B"));
    EXPECT_TRUE(service.IsLiveHostFollowed());
    EXPECT_THAT(push->calls, ElementsAre("RegisterNotificationsAfterHostFollow"));

    service.UnfollowHost().Subscribe().Dispose();
    EXPECT_THAT(SentIds(2), ElementsAre("A", "B"));
    // Unfollowing A and B takes out both copies of A as well as B; removing one copy per id would
    // leave an A behind.
    EXPECT_TRUE(service.FollowedHostsList().empty());
    EXPECT_EQ(push->calls.size(), 1u) << "no registration after an unfollow";
    // The analytics name the live host as joined, and give the list as it stands after the change:
    // three entries after the follow, none after the unfollow.
    EXPECT_THAT(log.Analytics(),
                ElementsAre("host_follow, [[host_id: A&B][host_ids: A,A,B][action: Followed]]",
                            "host_follow, [[host_id: A&B][host_ids: ][action: Unfollowed]]"));
}

TEST_F(HostFollowServiceTest, PushesNameTheLiveHostAndAFailedRequestChangesNothing) {
    FetchList({"C"});
    // C is in the fetched list, hence followed; the second push carries an empty host id, which
    // reads as not followed.
    Push(Api::host_changed, "C");
    Push(Api::finished, "");
    EXPECT_THAT(pushes, ElementsAre("3 followed", "2 not followed"));

    Push(Api::started, "D");
    // The error goes to the subscriber. D must not join the list before the request has succeeded,
    // so the list stays [C] and no analytics line is written.
    session->replies.push_back(Rx::Observable<>::Throw<Message>(std::runtime_error("offline")));
    Rx::Testing::Recorder<Rx::Unit> follow;
    follow.Watch(service.FollowHost()).Dispose();
    EXPECT_EQ(follow.errors.size(), 1u);
    EXPECT_THAT(service.FollowedHostsList(), ElementsAre("C"));
    EXPECT_TRUE(log.Analytics().empty());
}

// The same set-up with an empty live host id in the room's schedule.
class HostFollowWithoutHostTest : public HostFollowServiceTest {
protected:
    HostFollowWithoutHostTest() : HostFollowServiceTest("") {}
};

TEST_F(HostFollowWithoutHostTest, AnEmptyLiveHostIsRefusedAtTheCall) {
    EXPECT_FALSE(service.IsHostLive());
    for (const bool following : {true, false}) {
        Rx::Testing::Recorder<Rx::Unit> answer;
        // The refusal arrives as an error of the returned observable, not as an exception from the
        // call, and no request leaves for either direction. Two calls give the two log lines
        // counted below.
        answer.Watch(following ? service.FollowHost() : service.UnfollowHost()).Dispose();
        EXPECT_EQ(answer.errors.size(), 1u);
    }
    EXPECT_TRUE(session->requests.empty());
    EXPECT_EQ(log.Count("ERROR|You cannot follow the host, host ID is empty"), 2);
}

}  // namespace
}  // namespace Tovak::Application::Testing
