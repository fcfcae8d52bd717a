/*
 * Answers name checks, profile changes and bonus codes, and writes the outcome into the log-in
 * reply. A profile request passes the name, payment and unlock checks before anything is stored in
 * `state_.player`; the log-in reads that same player, so a change shows at the next log-in. An
 * accepted bonus code goes to the reward area instead. The route handlers take no lock themselves,
 * while the script and record methods take `state_.mutex`.
 */
#include "backend/areas/ProfileArea.h"

#include <algorithm>
#include <mutex>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardArea.h"
#include "platform/url/UrlText.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/PlayerProfileRequest.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/ValidatePlayerNameRequest.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Backend {
namespace {

constexpr int MinNameLength = 3;
constexpr int MaxNameLength = 10;
// The unlockable frames the player holds, by id (with the frame item PlayerFrame 1500... as the client
// names it: `Frame`).
constexpr int UnlockableFrameItem = 1500;
// An id outside this list is refused as locked: frame 1500 with id 3, say, or with the id left at
// 0.
constexpr int UnlockedFrameIds[] = {1, 2};

// The frames and nameplates that every player starts with.
constexpr Api::ItemId Unlocked[] = {
    Api::PlayerFrameWhite, Api::PlayerFrameMint,     Api::PlayerFramePink,       Api::PlayerFrameLime,
    Api::PlayerFrameParty, Api::PlayerNameplateBlue, Api::PlayerNameplateOrange, Api::PlayerNameplatePink};
}  // namespace

ProfileArea::ProfileArea(BackendState& state, RewardArea& rewards) : state_(state), rewards_(rewards) {}

ProfileArea::~ProfileArea() = default;

// Zero counts as unlocked because it is what protobuf gives for a field left unset, so a profile
// without a frame or nameplate is not refused.
bool ProfileArea::IsUnlocked(Api::ItemId item) {
    return item == static_cast<Api::ItemId>(0) ||
           std::find(std::begin(Unlocked), std::end(Unlocked), item) != std::end(Unlocked);
}

// The length is in bytes, which equals characters here since a byte outside ASCII fails the second
// test. Spaces count: "Ann" passes with 3, "Bingo Queen" fails with 11.
bool ProfileArea::IsValidName(const std::string& name) {
    const auto length = static_cast<int>(name.size());
    return length >= MinNameLength && length <= MaxNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
           });
}

