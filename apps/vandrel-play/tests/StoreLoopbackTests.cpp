// The game's store as the game composes it (the economy feature over the local platform store), against the
// loopback back end.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/BackendState.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/StoreArea.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/purchasing/LocalPurchasingSdk.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;

// Starts the game and waits for the lobby; the overlay's container, where the session's economy is bound,
// or null when there is none.
Di::Container* StartInTheLobby(Testing::RoundLoopbackClient& client) {
    client.Start();
    const bool inLobby = client.RunUntil([&] {
        auto navigator = client.Navigator();
        return navigator != nullptr && navigator->State() == ApplicationState::Lobby;
    });
    Engine::Scene* overlay = client.app.project->Scenes().GetSceneByName("Overlay");
    return inLobby && overlay != nullptr ? &client.app.project->Scenes().ContextOf(*overlay)->Container()
                                         : nullptr;
}

// A coins pack bought from the lobby: the platform's price shown, the purchase sheet passed, the receipt
// validated at the back end, which grants it once; the platform purchase confirmed.
TEST(StoreLoopbackTests, TheGameBuysCoinsThroughTheLocalPlatformStore) {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    client.BuyThroughLocalPlatformStore();
    Di::Container* overlay = StartInTheLobby(client);
    ASSERT_NE(overlay, nullptr);
    const auto store = overlay->Resolve<Application::IStoreViewModel>();
    ASSERT_TRUE(
        client.RunUntil([&] { return store->GetLocalizedPrice("com.tovak.luckycoins.1").has_value(); }));
    EXPECT_EQ(store->GetLocalizedPrice("com.tovak.luckycoins.1"), std::optional<std::string>("$0.99"));
    EXPECT_EQ(store->GetLocalizedPrice("com.tovak.notsold"), std::nullopt);

    const auto serverCoins = [&backend] {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::Coins);
    };
    const auto coinsBefore = serverCoins();
    log.Clear();
    Framework::LogCapture console;
    std::optional<bool> answered;
    store->Purchase(store->GetStoreItem("com.tovak.coins.1", Api::None), false,
                    [&answered](bool success, std::shared_ptr<const Application::IPurchaseResult>) {
                        answered = success;
                    });
    ASSERT_TRUE(client.RunUntil([&] { return answered.has_value(); }, 600));
    EXPECT_TRUE(*answered);
    EXPECT_EQ(backend.Area<Backend::StoreArea>().GrantedTransactions().size(), 1u);
    EXPECT_EQ(serverCoins(), coinsBefore + 5000);
    EXPECT_EQ(backend.RequestsTo("/store/validate-android-purchase/").size(), 1u);
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
    // A purchase that goes well is routine: its steps are information, nothing a warning shows, and the
    // terminal never sees its receipt.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.rfind("WARN", 0), std::string::npos) << line;
        EXPECT_EQ(line.rfind("ERROR", 0), std::string::npos) << line;
    }
    EXPECT_FALSE(console.Contains("purchaseToken"));
    EXPECT_FALSE(console.Contains("signature"));
}

// A purchase with coins that the server reads on a kept connection and charges, and whose connection then
// closes with no reply: it is not sent again, and the counter shows the server's balance after the refresh.
TEST(StoreLoopbackTests, ACoinPurchaseChargedWithoutAReplyGoesOnceAndTheServersBalanceShows) {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    backend.Area<Backend::GiftArea>().GiveCoins(1000);
    Di::Container* overlay = StartInTheLobby(client);
    ASSERT_NE(overlay, nullptr);
    const auto store = overlay->Resolve<Application::IStoreViewModel>();
    const auto inventory = overlay->Resolve<Framework::IInventoryViewModel>();
    ASSERT_TRUE(client.RunUntil([&] { return inventory->Coins().Value() == 1000; }));

    const std::string path = "/store/validate-soft-purchase/";
    backend.CloseAfterHandlingNext(path);
    std::optional<bool> answered;
    store->Purchase(store->GetStoreItem("com.tovak.powerups.5", Api::None), true,
                    [&answered](bool success, std::shared_ptr<const Application::IPurchaseResult>) {
                        answered = success;
                    });
    ASSERT_TRUE(client.RunUntil([&] { return answered.has_value(); }));
    EXPECT_FALSE(*answered);
    const std::vector<Net::Testing::RecordedRequest> sent = backend.RequestsTo(path);
    ASSERT_EQ(sent.size(), 1u) << "a spend is never sent again";
    EXPECT_GT(sent[0].onConnection, 1u) << "on a kept connection";
    {
        std::lock_guard lock(backend.State().mutex);
        EXPECT_EQ(backend.State().player.Amount(Api::Coins), 500) << "charged once";
    }
    EXPECT_TRUE(client.RunUntil([&] { return inventory->Coins().Value() == 500; }));
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
