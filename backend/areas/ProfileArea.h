#pragma once

#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The player's profile and the bonus codes. POST "/profile/validate-name" and "/profile" repeat the client's
// checks: a name of 3 to 10 ASCII letters, digits and spaces (else code 31); after the free change, a new
// name needs a bought "com.tovak.changename" not yet used (else code 30); a frame or nameplate the player
// has not unlocked is refused (code 32). The profile is kept in BackendPlayer, so the log-in (with the
// locked items and whether the free change is used) and the chat's echo carry it. POST
// "/referral-code/{code}": `BonusCode` is taken once and queues a `ref_code_invitee` reward; the log-in's
// `ref_code_enabled` is on once `SetBonusCodesEnabled` says so, and off again after a code is taken; a used
// code is refused with 29, `ExpiredBonusCode` with 68 and any other with 20.
class ProfileArea : public BackendArea {
public:
    static constexpr int NameChangeNotPaidCode = 30;
    static constexpr int InvalidNameCode = 31;
    static constexpr int LockedItemCode = 32;
    static constexpr int CodeUsedCode = 29;
    static constexpr int CodeExpiredCode = 68;
    static constexpr int CodeUnknownCode = 20;
    static constexpr const char* BonusCode = "WELCOME10";
    static constexpr const char* ExpiredBonusCode = "SUMMER23";
    static constexpr const char* NameChangeProduct = "com.tovak.changename";

    ProfileArea(BackendState& state, RewardArea& rewards);
    ~ProfileArea() override;
    void Install(BackendRoutes& routes) override;

    // The frames and nameplates the player has unlocked.
    static bool IsUnlocked(Api::ItemId item);
    // The client's name rules: 3 to 10 characters, ASCII letters, digits and spaces.
    static bool IsValidName(const std::string& name);

    // --- Script
    // The log-in's `ref_code_enabled` (off at start, so the enter-code button stays hidden).
    void SetBonusCodesEnabled(bool enabled);

    // --- Records
    // "name <name>", "profile <name> <picture> <frame> <nameplate>", "refused <code> <reason>" and
    // "code <code> <accepted|code>", in the order the requests came.
    std::vector<std::string> Records() const;

private:
    BackendState& state_;
    RewardArea& rewards_;
    bool bonusCodesEnabled_ = false;
    bool bonusCodeUsed_ = false;
    std::vector<std::string> records_;
};

}  // namespace Tovak::Backend
