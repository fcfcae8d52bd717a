#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Application {

// Records "UpdateInfo", "GetInviterInfo", "ShowFriendsPopUp(3, false, false)", "GetFriendshipStatus(p-1)" and
// "UpdateFriendshipStatus(p-1, 5)" in calls, which a test may
// share with other fakes. Streams finish at once; the inviter is none (the stream completes without a
// value) unless a test sets one or a failure. Also the null object bound until the feature lands.
class FakeFriendInviteViewModel final : public IFriendInviteViewModel {
public:
    Rx::Observable<Rx::Unit> UpdateInfo() override {
        calls->emplace_back("UpdateInfo");
        return updateInfoFailure ? Rx::Observable<>::Throw(updateInfoFailure) : Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<std::shared_ptr<const Api::InviterInfoResponse>> GetInviterInfo() override {
        using Reply = std::shared_ptr<const Api::InviterInfoResponse>;
        calls->emplace_back("GetInviterInfo");
        if (inviterFailure) {
            return Rx::Observable<>::Throw<Reply>(inviterFailure);
        }
        if (inviter == nullptr) {
            return Rx::Observable<>::Empty<Reply>();
        }
        return Rx::Observable<>::Return(Reply(inviter));
    }
    Rx::Observable<Rx::Unit> ShowFriendsPopUp(InvitePopupShowTrigger trigger, bool openOnLeaderboard,
                                              bool showImmediately) override {
        calls->push_back("ShowFriendsPopUp(" + std::to_string(static_cast<int>(trigger)) + ", " +
                         (openOnLeaderboard ? "true" : "false") + ", " + (showImmediately ? "true" : "false") +
                         ")");
        return Rx::Observable<>::ReturnUnit();
    }

    // Each query's answer waits in its subject, in the order asked, for the test to give.
    Rx::Observable<Api::FriendshipStatus> GetFriendshipStatus(const std::string& friendId) override {
        calls->push_back("GetFriendshipStatus(" + friendId + ")");
        statusQueries.emplace_back();
        return statusQueries.back();
    }
    Rx::Observable<bool> UpdateFriendshipStatus(const std::string& friendId,
                                                Api::FriendshipOperation operation) override {
        calls->push_back("UpdateFriendshipStatus(" + friendId + ", " +
                         std::to_string(static_cast<int>(operation)) + ")");
        updates.emplace_back();
        return updates.back();
    }

    std::vector<Rx::Subject<Api::FriendshipStatus>> statusQueries;
    std::vector<Rx::Subject<bool>> updates;
    std::shared_ptr<const Api::InviterInfoResponse> inviter;
    std::exception_ptr inviterFailure;
    std::exception_ptr updateInfoFailure;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
