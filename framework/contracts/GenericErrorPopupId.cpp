/*
 * Names an error pop-up id by using its number as an index into a fixed table.
 */
#include "framework/contracts/GenericErrorPopupId.h"

#include <array>
#include <cstddef>

namespace Tovak::Framework {

std::string_view ToString(GenericErrorPopupId id) {
    // Entries stand in the enum's order without gaps. A new id needs its name here and a larger
    // size, or it gives "".
    static constexpr std::array<std::string_view, 18> names{
        "NoInternet",
        "ConnectionErrorTryAgain",
        "ConnectionLost",
        "SomethingWentWrong",
        "SomethingWentWrongAndReload",
        "MaintenanceOrTechnicalIssues",
        "ChatServerBan",
        "GiftSendError",
        "MiniGameError",
        "DailyBonusCollectError",
        "StoreOpenError",
        "StorePurchaseItemError",
        "StorePurchaseValidationError",
        "StoreRestorePurchasesError",
        "StoreAdditionalRewardError",
        "RewardCollectError",
        "PlayerProfileUpdateError",
        "BankruptcyProtectionCollectError",
    };
    // 17 gives the last name; 18 fails the check, as does -1, which becomes the largest size_t.
    const auto index = static_cast<std::size_t>(id);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace Tovak::Framework
