// The inbox: the start-up batch and the room's pushes, expiry, the operators' message kinds and what their
// buttons do, and the unread count.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "social/tests/InboxFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Follows one inbox from the start-up batch to later pushes, and checks the list, the flag for the
// top placement and the unread count after both.
TEST(InboxServiceTest, TheStartUpBatchIsAppendedAndLaterPushesGoToTheTop) {
    InboxFixture f;
    Api::PlayerMessageData named =
        InboxFixture::Record("named", Api::player_message_direct, "Hi {player_name}, {player_name} wins!");
    Api::PlayerMessageData news = InboxFixture::Record("news", Api::player_message_news);
    news.set_title("Big news");
    // Queued before Start, which makes the fetch. The old record ended one second ago, so it is
    // logged and left out, and the two others keep their order.
    f.Unread({f.Expiring("old", Core::TimeSpan::FromSeconds(-1)), named, news});
    InboxService& inbox = f.Start();

    EXPECT_THAT(f.Ids(), ElementsAre("named", "news"));
    EXPECT_TRUE(f.Logged("Player message with id old expired"));
    // Both placeholders in the text are replaced, not just the first.
    EXPECT_EQ(f.At(0).Message(), "Hi Rosa, Rosa wins!");
    EXPECT_FALSE(f.At(0).AddToBegin());
    EXPECT_FALSE(f.At(1).AddToBegin());
    EXPECT_EQ(inbox.NewMessages().Value(), 2);

    inbox.ReceiveNewMessage(InboxFixture::Record("pushed", Api::player_message_direct));
    // A record already listed is ignored, its text untouched.
    inbox.ReceiveNewMessage(InboxFixture::Record("named", Api::player_message_direct, "{player_name}"));
    // The push stands last in the service's list. Its place at the top is told by AddToBegin
    // alone, so code that shows the list has to read that flag.
    EXPECT_THAT(f.Ids(), ElementsAre("named", "news", "pushed"));
    EXPECT_TRUE(f.At(2).AddToBegin());
    // Two from the batch and one push make 3; the repeated record adds nothing.
    EXPECT_EQ(inbox.NewMessages().Value(), 3);
}

// Covers two ways to skip the fetch. In the first pass nothing is unread; in the second there are
// unread messages, but the application runs as host.
TEST(InboxServiceTest, WithNothingUnreadNoRequestIsMadeAndPushesAreAppended) {
    for (const bool hostApplication : {false, true}) {
        SCOPED_TRACE(hostApplication);
        InboxFixture f;
        f.player->needToReadMessages = hostApplication;
        // Static, and set before Start because the service decides on the fetch while it
        // initializes. The fixture's destructor restores it at the end of each pass.
        Framework::Config::IsHostApplication = hostApplication;
        InboxService& inbox = f.Start();
        inbox.ReceiveNewMessage(InboxFixture::Record("pushed", Api::player_message_direct));
        EXPECT_THAT(f.api->requests, IsEmpty());
        // No batch was loaded first, so the push is an ordinary append and not an addition to the
        // top.
        EXPECT_FALSE(f.At(0).AddToBegin());
    }
}

TEST(InboxServiceTest, OneBadRecordDoesNotDropTheRestOfTheBatch) {
    InboxFixture f;
    // The cast gives a type number the inbox has no case for. That record is dropped and logged
    // with its number.
    Api::PlayerMessageData unknown = InboxFixture::Record("unknown", static_cast<Api::PlayerMessageType>(9));
    Api::PlayerMessageData unreadable = InboxFixture::Record("unreadable", Api::player_message_direct);
    // Not in the form that Expiring writes, so it cannot be read as a time. The record is kept
    // without an expiry, because a bad date is no reason to lose the message.
    unreadable.set_expires_at("2027-01-01 10:00");
    f.Unread({unknown, unreadable, InboxFixture::Record("last", Api::player_message_direct)});
    InboxService& inbox = f.Start();

    EXPECT_THAT(f.Ids(), ElementsAre("unreadable", "last"));
    EXPECT_FALSE(f.At(0).ExpireAt().has_value());
    EXPECT_TRUE(f.Logged("unknown type 9"));
    EXPECT_TRUE(f.Logged("Player message with id unreadable has an unreadable expires_at"));
    // The batch completed: what comes next goes to the top.
    inbox.ReceiveNewMessage(InboxFixture::Record("pushed", Api::player_message_direct));
    EXPECT_TRUE(f.At(2).AddToBegin());
}

