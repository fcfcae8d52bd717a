// The mini game under the real slot container over the local back end and the real network stack: the REST
// session, "minigame/spin" and the inventory that reads the server's balance.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/inventory/InventoryService.h"
#include "backend/LocalBackend.h"
#include "backend/areas/BingoSlotsArea.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/storage/JsonSerializer.h"
#include "net/ApplicationApiService.h"
#include "net/BingoApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/IoActivity.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/SlotContainerTemplates.h"
#include "slots/minigame/tests/MiniGameFixture.h"
#include "slots/minigame/tests/ReellessSoloGame.h"
#include "slots/solo/SymbolView.h"
#include "slots/solo/SymbolViewPool.h"
#include "slots/solo/views/SlotReelView.h"
#include "slots/solo/views/SoloGameServices.h"
#include "slots/solo/views/SoloGameTemplates.h"

namespace Tovak::MiniGame {
namespace {

using Framework::MiniGameState;

// Read once, in whole seconds, so that the token's expiry and the driver's clock start from the
// same moment.
const std::int64_t Now =
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();

// Wires the client's services to a back end in the same process. Frames and game time move only
// when a test steps f.driver, while requests take real time, so the tests alternate between
// running frames and pumping I/O until a condition holds. The round, the pop-ups, the audio, the
// storage and the flying tokens are fakes, and the tests read what some of them recorded.
class MiniGameBackendTest : public ::testing::Test {
protected:
    MiniGameBackendTest() {
        // The reset comes first: it clears what an earlier test set, and would also undo the
        // environment and player id set below.
        Framework::Config::ResetToDefaults();
        Framework::Config::SetTestEnvironment(backend.Environment());
        Framework::Config::SetPlayerId("player-1");
        Net::TokenData token;
        token.Token = backend.SessionToken();
        token.ValidTo = Core::DateTime::FromUnixTimeSeconds(Now + 24 * 3600);
        // The token is in storage before the session is initialised, and is valid for 24 hours
        // past the clock's start, so it can't expire in the game time these tests run.
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        f.driver.Clock().SetUtcNow(Core::DateTime::FromUnixTimeSeconds(Now));
        {
            // The back end's state is touched only under its mutex, here and below, and the braces
            // release it before the services start.
            std::lock_guard lock(backend.State().mutex);
            backend.State().player.Grant(Api::Coins, 10'000);
        }
        session->Initialize();
        inventory->Initialize();
        Net::BingoApiServices bingo;
        bingo.jsonSerializer = std::make_shared<Framework::JsonSerializer>();
        api = std::make_shared<Net::BingoApiService>(Net::RoomApiServices{inventory, application, {}, {}},
                                                     bingo);
        api->Init(session, http);
        api->Initialize();

        Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        container = &Application::SlotContainerTemplates::Build(
            canvas.CreateChild<Engine::RectTransform>("Lobby").Object(),
            canvas.CreateChild<Engine::RectTransform>("LobbyControls").Object());
        // The log-in's slot configuration, as the client keeps it.
        Api::ClientConfig configs;
        {
            std::lock_guard lock(backend.State().mutex);
            backend.State().FillLogIn(configs);
        }
        // Calling the mutable accessor is enough to make the ftue message present, with its fields
        // at their defaults.
        configs.mutable_ftue();
        configs.set_game_websocket_url(backend.SocketUrl());
        Framework::Config::SetClientConfig(&configs);
        assets.AddCatalog(catalog);
        Di::Container& room = context->Container();
        // One shared handle serves both interfaces, so whatever the room injects reaches the very
        // container the test drives and not a second one.
        std::shared_ptr<Application::SlotContainerService> host = Engine::Shared(container);
        room.Bind<Slots::ISlotGameContainerService, SlotClient::ISlotLimitService>().FromMethod(
            [host](const Di::InjectContext&) { return host; });
        room.Bind<Framework::IAudioService>().FromInstance(std::static_pointer_cast<Framework::IAudioService>(
            std::make_shared<Framework::FakeAudioService>()));
        room.Bind<Framework::IKeyValueStorage>().FromInstance(
            std::static_pointer_cast<Framework::IKeyValueStorage>(storage));
        room.Bind<Slots::ISymbolViewPoolFactory>().FromInstance(
            std::static_pointer_cast<Slots::ISymbolViewPoolFactory>(
                std::make_shared<Slots::SymbolViewPoolFactory>()));
        // The container gets the room's instantiator, which ties the games it loads to the
        // bindings made above. The inventory and the api are the real ones, the pop-ups and tokens
        // the fakes.
        container->Init(roundEngine, api, {}, {}, {}, {}, {}, {}, {},
                        std::shared_ptr<Framework::IInventoryViewModel>(inventory),
                        std::shared_ptr<Framework::IGenericPopUpViewModel>(popUps),
                        std::shared_ptr<Net::IBingoSlotApiService>(api),
                        std::shared_ptr<Framework::IFlyingTokenViewModel>(tokens),
                        room.Resolve<Di::Instantiator>());
        container->Initialize();
        game = &MiniGameTemplates::Build(canvas.CreateChild<Engine::RectTransform>("Cards").Object(),
                                         canvas.CreateChild<Engine::RectTransform>("Controls").Object(),
                                         f.scene.CreateObject("World"), 1);
        // The mini game is given the same container twice, once as its host and once as the limit
        // service, and the same inventory and api, so both see one balance.
        game->Init(MiniGameService::Container(Engine::Shared(container)), inventory, api, popUps, {}, {}, {},
                   std::shared_ptr<Framework::IFlyingTokenViewModel>(tokens), {}, {}, {}, {}, {},
                   std::shared_ptr<SlotClient::ISlotLimitService>(Engine::Shared(container)), {});
        game->Initialize();
        f.driver.Step();
    }
    // The users go before what they use: the game, the container, the api, the inventory, then the
    // session. The requests that the back end holds are forgotten next, and the I/O is pumped for
    // what is left while the members still exist. The configuration is reset last, so nothing of
    // this test reaches the next.
    ~MiniGameBackendTest() override {
        game->Dispose();
        container->Dispose();
        api->Dispose();
        inventory->Dispose();
        session->Dispose();
        backend.ForgetHeldRequests();
        f.driver.PumpIo(std::chrono::seconds(2));
        Framework::Config::ResetToDefaults();
    }

    // Goldvale's package: a game without reels, which the room's context injects.
    void AddReellessGoldvale() {
        catalog->Add<Engine::SceneTemplate>("Slot_Goldvale", [] {
            return Engine::SceneTemplate::Build("Goldvale", [](Engine::SceneObject& root) {
                root.AddComponent<Testing::ReellessSoloGame>();
            });
        });
    }
    // Looks for the base type, so it finds whichever solo game sits under the container's game
    // root.
    Slots::ABaseSlotGameService* LoadedGame() const {
        return container->_slotGameRootTransform->Object()
            .GetComponentInChildren<Slots::ABaseSlotGameService>(true);
    }

    // Goldvale's own package opened in the room's slot window, as the slot lobby opens it: downloaded, copied
    // under the container's game root and idle; none when it did not open.
    Slots::GoldvaleSlotGameService* OpenGoldvale() {
        namespace Package = Slots::SoloGameTemplates;
        Package::AddTemplates(*catalog);
        roundEngine->miniGameStateChanged.Raise(MiniGameState::Forced);
        container->PlaySlotGame(Api::goldvale);
        // The division drops a part frame: a package of 2.5 frames' bytes gives 2, and the two
        // frames added below make 4, enough for the rest of the download. The second run after
        // that covers the game's opening, so that it is idle when returned.
        const auto downloadFrames =
            static_cast<int>(Package::GoldvaleDownloadSize / Package::DownloadBytesPerFrame);
        f.driver.StepFrames(downloadFrames + 2);
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        // The cast gives null both when no game is loaded and when another kind is, so callers
        // assert on the result before using it.
        return dynamic_cast<Slots::GoldvaleSlotGameService*>(LoadedGame());
    }
    // A spin on the back end, run in steps of 50 ms until the game is idle again.
    void SpinToIdle(Slots::GoldvaleSlotGameService& game) {
        game.Spin(false);
        // At most 400 steps of 0.05 s, or 20 s of game time. Reaching that limit isn't reported
        // here, which is why the callers check for the idle state afterwards.
        for (int step = 0; step < 400 && game.SlotGameState() != Slots::SlotGameState::Idle; ++step) {
            f.driver.RunFor(Core::TimeSpan::FromSeconds(0.05));
            // Requests that the back end holds stay in flight, so the wait is for the count to
            // come down to theirs; waiting for zero could use up the whole time limit at each
            // step.
            f.driver.PumpIoUntil([&] { return Core::IoActivity::InFlight() <= backend.HeldRequests(); },
                                 std::chrono::seconds(2));
        }
    }

    // The room's mini game as the join carries it, then opened by the round.
    void Open() {
        Api::JoinGameNotificationV2 join;
        {
            std::lock_guard lock(backend.State().mutex);
            backend.State().FillJoin(join);
        }
        // The join carries the mini game's configuration as JSON text. It is parsed and raised on
        // the api directly, without a socket, and has to arrive before the mini game is opened
        // below.
        api->MiniGameConfigReceived().Raise(std::make_shared<const Net::MiniGameConfiguration>(
            Framework::JsonSerializer().DeserializeFromJson<Net::MiniGameConfiguration>(
                join.minigame_config())));
        roundEngine->miniGameStateChanged.Raise(MiniGameState::Forced);
        container->PlayMiniGame();
        f.driver.Step();
    }
    // Quarter seconds with the I/O of each waited for, until the mini game is idle again.
    void RunSpin() {
        // At most 40 steps of 0.25 s, or 10 s of game time.
        for (int step = 0; step < 40; ++step) {
            f.driver.RunFor(Core::TimeSpan::FromSeconds(0.25));
            f.driver.PumpIoUntil([&] { return Core::IoActivity::InFlight() <= backend.HeldRequests(); },
                                 std::chrono::seconds(2));
            // Idle counts only from step 25 on, the 26th run, which is 6.5 s in. Before that a
            // moment without animation, such as one while the answer is still awaited, doesn't end
            // the run.
            if (!game->IsAnimationInProgress() && step > 24) {
                return;
            }
        }
    }
    // Takes the mutex itself, so it is called without the lock held. This is the balance the
    // displayed one is compared with.
    std::int64_t ServerCoins() const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::Coins);
    }

