// One whole bonus round of the slot room over the local back end and the real network stack: the composed
// room (the game, the bonus slot and the round's screens) on the REST session and the room socket.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/inventory/InventoryService.h"
#include "app/testing/AppLogCapture.h"
#include "backend/LocalBackend.h"
#include "backend/areas/SlotRoomArea.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/IoActivity.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/views/BonusPayoutView.h"
#include "slots/orchard/views/OrchardBonusFanfareView.h"
#include "slots/orchard/views/OrchardBonusScratchCardView.h"
#include "slots/orchard/views/OrchardBonusScratchView.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/OrchardBonusWinnersView.h"
#include "slots/orchard/views/OrchardmaniaScene.h"
#include "slots/orchard/views/tests/OrchardBonusRoundFixture.h"
#include "slots/room/SlotApiService.h"
#include "slots/room/SlotService.h"
#include "slots/room/tests/SlotRoomSession.h"
#include "slots/room/views/FanfareView.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient {
namespace {

using Backend::SlotRoomArea;

// The reward service's bonus-round half over the server: the pending list fetched at "rewards/", a reward
// collected at "rewards/{id}/collect" and taken off the list only once the server paid it.
class ServerRewards final : public Testing::PendingRewardViewModel {
public:
    explicit ServerRewards(std::shared_ptr<Net::ApplicationApiService> session)
        : session_(std::move(session)) {}

    Rx::Observable<Rx::Unit> FetchRewards() override {
        calls->emplace_back("FetchRewards");
        return session_->SendApiRequest<Api::RewardsListResponse>("rewards/", Framework::HttpApiMethod::GET)
            .Select([this](const std::shared_ptr<Api::RewardsListResponse>& list) {
                pendingSlotRoomBonusRoundReward = nullptr;
                for (const Api::BonusReward& reward : list->bonus_rewards()) {
                    if (reward.type() == Api::slot_room_bonus_round_reward) {
                        pendingSlotRoomBonusRoundReward = std::make_shared<Api::BonusReward>(reward);
                    }
                }
                return Rx::Unit{};
            });
    }
    Rx::Observable<Rx::Unit> CollectBonusReward(const Reward& reward,
                                                const Api::CollectRewardsRequest*) override {
        calls->push_back("CollectBonusReward(" + reward->reward_id() + ")");
        const std::string id = reward->reward_id();
        return session_
            ->SendApiRequest<Api::CollectRewardsResponse>("rewards/" + id + "/collect",
                                                          Framework::HttpApiMethod::POST)
            .Select([this](const std::shared_ptr<Api::CollectRewardsResponse>&) {
                pendingSlotRoomBonusRoundReward = nullptr;
                return Rx::Unit{};
            })
            .Catch([](std::exception_ptr) { return Rx::Observable<>::ReturnUnit(); });
    }

private:
    std::shared_ptr<Net::ApplicationApiService> session_;
};

// The room's screens and their driver, made before the session that runs on it.
struct RoomScreens {
    Testing::BonusRoundFixture f;
};

class OrchardBonusRoundBackendTest : public ::testing::Test,
                                     protected RoomScreens,
                                     protected Testing::SlotRoomSession {
protected:
    OrchardBonusRoundBackendTest() : SlotRoomSession(f.render.driver) {
        rewards = std::make_shared<ServerRewards>(session);
        ComposeRoom();
    }
    ~OrchardBonusRoundBackendTest() override { game->Dispose(); }
    using SlotRoomSession::Run;

    // The room's scene with its game and screens injected as the room's installer would.
    void ComposeRoom() {
        OrchardmaniaScene::Build(f.render.scene);
        game = OrchardmaniaScene::FindGame(f.render.scene);
        game->Init(nullptr, model, f.audio, rewards, std::make_shared<Application::FakeCollectionsService>(),
                   application, storage, std::make_shared<FakeSlotLimitService>(),
                   std::make_shared<SymbolViewPoolFactory>());
        game->InitBonusRound(Di::Optional<Application::IChatService>(f.chat), {});
        Engine::SceneObject& root = *f.render.scene.FindRoot(OrchardmaniaScene::RootName);
        bonus = root.GetComponentInChildren<OrchardBonusView>(true);
        std::shared_ptr<OrchardmaniaSlotGameService> shared = Engine::Shared(game);
        bonus->Init(Di::Optional<Framework::IAudioService>(f.audio));
        bonus->_slotView->Init(Di::Optional<Framework::IAudioService>(f.audio));
        bonus->InitBonus(shared, shared);
        scratch = bonus->_scratchView.Get();
        scratch->InitScratch(model, {});
        fanfare = bonus->_fanfareView.Get();
        fanfare->InitBonus(Di::Optional<Framework::ITransparentLoadingScreenViewModel>(f.loading), rewards);
        fanfare->_payoutView->Init(model, shared, Di::Optional<Framework::IFlyingTokenViewModel>(f.tokens));
        winners = root.GetComponentInChildren<OrchardBonusWinnersView>(true);
        winners->InitWinners(model, {}, Di::Optional<Application::IChatService>(f.chat));
        Testing::InjectMachineViews(root, shared, model, f.audio, f.tokens);
        game->Initialize();
        f.Step();
    }

    // The clock in tenths of a second, each step's I/O waited for but the open room socket, until the
    // condition holds or the seconds run out.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (double run = 0; run < seconds; run += 0.1) {
            if (condition()) {
                return true;
            }
            f.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.1));
            f.render.driver.PumpIoUntil(
                [&] {
                    return Core::IoActivity::InFlight() <= backend.HeldRequests() + backend.OpenSockets();
                },
                std::chrono::seconds(2));
        }
        return condition();
    }

    // The first cell the card offers to a tap.
    int FreeCell() {
        OrchardBonusScratchCardView& card = *scratch->_cardView;
        for (int i = 0; i < card.CellsCount(); ++i) {
            if (card.Cell(i)->IsInteractable()) {
                return i;
            }
        }
        return -1;
    }

    Application::Testing::AppLogCapture log{&f.render.driver.Clock()};
    std::shared_ptr<ServerRewards> rewards;
    OrchardmaniaSlotGameService* game = nullptr;
    OrchardBonusView* bonus = nullptr;
    OrchardBonusScratchView* scratch = nullptr;
    OrchardBonusFanfareView* fanfare = nullptr;
    OrchardBonusWinnersView* winners = nullptr;
};

