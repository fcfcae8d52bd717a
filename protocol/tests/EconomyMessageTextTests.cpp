/*
 * Builds economy messages field by field and compares their JSON text with strings written out by
 * hand. The cases collect in one vector through add, and nothing is compared until the shared
 * helper runs over them at the end. The comparison is on the whole string, so member order,
 * quoting and letter case count as much as the values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "protocol/MessageText.h"
#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

namespace Tovak::Api {
namespace {

using Testing::Make;

TEST(EconomyMessageTextTests, TheTextFormKeepsTheServersMemberAndValueNames) {
    std::vector<Testing::JsonText> cases;
    auto add = Testing::AddTo(cases);
    add("the bundle flag keeps its member name hasBundle", Make<StoreItem>([](StoreItem& m) {
            m.mutable_bundle()->add_items(Coins);
            m.set_has_bundle_flag(true);
        }),
        R"({"bundle":{"items":["Coins"]},"hasBundle":true})");
    add("collected amounts keep their capitals; 64-bit ones are strings",
        Make<CollectRewardsResponse>([](CollectRewardsResponse& m) {
            // 3000000000 is above the 32-bit limit of 2147483647. The quotes follow the field's
            // type and not its size: the 2 below is quoted as well, while the 45 is a bare number.
            m.set_coins(3000000000LL);
            m.set_xp(45);
            m.set_divevoded(2);
        }),
        R"({"Coins":"3000000000","Xp":45,"DiveVoded":"2"})");
    add("a value name with capitals inside",
        Make<DeepLinkResponse>([](DeepLinkResponse& m) { m.set_action(open_CRM_popup); }),
        R"({"action":"open_CRM_popup"})");
    add("an empty premium boost is shown as present",
        Make<DailyBonusResponse>([](DailyBonusResponse& m) { m.mutable_premium_boost_data(); }),
        R"({"premiumBoostData":{}})");
    add("a bonus reward's payload case, after the plain fields as on the wire",
        Make<BonusReward>([](BonusReward& m) {
            // The payload is set before the reward id, yet the expected text has rewardId first,
            // so the order of the setters does not matter.
            m.set_type(premium_daily_bonus_mega_reward);
            m.mutable_premium_daily_bonus_mega_reward_data()->set_progress(5);
            m.set_reward_id("r");
        }),
        R"({"type":"premium_daily_bonus_mega_reward","rewardId":"r","premiumDailyBonusMegaRewardData":{"progress":5}})");
    add("the unused trigger number stays a number",
        Make<CRMPopup>([](CRMPopup& m) { m.set_trigger(static_cast<CRMPopupTrigger>(11)); }),
        R"({"trigger":11})");
    Testing::ExpectJsonText(cases);
}

}  // namespace
}  // namespace Tovak::Api
