/*
 * Checks the two implementations of permission requests. A request returns first and its callback
 * runs in a later frame, provided that the asking owner is still alive then. The local one grants
 * the app's own permissions and denies others with a warning, while the fake grants, denies or
 * defers as scripted. A deferred request waits for Answer, which changes the granted state and
 * reports how many requests it settled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/native/testing/FakePermissions.h"
#include "platform/native/LocalPermissions.h"

namespace Tovak::Native {
namespace {

using Core::ConsoleCapture;
using Core::ConsoleLevel;
using Core::Liveness;
using Core::TestDriver;

// Collects the answers of one owner.
struct Asker {
    // The requests carry this object's token, so destroying the Asker drops the answers still on
    // their way.
    Liveness alive;
    std::vector<bool> answers;
    IPermissions::ResultCallback Callback() {
        // Captures this, so the Asker must stay where it is while an answer is pending. The token
        // guards against its destruction, but not against it being moved.
        return [this](bool granted) { answers.push_back(granted); };
    }
};

TEST(PermissionsTests, LocalGrantsTheGamesPermissionsInTheNextFrame) {
    TestDriver driver;
    ConsoleCapture console;
    LocalPermissions permissions;
    Asker asker;
    for (auto permission : {Permission::RecordAudio, Permission::Camera, Permission::PostNotifications}) {
        EXPECT_TRUE(permissions.HasPermission(permission));
        permissions.RequestPermission(permission, asker.alive.Token(), asker.Callback());
    }
    // A name outside the app's own set is still answered, with false and in the same frame as the
    // others, so a caller is not left waiting.
    permissions.RequestPermission("android.permission.READ_CONTACTS", asker.alive.Token(), asker.Callback());
    EXPECT_FALSE(permissions.HasPermission("android.permission.READ_CONTACTS"));
    EXPECT_TRUE(permissions.AreNotificationsEnabled());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "\"android.permission.READ_CONTACTS\" is not one the app uses"));

    EXPECT_TRUE(asker.answers.empty()) << "never answered during the request";
    driver.Step();
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, true, true, false}));
}

TEST(PermissionsTests, AnAnswerForAnOwnerThatIsGoneIsDropped) {
    TestDriver driver;
    LocalPermissions local;
    FakePermissions fake;
    // Puts the fake on both of its paths: RecordAudio is answered by the next frame, while Camera
    // waits for the Answer call below.
    fake.SetReply(Permission::Camera, PermissionReply::Defer);
    std::vector<bool> answers;
    {
        Asker asker;
        local.RequestPermission(Permission::Camera, asker.alive.Token(),
                                [&](bool g) { answers.push_back(g); });
        fake.RequestPermission(Permission::RecordAudio, asker.alive.Token(),
                               [&](bool g) { answers.push_back(g); });
        fake.RequestPermission(Permission::Camera, asker.alive.Token(),
                               [&](bool g) { answers.push_back(g); });
    }
    driver.Step();
    // Counts the request as settled although its callback is dropped, because the count is of
    // pending requests and not of callbacks run.
    EXPECT_EQ(fake.Answer(Permission::Camera, true), 1u);
    EXPECT_TRUE(answers.empty());
    // The fake's dialog still took effect.
    EXPECT_TRUE(fake.HasPermission(Permission::RecordAudio));
    EXPECT_TRUE(fake.HasPermission(Permission::Camera));
}

TEST(PermissionsTests, FakeAnswersAsScriptedAndRecordsEveryRequest) {
    TestDriver driver;
    FakePermissions permissions;
    Asker asker;
    permissions.SetReply(Permission::Camera, PermissionReply::Deny);
    permissions.SetReply(Permission::PostNotifications, PermissionReply::Defer);
    for (auto permission : {Permission::RecordAudio, Permission::Camera, Permission::PostNotifications}) {
        EXPECT_FALSE(permissions.HasPermission(permission));
        permissions.RequestPermission(permission, asker.alive.Token(), asker.Callback());
    }
    EXPECT_TRUE(asker.answers.empty());
    driver.Step();
    // Two answers for three requests: RecordAudio is granted by default, Camera is denied as
    // scripted, and PostNotifications is still deferred.
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(permissions.HasPermission(Permission::RecordAudio));
    EXPECT_FALSE(permissions.HasPermission(Permission::Camera));
    EXPECT_EQ(permissions.PendingCount(), 1u);

    driver.StepFrames(3);
    EXPECT_EQ(asker.answers.size(), 2u) << "a deferred request waits for the test";
    // Camera was settled in the frame above, so there is no request left to answer.
    EXPECT_EQ(permissions.Answer(Permission::Camera, true), 0u);
    EXPECT_EQ(permissions.Answer(Permission::PostNotifications, false), 1u);
    // The late answer is added at the end, so the order of answers follows when they were given.
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(permissions.HasPermission(Permission::PostNotifications));
    EXPECT_EQ(permissions.PendingCount(), 0u);

    // The denied and the deferred request are listed as well, in the order they were made.
    EXPECT_EQ(permissions.Requests(),
              (std::vector<std::string>{std::string(Permission::RecordAudio), std::string(Permission::Camera),
                                        std::string(Permission::PostNotifications)}));
}

// No TestDriver is needed here, because the setters change the fake's state directly and no
// callback is involved.
TEST(PermissionsTests, FakeStateIsSettable) {
    FakePermissions permissions;
    permissions.SetGranted(Permission::Camera, true);
    EXPECT_TRUE(permissions.HasPermission(Permission::Camera));
    permissions.SetGranted(Permission::Camera, false);
    EXPECT_FALSE(permissions.HasPermission(Permission::Camera));
    EXPECT_TRUE(permissions.AreNotificationsEnabled());
    permissions.SetNotificationsEnabled(false);
    EXPECT_FALSE(permissions.AreNotificationsEnabled());
}

}  // namespace
}  // namespace Tovak::Native