TEST_F(OrchardBonusRoundBackendTest, ARoundIsDaubedCollectedOnceAndEndsInTheMainRoom) {
    Run(inventory->UpdateInventory(false));
    const auto join = Run(api->JoinGame(SlotRoomArea::GameId));
    ASSERT_EQ(join.values.size(), 1u) << (join.errors.empty() ? "" : join.errors[0]);
    ASSERT_TRUE(RunUntil([&] { return game->SlotGameState() == SlotGameState::Idle; }, 5));

    // The machine's own spin deals the card; the round's state with its times follows at once. The bonus
    // start stops the reels while they still land: the spin ends on its result and the game enters Bonus.
    backend.Area<SlotRoomArea>().StartBonusRound();
    game->Spin(false);
    ASSERT_TRUE(RunUntil([&] { return model->BonusRoundCardDetails() != nullptr; }, 10));
    ASSERT_TRUE(RunUntil([&] { return game->SlotGameState() == SlotGameState::Bonus; }, 10));
    EXPECT_EQ(backend.Area<SlotRoomArea>().SpinsCharged(), 1);

    const auto card = model->BonusRoundCardDetails();
    ASSERT_TRUE(RunUntil([&] { return scratch->IsInputAllowed(); }, 40));
    EXPECT_EQ(game->SlotGameState(), SlotGameState::Bonus);

    // The player's four picks; the friend daubs the second pick with a request of its own.
    std::vector<int> own;
    for (int pick = 0; pick < 4; ++pick) {
        ASSERT_TRUE(RunUntil([&] { return scratch->IsInputAllowed(); }, 5)) << pick;
        const int cell = FreeCell();
        own.push_back(cell);
        scratch->_cardView->Cell(cell)->_daubButton->Press();
        ASSERT_TRUE(
            RunUntil([&] { return scratch->DaubedIndexes().size() >= own.size() + (pick >= 1 ? 1 : 0); }, 5))
            << pick;
    }
    ASSERT_TRUE(RunUntil([&] { return scratch->CurrentPlayerIndex() == 5; }, 5));
    std::vector<int> daubs = backend.Area<SlotRoomArea>().BonusDaubs();
    std::vector<int> shown = scratch->DaubedIndexes();
    std::sort(daubs.begin(), daubs.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(daubs, shown);
    EXPECT_EQ(daubs.size(), 5u);

    // The last pick ends the wait: the rewards come a second on, the fanfare replays the card, COLLECT pays.
    ASSERT_TRUE(RunUntil([&] { return fanfare->BonusReward() != nullptr; }, 10));
    ASSERT_TRUE(RunUntil([&] { return fanfare->_collectButton->Object().ActiveInHierarchy(); }, 10));
    const std::int64_t before = ServerSlotBucks();
    fanfare->_collectButton->Press();
    ASSERT_TRUE(RunUntil([&] { return !f.tokens->volleys.empty(); }, 10));
    EXPECT_EQ(Testing::Volleys(*f.tokens),
              std::vector<std::string>{"Volley(" + std::to_string(card->final_score()) + ")"});
    EXPECT_EQ(ServerSlotBucks(), before + card->final_score());
    EXPECT_EQ(
        backend.RequestsTo("/rewards/" + backend.Area<SlotRoomArea>().BonusRewardId() + "/collect").size(),
        1u);
    ASSERT_TRUE(RunUntil([&] { return game->SlotGameState() == SlotGameState::Idle; }, 10));

    // The winners board, the room closing, and the main room.
    backend.Area<SlotRoomArea>().FinishBonusRound();
    ASSERT_TRUE(RunUntil([&] { return winners->IsShown(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return !show->calls->empty() && show->calls->back() == "JoinMainRoom"; }, 8));
    EXPECT_TRUE(model->IsRoomClosing());
    EXPECT_TRUE(Framework::Config::RoomClosed);
    EXPECT_TRUE(popUps->shown.empty());
}

// The machine's own spin over the composed room: a scripted big win lands, its fanfare waits for COLLECT,
// the win box shows the server's credit, and the game is Idle again for the next spin.
TEST_F(OrchardBonusRoundBackendTest, TheMachinesBigWinLandsShowsItsFanfareUntilCollectedAndPays) {
    Run(inventory->UpdateInventory(false));
    ASSERT_EQ(Run(api->JoinGame(SlotRoomArea::GameId)).values.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return game->SlotGameState() == SlotGameState::Idle; }, 5));
    const std::int64_t before = ServerSlotBucks();
    backend.Area<SlotRoomArea>().SendBigWin(140);
    game->Spin(false);
    auto* bigWin = dynamic_cast<FanfareView*>(game->_fanfares[0]);
    ASSERT_NE(bigWin, nullptr);
    ASSERT_TRUE(RunUntil([&] { return bigWin->_collectButton->Object().ActiveInHierarchy(); }, 20));
    EXPECT_EQ(game->LastFanfareType(), ABaseSlotGameService::FanfareType::BigWin);
    // The scripted line on top of the spin's own wins: the client shows what the server credited.
    const std::int64_t win = game->TotalPayout();
    EXPECT_GE(win, static_cast<std::int64_t>(game->BetPerLine()) * 140);
    EXPECT_EQ(ServerSlotBucks(), before - game->TotalBet() + win);
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(game->SlotGameState(), SlotGameState::SpinLanding) << "the fanfare holds the spin";
    f.Shoot("slot-room-big-win");

    bigWin->_collectButton->Press();
    ASSERT_TRUE(RunUntil([&] { return game->SlotGameState() == SlotGameState::Idle; }, 10));
    EXPECT_EQ(Testing::Volleys(*f.tokens), std::vector<std::string>{"Volley(" + std::to_string(win) + ")"});
    game->Spin(false);
    ASSERT_TRUE(RunUntil([&] { return game->SlotGameState() == SlotGameState::Idle; }, 30));
    EXPECT_EQ(backend.Area<SlotRoomArea>().SpinsCharged(), 2);
}

}  // namespace
}  // namespace Tovak::SlotClient
