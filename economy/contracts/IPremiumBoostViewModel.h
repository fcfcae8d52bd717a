#pragma once

namespace Tovak::Economy {

// The premium daily-bonus boost.
class IPremiumBoostViewModel {
public:
    virtual ~IPremiumBoostViewModel() = default;
};

}  // namespace Tovak::Economy
