// The operators' messages of the local back end over HTTPS, as the client's transport reaches them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/InboxArea.h"
#include "backend/areas/TutorialArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/ReadPlayerMessageRequest.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"

namespace Tovak::Backend {
namespace {

using ::testing::ElementsAre;

// Reads, marks and counts the operators' messages through the back end's endpoints and checks that
// the list and the log-in agree on what is unread. Unread fetches the list, Read marks one record
// by its id, and LogInSaysUnread takes the single flag from a log-in reply. The fixture asks for
// the canned messages before each of its tests, while the one test without the fixture shows a
// back end that was never asked. The tutorial and the rounds played are then changed on a running
// back end, and the next fetch must show it.
class InboxAreaTest : public ::testing::Test {
protected:
    Api::UnreadPlayerMessagesResponse Unread() {
        const Net::HttpTransferOutcome outcome =
            Testing::GetFrom(driver, transport, backend, "player_messages/");
        EXPECT_EQ(outcome.statusCode, 200) << outcome.body;
        Api::UnreadPlayerMessagesResponse reply;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        return reply;
    }
    bool LogInSaysUnread() {
        const Net::HttpTransferOutcome outcome = Testing::PostTo(
            driver, transport, backend, "authorization/v2", Api::AuthorizationRequest().SerializeAsString());
        Api::AuthorizationResponseV2 reply;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        return reply.authorization_response().unread_player_messages();
    }
    void Read(const std::string& id) {
        Api::ReadPlayerMessageRequest read;
        read.set_id(id);
        EXPECT_EQ(
            Testing::PostTo(driver, transport, backend, "player_messages/read", read.SerializeAsString())
                .statusCode,
            200);
    }

    // A fresh back end lists nothing, so without this call the fixture's tests would find an empty
    // list.
    void SetUp() override { backend.Area<InboxArea>().UseCannedMessages(); }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(InboxAreaTest, TheListHoldsOneRecordOfEachKindAndTheCameoPointsAtItsClip) {
    const Api::UnreadPlayerMessagesResponse reply = Unread();
    std::vector<int> types;
    for (const Api::PlayerMessageData& record : reply.messages()) {
        types.push_back(record.type());
    }
    // Fixes the number of records and their order as well as their types; the checks by index
    // below depend on that order.
    EXPECT_THAT(types, ElementsAre(Api::player_message_direct, Api::player_message_direct,
                                   Api::player_message_emergency, Api::player_message_direct,
                                   Api::player_message_goods_giveaway, Api::player_message_news,
                                   Api::player_message_announcement, Api::player_message_host_cameo));
    // The end of this record lies in 2020 and it is listed all the same, so the list is not cut by
    // expiry.
    EXPECT_EQ(reply.messages(0).expires_at(), "2020-01-01T00:00:00.000Z");
    EXPECT_TRUE(reply.messages(3).inbox_bypass());
    const Api::PlayerMessageData& greeting = reply.messages(1);
    // The first and the last position differ when the placeholder stands in the text at least
    // twice. One occurrence gives the same position for both, and none gives npos for both.
    EXPECT_EQ(greeting.message().find("{player_name}") != greeting.message().rfind("{player_name}"), true);
    EXPECT_TRUE(Core::DateTime::TryParseIso(reply.messages(4).expires_at()).has_value());
    const Api::PlayerMessageData& news = reply.messages(5);
    // The record carries a full address, while the helper wants a path below the back end's own
    // address, so the part from "event-art/" on is cut out.
    const Net::HttpTransferOutcome picture = Testing::GetFrom(
        driver, transport, backend, news.image_url().substr(news.image_url().find("event-art/")));
    EXPECT_EQ(picture.statusCode, 200);
    const Api::PlayerMessageData& cameo = reply.messages(7);
    EXPECT_EQ(cameo.host_id(), InboxArea::CameoHost);
    EXPECT_TRUE(cameo.video_url().starts_with("https://"));
    EXPECT_TRUE(cameo.video_url().ends_with("/clips/HostCameo.mp4"));
}

// Uses no fixture on purpose of its subject: the fixture's SetUp would already have asked for the
// canned messages.
TEST(InboxAreaStartTest, NoMessageIsListedUntilTheCannedOnesAreAskedFor) {
    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    const Net::HttpTransferOutcome outcome = Testing::GetFrom(driver, transport, backend, "player_messages/");
    Api::UnreadPlayerMessagesResponse reply;
    ASSERT_TRUE(Api::Parse(outcome.body, reply));
    EXPECT_EQ(reply.messages_size(), 0);
}

TEST_F(InboxAreaTest, AMessageReadLeavesTheListAndTheLogInSaysWhenNothingIsLeft) {
    EXPECT_TRUE(LogInSaysUnread());
    Read("msg-greeting");
    // Eight canned records less the greeting.
    EXPECT_EQ(Unread().messages_size(), 7);
    for (const std::string& id : InboxArea::RecordIds()) {
        Read(id);
    }
    EXPECT_EQ(Unread().messages_size(), 0);
    EXPECT_FALSE(LogInSaysUnread());
    // The ids are kept in the order they were read, so the greeting, read before the loop, stays
    // in front.
    EXPECT_EQ(backend.Area<InboxArea>().ReadIds().front(), "msg-greeting");
}

// A new player's log-in leads into the tutorial: the bypass message ("Welcome back") would open over its
// first screen, so it is not listed until the tutorial is finished; the other records are.
TEST_F(InboxAreaTest, TheBypassMessageWaitsForTheEndOfANewPlayersTutorial) {
    // Gives the flag together with the size of the list, so that a change from 8 to 7 shows that
    // the bypass record alone was held back.
    const auto bypassListed = [this] {
        const Api::UnreadPlayerMessagesResponse reply = Unread();
        bool listed = false;
        for (const Api::PlayerMessageData& record : reply.messages()) {
            listed = listed || record.inbox_bypass();
        }
        return std::make_pair(listed, reply.messages_size());
    };
    EXPECT_EQ(bypassListed(), std::make_pair(true, 8));
    backend.Area<TutorialArea>().SetTutorialEnabled(true);
    EXPECT_EQ(bypassListed(), std::make_pair(false, 7));
    // Finishing the tutorial through the client's endpoint brings the record back without asking
    // for the canned messages again.
    EXPECT_EQ(Testing::PostTo(driver, transport, backend, "profile/set-finished-tutorial", "").statusCode,
              200);
    EXPECT_EQ(bypassListed(), std::make_pair(true, 8));
}

// The operators' greeting says "back" only to a player who has played rounds before this run.
TEST_F(InboxAreaTest, TheBypassGreetingWelcomesANewPlayerAndWelcomesBackAReturningOne) {
    const auto greeting = [this] {
        const Api::UnreadPlayerMessagesResponse reply = Unread();
        for (const Api::PlayerMessageData& record : reply.messages()) {
            if (record.inbox_bypass()) {
                return record.title();
            }
        }
        // Tells a missing record from a wrong title. It is spelled as a std::string because both
        // returns of the lambda must deduce the same type.
        return std::string("none");
    };
    const std::pair<int, std::string> cases[] = {{0, "Welcome"}, {3, "Welcome back"}};
    for (const auto& [rounds, title] : cases) {
        // The title follows the rounds played at the time of the fetch, so one back end can serve
        // both cases: 0 rounds give "Welcome", 3 give "Welcome back".
        backend.State().player.roundsPlayed = rounds;
        EXPECT_EQ(greeting(), title) << rounds << " rounds played";
    }
}

}  // namespace
}  // namespace Tovak::Backend
