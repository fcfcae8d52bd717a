#pragma once

namespace Tovak::BingoClient {

// Whether the store is busy, as the game scene's controller asks it around pauses and its waiting
// indicator. The program adapts it from the store when that is built; until then nothing is in progress.
class IStorePurchaseState {
public:
    virtual ~IStorePurchaseState() = default;

    // A purchase of the store's own flow is running.
    virtual bool IsPurchaseInProgress() const = 0;
    // A real-money purchase is with the platform store.
    virtual bool IsInAppPurchaseInProgress() const = 0;
    // The platform store restores earlier purchases.
    virtual bool IsRestorePurchaseInProgress() const = 0;
};

class NullStorePurchaseState final : public IStorePurchaseState {
public:
    bool IsPurchaseInProgress() const override { return false; }
    bool IsInAppPurchaseInProgress() const override { return false; }
    bool IsRestorePurchaseInProgress() const override { return false; }
};

}  // namespace Tovak::BingoClient
