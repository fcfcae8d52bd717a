#pragma once

namespace Tovak::Application {

// The referral codes.
class IReferralCodeService {
public:
    virtual ~IReferralCodeService() = default;
};

}  // namespace Tovak::Application
