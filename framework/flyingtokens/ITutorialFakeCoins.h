#pragma once

namespace Tovak::Framework {

// The tutorial's hold on the coins counter, which shows while held.
class ITutorialFakeCoins {
public:
    virtual ~ITutorialFakeCoins() = default;

    virtual void RetainCoins() = 0;
    virtual void ReleaseCoins() = 0;
};

}  // namespace Tovak::Framework
