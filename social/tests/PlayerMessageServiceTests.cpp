// The operators' message queue: filled at start-up, shown one pop-up after another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/rx/Subject.h"
#include "social/inbox/PlayerMessageService.h"
#include "social/tests/InboxFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Uses the fixture for its fakes and never calls Start, so no inbox takes the queued reply and the
// fixture's service stays null.
TEST(PlayerMessageServiceTest, QueuedMessagesAreShownOneAfterTheOther) {
    InboxFixture f;
    f.Unread({InboxFixture::Record("a", Api::player_message_direct),
              InboxFixture::Record("b", Api::player_message_news)});
    PlayerMessageService service(f.api, f.player, f.popUps);
    service.Initialize();
    EXPECT_EQ(service.QueuedCount(), 2U);

    Rx::Subject<Rx::Unit> open;
    // The fake's pop-ups now last until this subject completes, which lets the test look at the
    // queue while the first one is open.
    f.popUps->holdMessagesOpen = open;
    bool done = false;
    auto subscription = service.ShowAllMessages().Subscribe([](const Rx::Unit&) {}, [&done] { done = true; });
    EXPECT_THAT(f.popUps->record->shown, ElementsAre("PlayerMessage a"));
    // The queue is already empty while the first message is on screen: showing takes the messages
    // out together, not one per pop-up.
    EXPECT_EQ(service.QueuedCount(), 0U);
    EXPECT_FALSE(done);
    // Closes the first pop-up and so opens the second. The subject has already completed by then,
    // so the second closes at once and the whole sequence ends.
    open.OnCompleted();
    EXPECT_THAT(f.popUps->record->shown, ElementsAre("PlayerMessage a", "PlayerMessage b"));
    EXPECT_TRUE(done);
    service.Dispose();
}

TEST(PlayerMessageServiceTest, NothingIsFetchedWhenNothingIsUnread) {
    InboxFixture f;
    PlayerMessageService service(f.api, f.player, f.popUps);
    service.Initialize();
    EXPECT_THAT(f.api->requests, IsEmpty());
    bool done = false;
    auto subscription = service.ShowAllMessages().Subscribe([](const Rx::Unit&) {}, [&done] { done = true; });
    // An empty queue completes during Subscribe, so a caller that waits for the messages is not
    // held up.
    EXPECT_TRUE(done);
    EXPECT_THAT(f.popUps->record->shown, IsEmpty());
    service.Dispose();
}

}  // namespace
}  // namespace Tovak::Application::Testing