// Three messages end after 1, 2 and 10 minutes. The clock is then moved past each end in turn: one
// message is still listed, one has already been removed, and one belongs to a service that is
// disposed.
TEST(InboxServiceTest, AMessageLeavesWhenItExpiresAndItsTimerEndsWithTheService) {
    InboxFixture f;
    InboxService& inbox = f.Start();
    inbox.ReceiveNewMessage(f.Expiring("soon", Core::TimeSpan::FromMinutes(1)));
    Api::PlayerMessageData acted = f.Expiring("acted", Core::TimeSpan::FromMinutes(2));
    acted.set_type(Api::player_message_news);
    // Makes the click below remove the message while its two-minute timer is still running.
    acted.set_delete_after_read(true);
    inbox.ReceiveNewMessage(acted);
    inbox.ReceiveNewMessage(f.Expiring("later", Core::TimeSpan::FromMinutes(10)));
    ASSERT_TRUE(f.At(0).ExpireAt().has_value());
    EXPECT_EQ(inbox.NewMessages().Value(), 3);

    f.Click(1);  // the news is deleted once acted on
    EXPECT_THAT(f.Ids(), ElementsAre("soon", "later"));
    // At 59 seconds the first message has one second left; the next step brings the clock to 61
    // and removes it.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(59));
    EXPECT_THAT(f.Ids(), ElementsAre("soon", "later"));
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_THAT(f.Ids(), ElementsAre("later"));
    // Of three new messages, one was acted on and one expired, so 1 is left. Expiry has to lower
    // the count as well as shorten the list.
    EXPECT_EQ(inbox.NewMessages().Value(), 1);
    // The clock reaches 121 seconds, past the end of the message the click deleted. Its timer
    // finds nothing to remove and only logs that.
    f.driver.RunFor(Core::TimeSpan::FromMinutes(1));
    EXPECT_TRUE(f.Logged("message with id acted already removed!"));

    inbox.Dispose();
    // Moves the clock past the ten-minute expiry of the last message. The service object still
    // exists here, so this shows that Dispose ended the timer.
    f.driver.RunFor(Core::TimeSpan::FromMinutes(10));  // the last timer is gone with the service
    // Leaves the fixture's pointer null, so its destructor does not dispose the service again.
    f.service.reset();
}