    // The members are built in this order and destroyed in reverse. The scene fixture comes first
    // because the asset system, the session and the inventory take its loop or clock; the back end
    // precedes the HTTP service, whose construction reads its certificate.
    Engine::Testing::SceneFixture f;
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{f.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::shared_ptr<Di::Context> context = Di::Context::CreateRoot("Room");
    Backend::LocalBackend backend;
    // The endpoint is asked for through a function, so the address is read from the back end when
    // it is needed and not fixed here.
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Net::ApplicationApiService> session =
        std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{}, f.driver.Clock());
    std::shared_ptr<Application::InventoryService> inventory =
        std::make_shared<Application::InventoryService>(
            session, std::make_shared<Framework::FakePlayerService>(),
            std::make_shared<Application::FakePlayerViewModel>(), storage, f.driver.Clock(),
            Application::InventorySettings{});
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeMiniGameContainerService> roundEngine =
        std::make_shared<Framework::FakeMiniGameContainerService>();
    std::shared_ptr<Testing::FakeFlyingTokens> tokens = std::make_shared<Testing::FakeFlyingTokens>();
    std::shared_ptr<Net::BingoApiService> api;
    // Plain pointers to components of the fixture's scene, set in the constructor; code that needs
    // shared ownership goes through Engine::Shared.
    Application::SlotContainerService* container = nullptr;
    MiniGameService* game = nullptr;
};

TEST_F(MiniGameBackendTest, ASpinIsChargedOnceAndTheBalanceShownIsTheServers) {
    Open();
    ASSERT_TRUE(container->IsMiniGameOpen());
    EXPECT_EQ(container->LimitAutoSpin(), Backend::BingoSlotsArea::AutoSpinCount);
    auto refreshed = inventory->UpdateInventory(false).Subscribe([](Rx::Unit) {});
    // The displayed balance must have caught up with the server's before it is noted; otherwise
    // the differences below would be taken from an outdated number.
    f.driver.PumpIoUntil([&] { return inventory->Coins().Value() == ServerCoins(); });
    const std::int64_t before = inventory->Coins().Value();
    // One bet is 1250, so a smaller balance couldn't pay for the spin and the checks below would
    // mean nothing.
    ASSERT_GE(before, 1250);
    // These two calls stand in for a press of the spin button. No frame or I/O runs before the
    // next check, so the drop, for example from 10000 to 8750, is made locally and not by the
    // server's answer.
    game->CalculateHoldTime();
    game->CheckButtonClickType(false);
    EXPECT_EQ(inventory->Coins().Value(), before - 1250) << "the bet leaves the display at once";
    RunSpin();
    // Once the spin is over, the local deduction must not have been added to the server's own: one
    // charge there, and equal balances on both sides.
    EXPECT_EQ(backend.Area<Backend::BingoSlotsArea>().MiniGameSpinsCharged(), 1);
    EXPECT_EQ(tokens->calls.size(), 2u);
    EXPECT_EQ(inventory->Coins().Value(), ServerCoins());
    EXPECT_TRUE(popUps->errorIds.empty());
    refreshed.Dispose();
}

TEST_F(MiniGameBackendTest, ASlotOffItsReelShowsThePopUpAndTheBalanceComesBack) {
    Open();
    auto refreshed = inventory->UpdateInventory(false).Subscribe([](Rx::Unit) {});
    f.driver.PumpIoUntil([&] { return inventory->Coins().Value() == ServerCoins(); });
    // Set before the press, since it changes the answer to the next spin.
    backend.Area<Backend::BingoSlotsArea>().SendNextSlotOffReel();
    game->CalculateHoldTime();
    game->CheckButtonClickType(false);
    RunSpin();
    // The server has charged the spin although the client can't use its answer. The final balance
    // is therefore compared with the server's and not with the one before the press.
    EXPECT_EQ(backend.Area<Backend::BingoSlotsArea>().MiniGameSpinsCharged(), 1);
    EXPECT_EQ(popUps->errorIds.size(), 1u);
    EXPECT_TRUE(tokens->calls.empty());
    EXPECT_EQ(inventory->Coins().Value(), ServerCoins());
    EXPECT_FALSE(game->IsAnimationInProgress());
    refreshed.Dispose();
}

// The loaded game has no reels and doesn't drive a spin, so the test makes the container's calls
// itself in order: pay, spin, start and finalize the payout roll, finalize the spin.
TEST_F(MiniGameBackendTest, AGoldvaleSpinIsChargedOnceAndItsTwentyTimesWinCredited) {
    AddReellessGoldvale();
    auto refreshed = inventory->UpdateInventory(false).Subscribe([](Rx::Unit) {});
    f.driver.PumpIoUntil([&] { return inventory->Coins().Value() == ServerCoins(); });
    const std::int64_t before = inventory->Coins().Value();
    roundEngine->miniGameStateChanged.Raise(MiniGameState::Forced);
    container->PlaySlotGame(Api::goldvale);
    f.driver.StepFrames(3);
    ASSERT_TRUE(popUps->shown.empty());
    ASSERT_FALSE(container->BetsPerLine().empty());
    ASSERT_EQ(container->BetsPerLine().front(), 100);
    ASSERT_EQ(container->Reels().size(), 3u);
    ASSERT_TRUE(container->PayForSpin(100, false));
    // Only the local balance has changed so far, as the spin's request is sent further down.
    EXPECT_EQ(inventory->Coins().Value(), before - 100);
    bool spun = false;
    auto spin = container->Spin(0).Subscribe([&](Rx::Unit) { spun = true; });
    ASSERT_TRUE(f.driver.PumpIoUntil([&] { return spun; }));
    ASSERT_EQ(container->Outcomes().size(), 1u);
    // The canned multiplier is 20, so a bet of 100 pays 20 * 100 = 2000.
    const int payout = container->Outcomes()[0]->Multiplier() * 100;
    EXPECT_EQ(payout, 2000);
    const auto& payline = container->Outcomes()[0]->Payline();
    EXPECT_TRUE(!payline.has_value() || payline->empty()) << "Goldvale's canned win has no payline cells";
    container->StartPayoutRoll();
    container->FinalizePayoutRoll(payout);
    // Bet and win together move the balance by -100 + 2000 = 1900, before the server is asked
    // again.
    EXPECT_EQ(inventory->Coins().Value(), before - 100 + payout) << "the win is added locally";
    bool finalized = false;
    // An error ends the wait as well as a completion does, so a failure shows in the balance
    // checks below and not as a wait that runs out.
    auto end = container->FinalizeSpin().Subscribe(
        [](Rx::Unit) {}, [&](std::exception_ptr) { finalized = true; }, [&] { finalized = true; });
    ASSERT_TRUE(f.driver.PumpIoUntil([&] { return finalized; }));
    EXPECT_EQ(backend.Area<Backend::BingoSlotsArea>().SlotSpinsCharged(), 1);
    EXPECT_EQ(ServerCoins(), before - 100 + payout);
    EXPECT_EQ(inventory->Coins().Value(), ServerCoins());
    spin.Dispose();
    end.Dispose();
    refreshed.Dispose();
}

// Goldvale's own package opened in the room, as the slot lobby opens it: the solo game's window of five rows,
// its line across the middle, and the back end's canned win landing on that line, marked there and paid.
TEST_F(MiniGameBackendTest, GoldvaleInTheRoomShowsFiveRowsAndItsCannedWinLandsOnTheMiddleLineAndIsPaid) {
    auto refreshed = inventory->UpdateInventory(false).Subscribe([](Rx::Unit) {});
    f.driver.PumpIoUntil([&] { return inventory->Coins().Value() == ServerCoins(); });
    const std::int64_t before = ServerCoins();
    // This is the package with its reels, so from here the game makes the container's calls and
    // the test only starts the spin.
    Slots::GoldvaleSlotGameService* game = OpenGoldvale();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->SlotGameState(), Slots::SlotGameState::Idle);
    const auto* window = game->Object().Find("Panel/ReelsWindow")->GetComponent<Engine::RectTransform>();
    ASSERT_NE(window, nullptr);
    const float middle = window->WorldCenter().y;
    const std::vector<Slots::SlotReelView*> reels =
        game->Object().GetComponentsInChildren<Slots::SlotReelView>(false);
    ASSERT_EQ(reels.size(), 3U);
    for (const Slots::SlotReelView* reel : reels) {
        // Rows are counted from 0, so in a window of five row 2 is the middle one, with two rows
        // on either side.
        EXPECT_NEAR(window->Rect().height, 5 * reel->_reelItemHeight, 1e-3) << "five rows in the window";
        EXPECT_NEAR(reel->GetSymbolWorldPosition(2).y, middle, 1e-3) << "row 2 across the middle";
        EXPECT_NE(reel->GetSymbolForVisiblePosition(2), nullptr) << "a symbol on the line";
    }

