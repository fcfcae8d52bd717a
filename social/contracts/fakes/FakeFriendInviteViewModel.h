#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Application {

// Records "UpdateInfo", "GetInviterInfo" and "ShowFriendsPopUp(3, false, false)" in calls, which a test may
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

    std::shared_ptr<const Api::InviterInfoResponse> inviter;
    std::exception_ptr inviterFailure;
    std::exception_ptr updateInfoFailure;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