// Sends one record of each kind, clicks it, and compares the tile and everything the click set off
// in the three recording fakes.
TEST(InboxServiceTest, EachKindOfOperatorMessageGetsItsTileAndItsAction) {
    struct Case {
        Api::PlayerMessageType type;
        std::string imageUrl;
        // The type the inbox keeps, which can differ from the one sent: an emergency is stored as
        // Direct.
        InboxMessageType stored;
        std::string texture;
        std::string button;
        // Every record below is sent with a title, so this tells whether the kind keeps it or
        // drops it.
        bool titled;
        std::vector<std::string> shown;
        std::vector<std::string> requests;
        std::vector<std::string> support;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> read{"ReadDirectMessage"};
    // The rows fall into three groups. Direct, emergency and cameo open a pop-up and send no
    // request from the inbox. News, announcement and maintenance send a single read request. The
    // two giveaways send that request and open support as well. The cameo takes its texture from
    // the host id, and the announcement from its image address.
    const Case cases[] = {
        {Api::player_message_direct,
         "",
         InboxMessageType::Direct,
         "Popup_Inbox_Icon_Anouncement",
         "Read",
         false,
         {"PlayerMessage m"},
         none,
         none},
        {Api::player_message_emergency,
         "",
         InboxMessageType::Direct,
         "Popup_Inbox_Icon_Anouncement",
         "Read",
         false,
         {"PlayerMessage m"},
         none,
         none},
        {Api::player_message_host_cameo,
         "",
         InboxMessageType::HostCameo,
         "host-7",
         "Watch",
         false,
         {"HostCameo m"},
         none,
         none},
        {Api::player_message_news, "", InboxMessageType::News, "Popup_Inbox_Icon_Anouncement", "", true, none,
         read, none},
        {Api::player_message_announcement, "https://cdn.example/a.png", InboxMessageType::Announcement,
         "https://cdn.example/a.png", "", true, none, read, none},
        {Api::player_message_maintenance, "", InboxMessageType::Maintenance, "Popup_Inbox_Icon_Maintenance",
         "", true, none, read, none},
        {Api::player_message_goods_giveaway,
         "",
         InboxMessageType::GoodsGiveaway,
         "Popup_Inbox_Icon_Tshirtpng",
         "Contact us",
         false,
         none,
         read,
         {"OpenSupport"}},
        {Api::player_message_cash_giveaway,
         "",
         InboxMessageType::CashGiveaway,
         "Popup_Inbox_Icon_Cash",
         "Contact us",
         false,
         none,
         read,
         {"OpenSupport"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        InboxFixture f;
        InboxService& inbox = f.Start();
        Api::PlayerMessageData record = InboxFixture::Record("m", c.type);
        record.set_title("A title");
        record.set_host_id("host-7");
        record.set_image_url(c.imageUrl);
        inbox.ReceiveNewMessage(record);

        const IInboxMessage& message = f.At(0);
        EXPECT_EQ(message.MessageType(), c.stored);
        EXPECT_EQ(message.TextureName(), c.texture);
        EXPECT_EQ(message.ButtonName(), c.button);
        EXPECT_EQ(message.Title().empty(), !c.titled);
        // Of these kinds, only the cameo has a sprite on its button.
        EXPECT_EQ(message.ButtonSprite(), c.type == Api::player_message_host_cameo);
        f.Click(0);
        EXPECT_EQ(f.popUps->record->shown, c.shown);
        std::vector<std::string> requests;
        // Only the paths are compared, so the table needs no request bodies.
        for (const auto& request : f.api->requests) {
            requests.push_back(request.path);
        }
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(f.support->calls, c.support);
        // A pop-up marks the message read when it closes; the others are read at once.
        if (f.popUps->lastDoOnClose) {
            // The fake keeps the close callback instead of running it, so the message can be seen
            // unread while the pop-up is open. Calling it plays the part of the player closing the
            // pop-up.
            EXPECT_FALSE(message.Read());
            f.popUps->lastDoOnClose();
        }
        EXPECT_TRUE(message.Read());
        // Both ways of reading a message have to lower the unread count, not just set its flag.
        EXPECT_EQ(inbox.NewMessages().Value(), 0);
    }
}

TEST(InboxServiceTest, AnInboxBypassMessageIsShownAtOnceAndListedWithoutAnAction) {
    InboxFixture f;
    InboxService& inbox = f.Start();
    Api::PlayerMessageData record = InboxFixture::Record("urgent", Api::player_message_emergency);
    record.set_inbox_bypass(true);
    inbox.ReceiveNewMessage(record);

    // Shown by the push itself, with no click before it.
    EXPECT_THAT(f.popUps->record->shown, ElementsAre("PlayerMessage urgent"));
    EXPECT_EQ(f.At(0).ButtonName(), "Read");
    // The callback is empty although the button still has its label, so code that runs it has to
    // test it first. The fixture's Click would fail here.
    EXPECT_FALSE(f.At(0).OnClick());
    // Closing the pop-up is what marks this message read, since the list offers no action for it.
    f.popUps->lastDoOnClose();
    EXPECT_TRUE(f.At(0).Read());
}

TEST(InboxServiceTest, ThePlayersNameIsEscapedAndTheOperatorsMarkupKept) {
    InboxFixture f;
    // Replaces the fixture's default name with one that looks like markup, before the message that
    // uses it arrives.
    f.playerView->name = "<b>Al";
    InboxService& inbox = f.Start();
    inbox.ReceiveNewMessage(
        InboxFixture::Record("m", Api::player_message_direct, "<color=red>Hi</color> {player_name}"));
    // The name is escaped on its own and then put into the text. Escaping the finished text would
    // also turn off the operator's colour tags, and escaping nothing would let the name change the
    // formatting.
    EXPECT_EQ(f.At(0).Message(), "<color=red>Hi</color> " + Engine::RichText::Escape("<b>Al"));
    // The pop-up receives the replaced text too.
    f.Click(0);
    EXPECT_EQ(f.popUps->lastMessageText, f.At(0).Message());
}

}  // namespace
}  // namespace Tovak::Application::Testing
