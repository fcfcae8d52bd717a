// The bingo hall end to end, as the game composes it over the local back end: the player the hall's link
// brought, linked while loading, its install reward claimed by a code that the hall's agent validates, and
// the prize redeemed collected once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/BackendState.h"
#include "backend/areas/BingoHallArea.h"
#include "backend/areas/DailyBonusArea.h"
#include "backend/areas/RewardArea.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/popups/APopUpView.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/views/bingohall/BingoHallPopUpView.h"
#include "liveops/views/bingohall/BingoHallRewardClaimPopUpView.h"
#include "liveops/views/bingohall/BingoHallRewardPopUpViews.h"
#include "platform/attribution/testing/FakeAttributionSdk.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
using Tovak::Views::BingoHallPopUpView;
using Tovak::Views::BingoHallRewardClaimedPopUpView;
using Tovak::Views::BingoHallRewardClaimPopUpView;
using Tovak::Views::BingoHallRewardPopUpView;

bool Shown(const Engine::Ref<Engine::Button>& button) {
    return button && button->Object().ActiveInHierarchy();
}

// The ids of the back end's pending rewards of the type.
std::vector<std::string> PendingOfType(const Backend::RewardArea& rewards, Api::BonusRewardType type) {
    std::vector<std::string> ids;
    const Api::RewardsListResponse pending = rewards.Pending();
    for (const Api::BonusReward& reward : pending.bonus_rewards()) {
        if (reward.type() == type) {
            ids.push_back(reward.reward_id());
        }
    }
    return ids;
}

// Closes the open pop-ups of the overlay that are not the hall's (the lobby's other pop-ups, which come on
// after the install reward) by their close buttons.
void CloseOtherPopUps(Testing::RoundLoopbackClient& client) {
    Engine::Scene* overlay = client.OverlayScene();
    if (overlay == nullptr) {
        return;
    }
    for (Engine::SceneObject* root : overlay->Roots()) {
        for (Framework::APopUpView* popUp : root->GetComponentsInChildren<Framework::APopUpView>(false)) {
            const bool hall = dynamic_cast<Application::BingoHallRewardClaimPopUpView*>(popUp) != nullptr ||
                              dynamic_cast<Application::BingoHallRewardClaimedPopUpView*>(popUp) != nullptr ||
                              dynamic_cast<Application::BingoHallPopUpView*>(popUp) != nullptr;
            if (!hall && !popUp->IsClosed() && Shown(popUp->_closeButton)) {
                popUp->_closeButton->OnClick().Raise();
            }
        }
    }
}

// A returning player whose install data names the back end's hall: the loading links it, the lobby shows the
// install reward, whose confirm asks for its code; the claim pop-up shows the back end's code until the
// hall's agent validates it, when its next refresh closes it; the lobby's sequence then shows the prize
// redeemed, collected once at the back end, and the track opens again.
TEST(BingoHallLoopbackTests, TheInstallRewardIsClaimedValidatedByTheHallsAgentAndItsPrizeCollectedOnce) {
    Backend::LocalBackend backend;
    {
        std::lock_guard lock(backend.State().mutex);
        backend.State().player.roundsPlayed = 3;
    }
    backend.Area<Backend::DailyBonusArea>().SetCollectedToday();
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    const auto tail = [&] { return Testing::RoundLoopbackClient::Tail(log); };
    // The hall's codes run on the client's clock, read on the back end's thread as the last frame left it.
    Core::TestDriver& driver = client.Driver();
    std::atomic<std::int64_t> serverNow{driver.Clock().UtcNow().ToUnixTimeSeconds()};
    // The install data of the hall's link, reported in the frame after the attribution layer's start, as the
    // platform's layer reports it.
    Attribution::FakeAttributionSdk& attribution = *client.app.attributionSdk;
    bool reported = false;
    client.watch = [&] {
        serverNow = driver.Clock().UtcNow().ToUnixTimeSeconds();
        if (!reported && attribution.StartCount() > 0) {
            reported = true;
            attribution.ReportConversionData({{"af_status", "Non-organic"},
                                              {"campaign", "bingo-hall"},
                                              {"deep_link_value", Backend::BingoHallArea::HallId}});
        }
    };
    Backend::BingoHallArea& hall = backend.Area<Backend::BingoHallArea>();
    hall.SetClock([&serverNow] { return serverNow.load(); });
    Backend::RewardArea& rewards = backend.Area<Backend::RewardArea>();

    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << tail();
    EXPECT_TRUE(hall.Linked()) << "linked while loading";

    BingoHallRewardPopUpView* reward = nullptr;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            reward = client.OpenPopUp<BingoHallRewardPopUpView>();
            return reward != nullptr && Shown(reward->_confirmButton);
        },
        3000))
        << tail();
    EXPECT_EQ(reward->_titleText->PlainText(),
              std::string("You joined ") + Backend::BingoHallArea::HallName + " and won:");
    reward->_confirmButton->OnClick().Raise();

    BingoHallRewardClaimPopUpView* claim = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        CloseOtherPopUps(client);
        claim = client.OpenPopUp<BingoHallRewardClaimPopUpView>();
        return claim != nullptr && !hall.LastCode().empty() &&
               claim->_codeText->PlainText() == hall.LastCode();
    })) << tail();
    EXPECT_TRUE(PendingOfType(rewards, Api::bingo_hall_unclaimed_reward).empty())
        << "the install reward was collected on its confirm";
    const std::string code = hall.LastCode();
    client.RunFor(Core::TimeSpan::FromSeconds(6));
    ASSERT_NE(client.OpenPopUp<BingoHallRewardClaimPopUpView>(), nullptr)
        << "open until the code is validated";

    ASSERT_TRUE(hall.ValidateCode(code));
    const std::vector<std::string> prize = PendingOfType(rewards, Api::bingo_hall_claimed_reward);
    ASSERT_EQ(prize.size(), 1u);
    BingoHallRewardClaimedPopUpView* claimed = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        CloseOtherPopUps(client);
        claimed = client.OpenPopUp<BingoHallRewardClaimedPopUpView>();
        return client.OpenPopUp<BingoHallRewardClaimPopUpView>() == nullptr && claimed != nullptr &&
               Shown(claimed->_confirmButton);
    })) << tail();
    claimed->_confirmButton->OnClick().Raise();

    BingoHallPopUpView* track = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        track = client.OpenPopUp<BingoHallPopUpView>();
        return track != nullptr && client.OpenPopUp<BingoHallRewardClaimedPopUpView>() == nullptr;
    })) << tail();
    EXPECT_EQ(track->_roundsText->PlainText(), "Rounds Played: 0");
    const std::vector<std::string> collected = rewards.Collected();
    EXPECT_EQ(std::count(collected.begin(), collected.end(), prize.front()), 1);
    EXPECT_TRUE(PendingOfType(rewards, Api::bingo_hall_claimed_reward).empty());
    EXPECT_EQ(hall.ValidatedCodes(), std::vector<std::string>{code});
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
