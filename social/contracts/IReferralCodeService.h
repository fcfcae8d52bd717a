#pragma once

namespace Tovak::Social {

// The referral codes.
class IReferralCodeService {
public:
    virtual ~IReferralCodeService() = default;
};

}  // namespace Tovak::Social
