#pragma once

namespace Tovak::Application {

// The premium daily-bonus boost.
class IPremiumBoostViewModel {
public:
    virtual ~IPremiumBoostViewModel() = default;
};

}  // namespace Tovak::Application
