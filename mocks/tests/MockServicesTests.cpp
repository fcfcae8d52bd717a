#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "mocks/MockFacebookService.h"
#include "mocks/MockSupportService.h"
#include "mocks/NotSupportedException.h"
#include "platform/tasks/Task.h"

namespace Tovak::Mock {
namespace {

// The error a stream ends with; none when it gave a value or completed.
template <class T>
std::exception_ptr FailureOf(const Rx::Observable<T>& stream) {
    std::exception_ptr failure;
    bool answered = false;
    stream
        .Subscribe([&](const T&) { answered = true; }, [&](std::exception_ptr error) { failure = error; },
                   [&] { answered = true; })
        .Dispose();
    EXPECT_TRUE(answered || failure != nullptr) << "the stream gave nothing at all";
    return failure;
}

TEST(MockFacebookServiceTest, IsUnavailableAndItsStreamsFailAsNotSupportedInsteadOfStayingEmpty) {
    MockFacebookService facebook;
    EXPECT_FALSE(facebook.IsFacebookAvailableOnAPlatform());
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_FALSE(facebook.HasFriendsPermission());
    EXPECT_TRUE(facebook.UserId().empty());
    EXPECT_TRUE(facebook.UserProfileUrl().empty());
    for (const std::exception_ptr& failure :
         {FailureOf(facebook.LoadImage("/1/picture?type=large")), FailureOf(facebook.GetUserName("1")),
          FailureOf(facebook.LogInWithReadPermissions()), FailureOf(facebook.RefreshCurrentAccessToken()),
          FailureOf(facebook.UpdateMyProfile()), FailureOf(facebook.CheckPermissions())}) {
        ASSERT_NE(failure, nullptr);
        EXPECT_THROW(std::rethrow_exception(failure), NotSupportedException);
    }
    EXPECT_FALSE(facebook.AccessToken().has_value());
    EXPECT_EQ(FailureOf(facebook.ActivateFacebook()), nullptr);
    facebook.SetForceFacebookLogInScheduled(true);
    EXPECT_TRUE(facebook.IsForceFacebookLogInScheduled());
}

TEST(MockSupportServiceTest, AGiftCardTicketIsCompleteAtOnce) {
    MockSupportService support;
    Tasks::Task<> ticket = support.OpenGiftCardTicket();
    EXPECT_TRUE(ticket.IsCompletedSuccessfully());
    support.OpenSupport();
    support.OpenHelpCenter();
}

}  // namespace
}  // namespace Tovak::Mock
