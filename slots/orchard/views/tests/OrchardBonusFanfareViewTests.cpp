/*
 * Drives the bonus reward fanfare through its replay of the daubed card, the COLLECT button and
 * the payout, with fakes for the reward service, loading screen and flying tokens. The fixture
 * wires the view, and Show starts a replay for chosen cells. The tests then advance the manual
 * clock and read the button, the token pool and the fakes' records. COLLECT can be pressed only
 * after the replay has run out, so time must pass between Show and a press.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/sprites/SpriteRendererButton.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "protocol/common/BonusReward.pb.h"
#include "slots/orchard/views/BonusPayoutView.h"
#include "slots/orchard/views/OrchardBonusFanfareView.h"
#include "slots/orchard/views/OrchardBonusRoundTemplates.h"
#include "slots/orchard/views/OrchardBonusScratchCardView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/tests/OrchardBonusRoundFixture.h"

namespace Tovak::SlotClient {
namespace {

using Testing::BonusRoundFixture;

struct FanfareFixture : BonusRoundFixture {
    FanfareFixture() {
        // A fixed seed keeps random choices the same from run to run.
        OrchardBonusView::SetRandomizer(Core::Random(11));
        fanfare = &OrchardBonusRoundTemplates::Fanfare(*root);
        fanfare->Init(Di::Optional<Framework::IAudioService>(audio));
        fanfare->InitBonus(Di::Optional<Framework::ITransparentLoadingScreenViewModel>(loading), rewards);
        auto& payout = *fanfare->_payoutView;
        payout.Init(model, nullptr, Di::Optional<Framework::IFlyingTokenViewModel>(tokens));
        // The card's final score of 4350 is the amount the tests later expect as the payout text
        // and the volley.
        model->bonusRoundCardDetails = Card(false);
        reward->set_reward_id("bonus-round-reward-1");
        // The same reward that Show passes is also the pending one, so a test can tell from this
        // pointer whether collecting cleared it.
        rewards->pendingSlotRoomBonusRoundReward = reward;
        Step();
    }
    // Daubed holds zero-based cell indexes: cell i carries i + 1, so {2, 7, 11} marks the numbers
    // 3, 8 and 12.
    void Show(std::vector<int> daubed) {
        std::vector<float> numbers;
        for (int i = 0; i < 15; ++i) {
            numbers.push_back(static_cast<float>(i + 1));
        }
        fanfare->Show(reward, numbers, std::move(daubed));
    }
    // Takes the parents into account, so a button under a hidden panel reads as not shown.
    bool CollectShown() const { return fanfare->_collectButton->Object().ActiveInHierarchy(); }

    OrchardBonusFanfareView* fanfare = nullptr;
    std::shared_ptr<Api::BonusReward> reward = std::make_shared<Api::BonusReward>();
    int finished = 0;
};

TEST(OrchardBonusFanfareViewTest, CollectShowsOnceTheCardsReplayHasEndedAndTokensAreReused) {
    FanfareFixture f;
    f.Show({2, 7, 11});
    f.Step();
    EXPECT_FALSE(f.CollectShown());
    // The panel's shown clip tells when the card is in view; three reveals 0.25 s apart follow 0.2 s on.
    f.Run(0.5);
    EXPECT_FALSE(f.CollectShown());
    f.Run(0.7);
    EXPECT_TRUE(f.CollectShown());
    f.Run(1);
    // One token for each of the three daubed cells, back in the pool after its flight.
    EXPECT_EQ(f.fanfare->PooledTokens(), 3u);
    EXPECT_EQ(f.fanfare->_payoutView->_payoutText->Text(), "4,350");
    f.Shoot("bonus-reward");
    // A second replay takes its tokens from the pool.
    f.fanfare->OnCardAppeared();
    // Just past the 0.2 s lead, so the first reveal has taken a token out.
    f.Run(0.25);
    EXPECT_LT(f.fanfare->PooledTokens(), 3u);
    f.Run(1.5);
    // Still three: the second replay created no extra tokens.
    EXPECT_EQ(f.fanfare->PooledTokens(), 3u);
}

TEST(OrchardBonusFanfareViewTest, TheTokensFlyOnlyForARewardTheServerPaid) {
    for (const bool fails : {false, true}) {
        FanfareFixture f;
        f.rewards->failCollect = fails;
        const Core::EventConnection finishing =
            f.fanfare->AnimationFinished().Connect([&f] { ++f.finished; });
        f.Show({2, 7});
        f.Run(2);
        ASSERT_TRUE(f.CollectShown());
        f.fanfare->_collectButton->Press();
        f.Step();
        EXPECT_EQ(*f.rewards->calls, std::vector<std::string>{"CollectBonusReward(bonus-round-reward-1)"})
            << fails;
        // The loading screen goes up and comes down again whether or not the collect succeeds.
        EXPECT_EQ(f.loading->loadingCalls, (std::vector<bool>{true, false})) << fails;
        EXPECT_EQ(Testing::Volleys(*f.tokens),
                  fails ? std::vector<std::string>{} : std::vector<std::string>{"Volley(4350)"})
            << fails;
        // A failed collect leaves the reward pending; a paid one clears it.
        EXPECT_EQ(f.rewards->pendingSlotRoomBonusRoundReward != nullptr, fails);
        // The fanfare finishes exactly once in both outcomes, so a failed collect doesn't hold up
        // the round.
        EXPECT_EQ(f.finished, 1) << fails;
        EXPECT_EQ(f.fanfare->PooledTokens(), 0u) << fails;
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
