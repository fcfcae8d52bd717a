/*
 * Answers for the lucky-daub offer from public fields with no clock behind them. The test raises
 * timerUpdated itself, and Hide only adds to its count, leaving the routine flag as it was.
 */
#pragma once

#include "bingo/contracts/ILuckyDaubViewModel.h"

namespace Tovak::BingoClient {

// The lucky-daub offer with values a test sets; counts Hide.
class FakeLuckyDaubViewModel final : public ILuckyDaubViewModel {
public:
    Core::Event<int>& TimerUpdated() override { return timerUpdated; }
    Rx::ReadOnlyReactiveProperty<bool> IsLuckyDaubRoutineInProgress() const override {
        return isLuckyDaubRoutineInProgress;
    }
    int LuckyDaubDurationSec() const override { return luckyDaubDurationSec; }
    int LuckyDaubPrice() const override { return luckyDaubPrice; }
    void Hide() override { ++hides; }

    Core::Event<int> timerUpdated;
    Rx::ReactiveProperty<bool> isLuckyDaubRoutineInProgress{false};
    // Just the reported length: raising timerUpdated does not reduce it.
    int luckyDaubDurationSec = 10;
    int luckyDaubPrice = 1;
    int hides = 0;
};

}  // namespace Tovak::BingoClient
