/*
 * Checks how the share service turns its arguments into the content given to the native bridge,
 * and that the bridge's answer comes back to the caller; a fake bridge records the shares.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/native/NativeShareService.h"
#include "platform/native/testing/FakeNativeShare.h"

namespace Tovak::Application {
namespace {

TEST(NativeShareServiceTests, TheSheetGetsSubjectTitleTextAndTheFileOnlyWhenAPathIsGiven) {
    auto bridge = std::make_shared<Native::FakeNativeShare>();
    NativeShareService service(bridge);
    service.Share("Logs", "Corvel Bingo logs", "The log of this run", "/tmp/vandrel/log.txt");
    service.Share("Invite", "Play with me", "Join my bingo room", "");
    ASSERT_EQ(bridge->Shares().size(), 2u);
    // Share takes "Logs" first and "Corvel Bingo logs" second, while the content holds them the
    // other way round.
    EXPECT_EQ(bridge->Shares()[0], (Native::ShareContent{"Corvel Bingo logs", "Logs", "The log of this run",
                                                         "/tmp/vandrel/log.txt"}));
    EXPECT_EQ(bridge->Shares()[1],
              (Native::ShareContent{"Play with me", "Invite", "Join my bingo room", std::nullopt}));
}

TEST(NativeShareServiceTests, ASheetThatIsMissingIsReportedToTheCaller) {
    auto bridge = std::make_shared<Native::FakeNativeShare>();
    NativeShareService service(bridge);
    EXPECT_TRUE(service.Share("Invite", "Play with me", "Join my bingo room", ""));
    bridge->hasSheet = false;
    EXPECT_FALSE(service.Share("Invite", "Play with me", "Join my bingo room", ""));
    // Both calls are recorded, including the one that returned false.
    EXPECT_EQ(bridge->Shares().size(), 2u);
}

}  // namespace
}  // namespace Tovak::Application