    SpinToIdle(*game);
    ASSERT_EQ(game->SlotGameState(), Slots::SlotGameState::Idle);
    ASSERT_EQ(container->Outcomes().size(), 1U);
    // Each paid cell is on the line, its landed symbol the paid one, its view where the win plays.
    std::vector<std::string> paid;
    // The cells are read from the combination because the canned win's payline has none.
    for (const Slots::SlotCell& cell : container->Outcomes()[0]->Combination()) {
        EXPECT_EQ(cell.Row, 2) << "reel " << cell.Reel;
        // A cell's reel number indexes the list found above, so the check relies on the reels
        // being found in their playing order.
        const Slots::SlotReelView& reel = *reels[static_cast<std::size_t>(cell.Reel)];
        const Slots::SymbolView* symbol = reel.GetSymbolForVisiblePosition(cell.Row);
        ASSERT_NE(symbol, nullptr) << "reel " << cell.Reel;
        EXPECT_NEAR(symbol->GetWorldPosition().y, middle, 1e-3) << "reel " << cell.Reel;
        paid.push_back(game->GetSettingsForSymbol(symbol->SymbolHash())->Code());
    }
    EXPECT_EQ(paid, (std::vector<std::string>(3, "Low2")));
    EXPECT_EQ(game->OutcomeAnimation().AnimatedCells(), 3);
    EXPECT_EQ(game->Payout(), 2000);
    // Gives the win time to play and the payout to reach the display before the two balances are
    // compared.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(3));
    f.driver.PumpIoUntil([&] { return inventory->Coins().Value() == ServerCoins(); });
    // From a balance of 10000 this is 10000 - 100 + 2000 = 11900.
    EXPECT_EQ(ServerCoins(), before - 100 + 2000);
    EXPECT_EQ(inventory->Coins().Value(), ServerCoins());
    EXPECT_TRUE(popUps->errorIds.empty());
    refreshed.Dispose();
}

