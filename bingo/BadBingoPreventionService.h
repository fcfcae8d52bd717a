#pragma once

#include <memory>
#include <string>

#include "bingo/contracts/IBadBingoPreventionService.h"
#include "framework/AService.h"
#include "platform/core/Event.h"

namespace Tovak::Framework {
class IGenericPopUpViewModel;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::BingoClient {

// The daily saves against a bad bingo: while one is left an incomplete card's bingo call is not sent, the
// player is warned and one save is spent. The count left is stored with the local date it was written on;
// a start on another day takes the allowance of the base client configuration. A scene kept open over
// midnight gets the allowance at 23:59:59 local time. Main thread only.
class BadBingoPreventionService final : public Framework::AService, public IBadBingoPreventionService {
public:
    static constexpr const char* AttemptsKey = "BadBingoAttempts";
    static constexpr const char* AttemptsDateKey = "BadBingoAttemptsDate";

    BadBingoPreventionService(std::shared_ptr<Net::IApplicationApiService> applicationApi,
                              std::shared_ptr<Framework::IKeyValueStorage> storage,
                              std::shared_ptr<Framework::IGenericPopUpViewModel> popUps);

    void Initialize() override;

    int AllowedPreventionAttempts() const override { return allowedPreventionAttempts_; }
    // -1 while no count is known for today; below that after saves spent with none left.
    int AvailablePreventionAttempts() const override { return availablePreventionAttempts_; }
    bool IsPreventionAllowed() const override { return availablePreventionAttempts_ > 0; }
    // Spends a save even when none is left, stores the count and shows the warning.
    void UsePreventionAttempt() override;

    void OnBaseClientConfigUpdated();
    // Sets the allowance; a known count is kept. Throws std::out_of_range for a negative value.
    void SetPreventionAttempts(int attempts);

    // The local date of the clock's present as "yyyy-MM-dd".
    static std::string TodayText();

private:
    void ScheduleMidnightReset();

    std::shared_ptr<Net::IApplicationApiService> applicationApi_;
    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps_;
    int allowedPreventionAttempts_ = 0;
    int availablePreventionAttempts_ = -1;
    Core::EventConnection configConnection_;
};

}  // namespace Tovak::BingoClient
