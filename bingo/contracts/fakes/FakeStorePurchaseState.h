/*
 * Answers three purchase questions from three independent flags: setting inApp or restore leaves
 * purchase false, so a test sets each flag it needs.
 */
#pragma once

#include "bingo/contracts/IStorePurchaseState.h"

namespace Tovak::BingoClient {

// Answers what the test set.
class FakeStorePurchaseState final : public IStorePurchaseState {
public:
    bool IsPurchaseInProgress() const override { return purchase; }
    bool IsInAppPurchaseInProgress() const override { return inApp; }
    bool IsRestorePurchaseInProgress() const override { return restore; }

    bool purchase = false;
    bool inApp = false;
    bool restore = false;
};

}  // namespace Tovak::BingoClient
