#pragma once

#include <string_view>

namespace Tovak::Framework {

// The canned error pop-ups that callers ask for instead of giving texts; the generic pop-up service owns
// each one's title, text, button and icon.
enum class GenericErrorPopupId {
    NoInternet = 0,
    ConnectionErrorTryAgain = 1,
    ConnectionLost = 2,
    SomethingWentWrong = 3,
    SomethingWentWrongAndReload = 4,
    MaintenanceOrTechnicalIssues = 5,
    ChatServerBan = 6,
    GiftSendError = 7,
    MiniGameError = 8,
    DailyBonusCollectError = 9,
    StoreOpenError = 10,
    StorePurchaseItemError = 11,
    StorePurchaseValidationError = 12,
    StoreRestorePurchasesError = 13,
    StoreAdditionalRewardError = 14,
    RewardCollectError = 15,
    PlayerProfileUpdateError = 16,
    BankruptcyProtectionCollectError = 17,
};

// The member's own name ("SomethingWentWrong"); "" for a value outside the list.
std::string_view ToString(GenericErrorPopupId id);

}  // namespace Tovak::Framework
