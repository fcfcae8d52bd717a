#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/ILuckyDaubService.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Tovak::BingoClient {

// The lucky-daub offer with values a test sets; records "PauseCooldown" and "Show" in calls, which a test
// may share with other fakes. Show completes at once, or, with holdShow, when the test calls EndShow.
class FakeLuckyDaubService final : public ILuckyDaubService {
public:
    bool IsLuckyDaubEnabled() const override { return isLuckyDaubEnabled; }
    bool IsLuckyDaubAvailableForPlayer() const override { return isLuckyDaubAvailableForPlayer; }
    Rx::ReadOnlyReactiveProperty<bool> IsLuckyDaubRoutineInProgress() const override {
        return isLuckyDaubRoutineInProgress;
    }
    int LuckyDaubPrice() const override { return luckyDaubPrice; }
    void PauseCooldown() override { calls->emplace_back("PauseCooldown"); }
    Tasks::Task<> Show() override;
    // Ends the offer that holdShow keeps open.
    void EndShow();

    bool isLuckyDaubEnabled = false;
    bool isLuckyDaubAvailableForPlayer = false;
    Rx::ReactiveProperty<bool> isLuckyDaubRoutineInProgress{false};
    int luckyDaubPrice = 1;
    bool holdShow = false;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    std::shared_ptr<Tasks::TaskCompletionSource<>> showing_;
};

}  // namespace Tovak::BingoClient
