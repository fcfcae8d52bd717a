#pragma once

#include "bingo/contracts/IPowerUpsStore.h"

namespace Tovak::BingoClient {

// Counts the openings of the power-ups page.
class FakePowerUpsStore final : public IPowerUpsStore {
public:
    void OpenPowerUpsStore() override { ++openings; }

    int openings = 0;
};

}  // namespace Tovak::BingoClient