// Goldvale's strips alternate symbols and blanks, and a landed reel keeps that: after the back end's canned
// win in the room's slot window, once its win has played on the reels and a few frames later, every reel
// shows symbols in rows 0, 2 and 4, blanks between, each symbol at its row's place, two rows apart as before
// the spin.
TEST_F(MiniGameBackendTest, AfterGoldvalesWinInTheRoomEachReelShowsItsSymbolsTwoRowsApart) {
    // The reels open at random places; one place of the back end's strip holds three symbols in a row, so
    // the places are fixed here to ones where symbols and blanks alternate.
    Core::Random::Shared().Reseed(7);
    auto refreshed = inventory->UpdateInventory(false).Subscribe([](Rx::Unit) {});
    f.driver.PumpIoUntil([&] { return inventory->Coins().Value() == ServerCoins(); });
    Slots::GoldvaleSlotGameService* game = OpenGoldvale();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->SlotGameState(), Slots::SlotGameState::Idle);
    const std::vector<Slots::SlotReelView*> reels =
        game->Object().GetComponentsInChildren<Slots::SlotReelView>(false);
    ASSERT_EQ(reels.size(), 3U);
    // The distance is positive because row 0 is the top row and y grows upwards. It is kept from
    // before the spin, to be compared with the same distance at the end.
    const float rowStep = reels[0]->GetSymbolWorldPosition(0).y - reels[0]->GetSymbolWorldPosition(1).y;
    ASSERT_GT(rowStep, 0);
    // Collects the rows that hold a symbol; a blank gives null and is skipped. Symbols in rows 0,
    // 1 and 2 would give {0, 1, 2} and fail, and a symbol listed in the right row but drawn away
    // from its place fails the position check.
    const auto expectSpread = [&](const char* when) {
        for (const Slots::SlotReelView* reel : reels) {
            std::vector<int> rows;
            for (int row = 0; row < 5; ++row) {
                const Slots::SymbolView* symbol = reel->GetSymbolForVisiblePosition(row);
                if (symbol == nullptr) {
                    continue;
                }
                rows.push_back(row);
                EXPECT_NEAR(symbol->GetWorldPosition().y, reel->GetSymbolWorldPosition(row).y, 1e-3)
                    << when << ": reel " << reel->ReelIndex() << " row " << row;
            }
            EXPECT_EQ(rows, (std::vector<int>{0, 2, 4})) << when << ": reel " << reel->ReelIndex();
        }
    };
    expectSpread("before the spin");

    SpinToIdle(*game);
    ASSERT_EQ(game->SlotGameState(), Slots::SlotGameState::Idle);
    // Without the win there would be no animation on the reels, and the checks after it would pass
    // without testing anything.
    ASSERT_EQ(game->Payout(), 2000) << "the canned win";
    // The win plays on the reels, all its cells together, then cell by cell until the next spin.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    expectSpread("after the win's animation");
    f.driver.StepFrames(10);
    expectSpread("a few frames later");
    // The symbol checks compare views with row places that would scale along with the window, so a
    // window left enlarged or shrunk by the animation shows up only in this distance.
    EXPECT_NEAR(reels[0]->GetSymbolWorldPosition(0).y - reels[0]->GetSymbolWorldPosition(1).y, rowStep, 1e-3)
        << "the window at its scale";
    refreshed.Dispose();
}

}  // namespace
}  // namespace Tovak::MiniGame
