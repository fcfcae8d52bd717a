#pragma once

#include "framework/avatars/ProfileAvatarView.h"

namespace Tovak::Api {
class GiftNotification;
}  // namespace Tovak::Api

namespace Tovak::HostApplication::Views {

// One sender of a jackpot gift this round: frame, avatar and name, white above level 5 and yellow at or
// below it (a fixed 5, not the newcomers' threshold).
class HostJackpotWinnerView final : public Framework::ProfileView {
public:
    static constexpr int LowLevel = 5;

    using Level = Di::Level<HostJackpotWinnerView, Framework::ProfileView>;

    // Any gift but a jackpot gift is refused with an error and leaves the row as it was.
    void SetData(const Api::GiftNotification& gift);
};

}  // namespace Tovak::HostApplication::Views
