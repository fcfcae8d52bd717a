/*
 * Pins the fixed client configuration field by field, and shows how the invite link passed to it
 * ends up in the share text.
 */
#include <gtest/gtest.h>

#include "net/BaseClientConfig.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Net {
namespace {

TEST(BaseClientConfigTest, FixedHoldsTheValuesEveryLogInSets) {
    const BaseClientConfig config = BaseClientConfig::Fixed("https://go.example/invite");
    EXPECT_EQ(config.BadBingoPreventionAttempts, 1);
    EXPECT_EQ(config.InventoryNotEnoughBoosters, 7);
    EXPECT_EQ(config.NotificationsOptInLevel, 1);
    EXPECT_EQ(config.ChatUnlockLevel, 1);
    EXPECT_EQ(config.NotificationsOptInRounds, 1);
    EXPECT_FALSE(config.RegisterNotificationsAtStart);
    EXPECT_TRUE(config.IsMiniGameEnabled);
    EXPECT_TRUE(config.IsFreeCreditsBannerEnabled);
    // Vectors compare element by element, so the order of the boosters counts as well as the
    // amounts.
    const std::vector<Framework::InventoryItem> reward{
        {Api::AutoDaubBooster, 1},   {Api::CoinBooster, 1},       {Api::DoubleDaubBooster, 1},
        {Api::InstantWinBooster, 1}, {Api::SingleDaubBooster, 1}, {Api::TripleDaubBooster, 1},
    };
    EXPECT_EQ(config.FriendInviteReward, reward);
    // The {0} stays in the text as a placeholder for the player's code, while the link is added at
    // the end as given.
    EXPECT_EQ(
        config.NativeShareConfig.Text,
        "I play bingo with real live hosts at Corvel Bingo. Come join! Use my code {0} to receive a bonus! "
        "https://go.example/invite");
    EXPECT_EQ(config.NativeShareConfig.Title, "I play bingo with real live hosts at Corvel Bingo");
    EXPECT_EQ(config.NativeShareConfig.Subject, "I play bingo with real live hosts at Corvel Bingo");
    EXPECT_FALSE(config.NativeShareConfig.SendIcon);
}

// The space before the link stays even when the link is empty, so the expected text ends with a
// blank.
TEST(BaseClientConfigTest, WithoutAnInviteLinkTheShareTextEndsAfterTheBonusSentence) {
    EXPECT_EQ(
        BaseClientConfig::Fixed("").NativeShareConfig.Text,
        "I play bingo with real live hosts at Corvel Bingo. Come join! Use my code {0} to receive a bonus! ");
}

}  // namespace
}  // namespace Tovak::Net