void ProfileArea::Install(BackendRoutes& routes) {
    routes.Answer("/profile/validate-name", [this](const BackendRequest& request) {
        Api::ValidatePlayerNameRequest asked;
        request.recorded.ParseBody(asked);
        if (!IsValidName(asked.player_name())) {
            records_.push_back("refused name " + asked.player_name());
            return Error(400, InvalidNameCode, "Invalid player name");
        }
        records_.push_back("name " + asked.player_name());
        return Reply(Api::ValidatePlayerNameResponse());
    });
    routes.Answer("/profile", [this](const BackendRequest& request) {
        BackendPlayer& player = state_.player;
        Api::PlayerProfileRequest asked;
        request.recorded.ParseBody(asked);
        // An empty name or the present one is no rename, so changing just the picture or frame
        // skips the name and payment checks and uses up no purchase.
        const bool renamed = !asked.player_name().empty() && asked.player_name() != player.name;
        if (renamed && !IsValidName(asked.player_name())) {
            records_.push_back("refused profile name");
            return Error(400, InvalidNameCode, "Invalid player name");
        }
        // Spent purchases stay in the list and are counted by `paidNameChanges` instead. The first
        // rename is free and leaves it at 0; with one purchase the second passes (1 <= 0 is false)
        // and raises it to 1; the third is refused (1 <= 1) until another is bought.
        const auto bought = static_cast<int>(
            std::count(player.purchasedProducts.begin(), player.purchasedProducts.end(), NameChangeProduct));
        if (renamed && player.nameAlreadyChanged && bought <= player.paidNameChanges) {
            records_.push_back("refused profile unpaid");
            return Error(400, NameChangeNotPaidCode, "Name change not paid");
        }
        const bool unlockableFrame = asked.frame() == UnlockableFrameItem;
        const bool frameHeld = unlockableFrame
                                   ? std::find(std::begin(UnlockedFrameIds), std::end(UnlockedFrameIds),
                                               asked.unlockable_frame()) != std::end(UnlockedFrameIds)
                                   : IsUnlocked(asked.frame());
        // The last check before the player is changed, so a refusal leaves name, payment and
        // picture as they were.
        if (!frameHeld || !IsUnlocked(asked.nameplate())) {
            records_.push_back("refused profile locked");
            return Error(400, LockedItemCode, "Item locked");
        }
        if (renamed) {
            // Has to read `nameAlreadyChanged` before the next line sets it, or the free change
            // would be counted as a paid one.
            player.paidNameChanges += player.nameAlreadyChanged ? 1 : 0;
            player.nameAlreadyChanged = true;
            player.name = asked.player_name();
        }
        // An empty picture keeps the old one, whereas frame and nameplate below are overwritten
        // even by 0.
        if (!asked.profile_image().empty()) {
            player.profileImage = asked.profile_image();
        }
        player.frame = asked.frame();
        player.unlockableFrame = unlockableFrame ? asked.unlockable_frame() : 0;
        player.nameplate = asked.nameplate();
        records_.push_back("profile " + player.name + " " + player.profileImage + " " +
                           std::to_string(static_cast<int>(player.frame)) + " " +
                           std::to_string(static_cast<int>(player.nameplate)));
        return Reply(Api::PlayerProfileResponse());
    });
    routes.Answer("/referral-code/{}", [this](const BackendRequest& request) {
        const std::string code =
            Url::UrlText::LastPathSegment("https://local/" + request.segments.at(0)).value_or("");
        if (code == BonusCode && !bonusCodeUsed_) {
            bonusCodeUsed_ = true;
            Api::BonusReward reward;
            reward.set_type(Api::ref_code_invitee);
            Api::RewardItem& credits = *reward.add_payout();
            credits.set_item_id(Api::BingoCredits);
            credits.set_amount(100);
            reward.mutable_ref_code_invitee_reward_data()->mutable_inviter()->set_display_name("Rosie");
            rewards_.AddBonusRewardLocked(reward);
            records_.push_back("code accepted");
            return Reply(Api::ApplyReferralCodeResponse());
        }
        // `BonusCode` gets this far once it is used, so matching it here is enough to answer
        // `CodeUsedCode`.
        const int refusal = code == BonusCode          ? CodeUsedCode
                            : code == ExpiredBonusCode ? CodeExpiredCode
                                                       : CodeUnknownCode;
        // The code itself is not recorded: it may be a one-time token.
        records_.push_back("code " + std::to_string(refusal));
        return Error(400, refusal, "Bonus code refused");
    });
    // Edits a log-in reply that has already been made. A failed, unreadable or incomplete reply is
    // passed on untouched; otherwise the fields below are replaced and the rest is kept.
    routes.Complete("/authorization/v2", [this](const BackendRequest&, Net::Testing::ScriptStep& step) {
        Api::AuthorizationResponseV2 reply;
        if (step.reply.status != 200 || !reply.ParseFromString(step.reply.body) ||
            !reply.has_authorization_response()) {
            return;
        }
        const BackendPlayer& player = state_.player;
        Api::AuthorizationResponse& response = *reply.mutable_authorization_response();
        Api::PlayerProfile& profile = *response.mutable_player_profile();
        profile.set_name(player.name);
        profile.set_profile_image_uri(player.profileImage);
        profile.set_frame(player.frame);
        profile.set_unlockable_frame(player.unlockableFrame);
        profile.set_nameplate(player.nameplate);
        response.mutable_player_state()->set_player_name_already_changed(player.nameAlreadyChanged);
        response.mutable_configs()->set_ref_code_enabled(bonusCodesEnabled_ && !bonusCodeUsed_);
        step = Reply(reply);
    });
}

void ProfileArea::SetBonusCodesEnabled(bool enabled) {
    const std::lock_guard lock(state_.mutex);
    bonusCodesEnabled_ = enabled;
}

// Hands out a copy made under the lock, so the caller can read it while requests go on adding
// records.
std::vector<std::string> ProfileArea::Records() const {
    const std::lock_guard lock(state_.mutex);
    return records_;
}

}  // namespace Tovak::Backend
