// The inbox and the bonus codes over the real REST session and HTTPS against the local back end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/areas/InboxArea.h"
#include "backend/areas/ProfileArea.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "protocol/common/enums.pb.h"
#include "social/codes/ReferralCodeService.h"
#include "social/tests/BackendSession.h"
#include "social/tests/InboxFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

struct InboxBackendFixture : InboxFixture {
    // Built from the inherited driver, which exists by then because base members are constructed
    // first. The two members below take their values from this one, so it has to stay ahead of
    // them.
    BackendSession server{driver};
    Backend::LocalBackend& backend = server.backend;
    std::shared_ptr<Net::ApplicationApiService> session = server.session;

    InboxBackendFixture() {
        // Start prefers realApi over the recording fake, so it is set here, before a test can call
        // Start.
        realApi = session;
        // The server's inbox reads the driver's manual clock, the one the fixture also uses for
        // expiry times, so both sides agree on which record has expired.
        backend.Area<Backend::InboxArea>().SetClock([this] { return driver.Clock().UtcNow(); });
        backend.Area<Backend::InboxArea>().UseCannedMessages();
    }
    // Runs before the server member is destroyed, so the service is disposed while its session
    // still exists. The reset leaves a null pointer, and the base destructor then skips its own
    // Dispose.
    ~InboxBackendFixture() {
        if (service != nullptr) {
            service->Dispose();
            service.reset();
        }
    }
};

TEST(InboxBackendTest, TheUnreadMessagesArriveAndANewsReadReachesTheServer) {
    InboxBackendFixture x;
    // Set before Start, because the start-up fetch is made only when the player record reports
    // unread messages.
    x.player->needToReadMessages = true;
    InboxService& inbox = x.Start();
    // The wait ends at the first listed message and the ids are compared right after it, so the
    // batch has to be in the list as a whole by then.
    ASSERT_TRUE(x.driver.PumpIoUntil([&inbox] { return inbox.Messages().Count() > 0; }))
        << ::testing::PrintToString(x.log->Texts());
    // The expired record is left out; the bypass is shown at once and listed too.
    EXPECT_THAT(x.Ids(), ElementsAre("msg-greeting", "msg-emergency", "msg-bypass", "msg-giveaway",
                                     "msg-news", "msg-announcement", "msg-cameo"));
    EXPECT_TRUE(x.Logged("Player message with id msg-expired expired"));
    EXPECT_THAT(x.popUps->record->shown, ElementsAre("PlayerMessage msg-bypass"));
    EXPECT_EQ(x.At(0).Message(), "Hi Rosa! Great to see you at the tables. Good luck, Rosa!");
    EXPECT_TRUE(x.At(3).ExpireAt().has_value());
    EXPECT_EQ(static_cast<int>(x.At(4).MessageType()), Api::player_message_news);

    x.Click(4);
    // The read request travels over real I/O, so the click alone proves nothing; the driver is
    // pumped until the server has recorded an id.
    ASSERT_TRUE(
        x.driver.PumpIoUntil([&x] { return !x.backend.Area<Backend::InboxArea>().ReadIds().empty(); }));
    EXPECT_THAT(x.backend.Area<Backend::InboxArea>().ReadIds(), ElementsAre("msg-news"));
    EXPECT_TRUE(x.At(4).Read());
}

TEST(InboxBackendTest, ABonusCodeIsTakenOnceAndATypedPathStaysOneSegment) {
    InboxBackendFixture x;
    auto popUps = std::make_shared<Framework::FakeGenericPopUpViewModel>();
    ReferralCodeService codes(x.session, popUps, nullptr);
    codes.Initialize();
    std::vector<bool> outcomes;
    Core::EventConnection listening =
        codes.SendCodeResponseHandled().Connect([&outcomes](bool accepted) { outcomes.push_back(accepted); });
    // The first send is accepted and the second is refused as used. The third holds a slash and
    // dots, and must reach the server as one odd code, answered with the invalid-code refusal, and
    // not as a path to another route.
    for (const char* code :
         {Backend::ProfileArea::BonusCode, Backend::ProfileArea::BonusCode, "../profile"}) {
        // Waiting for one more outcome than before keeps a single request in flight, so the
        // outcomes line up with the codes in the order sent.
        const std::size_t before = outcomes.size();
        codes.TrySendCode(code);
        ASSERT_TRUE(x.driver.PumpIoUntil([&] { return outcomes.size() > before; }));
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
    // Three sends give two pop-ups, since the accepted code shows none.
    EXPECT_THAT(popUps->shown, ElementsAre("Error: Warning, Bonus code has already been used, OK",
                                           "Error: Warning, Invalid bonus code, OK"));
    EXPECT_THAT(x.backend.Area<Backend::ProfileArea>().Records(), Contains("code 20"));
    codes.Dispose();
    // Config is static and an accepted code changes it, so it is put back before another test can
    // read it.
    Framework::Config::ResetToDefaults();
}

}  // namespace
}  // namespace Tovak::Application::Testing
