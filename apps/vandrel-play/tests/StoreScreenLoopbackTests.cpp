// The store screen as a player reaches it in the game on the loopback back end: the top bar's shop button
// opens it on the offers, a bundle's buy button buys through the local platform store, and the bundle's
// congratulation shows and closes back onto the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/PlayerInput.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/BackendState.h"
#include "backend/areas/StoreArea.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/views/congrats/StoreBundleCongratsPopupView.h"
#include "economy/views/congrats/VirtualCurrencyCongratsPopupView.h"
#include "economy/views/store/StoreOfferView.h"
#include "economy/views/store/StorePopupView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/formatting/NumberFormat.h"
#include "framework/popups/GenericPopUpView.h"
#include "lobby/views/bottom/LobbyBottomView.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;

template <class T>
T* Find(Engine::Scene& scene) {
    for (Engine::SceneObject* root : scene.Roots()) {
        if (T* found = root->GetComponentInChildren<T>(false)) {
            return found;
        }
    }
    return nullptr;
}

// The bundle views of the offers panel, top-down, by id.
std::vector<std::string> TopDown(const Application::Views::StoreOfferView& offers) {
    std::vector<std::pair<std::size_t, std::string>> placed;
    for (const auto& ref : offers.StoreBundleOffers()) {
        if (ref) {
            placed.emplace_back(ref->Object().SiblingIndex(), ref->Id());
        }
    }
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> ids;
    for (const auto& entry : placed) {
        ids.push_back(entry.second);
    }
    return ids;
}

// The game in the lobby (its own screen) on the loopback back end, buying through the local platform store,
// with a player's hands on its input.
struct StoreScreenLoopback : ::testing::Test {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    Play::PlayerInput hands{client.app.world.Input()};
    Engine::Scene* overlay = nullptr;

    void SetUp() override {
        client.lobbyScreen = true;
        client.BuyThroughLocalPlatformStore();
        backend.Area<Backend::StoreArea>().SetNow(client.Driver().Clock().UtcNow());
        // One bundle's countdown does not read: the offers list it all the same.
        backend.Area<Backend::StoreArea>().SetUnreadableCountdown(true);
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }));
        overlay = client.app.project->Scenes().GetSceneByName("Overlay");
        ASSERT_NE(overlay, nullptr);
    }

    // A tap at the element's centre on the screen, played out; false when it is not on the screen.
    bool Tap(const Engine::Component& element) {
        const std::optional<Engine::Vector2> at = Play::UiScreenPoint(element);
        if (at) {
            hands.Tap(*at);
            while (hands.ApplyNext()) {
                client.Frame();
            }
        }
        return at.has_value();
    }

    // The lobby's store button tapped once the product is priced; the store once it has opened and filled.
    Application::Views::StorePopupView* OpenStoreFromTheLobby(const std::string& pricedProduct) {
        const auto store =
            client.app.project->Scenes().ContextOf(*overlay)->Container().Resolve<Application::IStoreViewModel>();
        Application::Views::LobbyBottomView* bar = nullptr;
        const bool ready = client.RunUntil([&] {
            bar = client.app.world.FindObjectOfType<Application::Views::LobbyBottomView>();
            return bar != nullptr && bar->_storeButton && bar->_storeButton->Object().ActiveInHierarchy() &&
                   store->GetLocalizedPrice(pricedProduct).has_value();
        });
        if (!ready || !Tap(*bar->_storeButton)) {
            return nullptr;
        }
        Application::Views::StorePopupView* popUp = nullptr;
        client.RunUntil([&] {
            popUp = Find<Application::Views::StorePopupView>(*overlay);
            auto* offers =
                popUp != nullptr ? dynamic_cast<Application::Views::StoreOfferView*>(popUp->_stores[0].Get()) : nullptr;
            return offers != nullptr && offers->IsInitialized() && !popUp->IsClosed();
        });
        return popUp;
    }
};

// The coins tab reached by its tab: 25,000 coins bought, their congratulation, the inventory asked again and
// the panel back; a refused receipt brings the panel back with no congratulation.
TEST_F(StoreScreenLoopback, CoinsBoughtFromTheCoinsTabShowTheirAmountAndARefusalUnlocksThePanel) {
    Application::Views::StorePopupView* popUp = OpenStoreFromTheLobby("com.tovak.coins.2");
    ASSERT_NE(popUp, nullptr) << Testing::RoundLoopbackClient::Tail(log);
    ASSERT_TRUE(Tap(*popUp->_toggles[static_cast<std::size_t>(Framework::StoreType::Coins)]));
    client.RunFor(Core::TimeSpan::FromSeconds(0.3));
    Application::StoreItemView* pack = nullptr;
    for (const auto& item : popUp->_stores[static_cast<std::size_t>(Framework::StoreType::Coins)]->_items) {
        if (item->Id() == "com.tovak.coins.2") {
            pack = item.Get();
        }
    }
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->Object().ActiveInHierarchy()) << "the coins tab shows";
    EXPECT_EQ(pack->_discountAmountLabel->Text(), "25,000");
    // The store covers the top bar: its header shows what the player holds, and the coins bought once the
    // congratulation has closed.
    const auto inventory = client.app.project->Scenes()
                               .ContextOf(*overlay)
                               ->Container()
                               .Resolve<Framework::IInventoryViewModel>();
    const std::int64_t coins = inventory->Coins().Value();
    ASSERT_TRUE(popUp->_coinsAmount && popUp->_bingoCreditsAmount);
    EXPECT_EQ(popUp->_coinsAmount->Text(), Framework::FormatN0(static_cast<double>(coins)));
    EXPECT_EQ(popUp->_bingoCreditsAmount->Text(),
              Framework::FormatN0(static_cast<double>(inventory->BingoCredits().Value())));
    client.Shoot("store-coins-balances", "store-loopback");

    backend.Area<Backend::StoreArea>().ScriptValidations({Backend::StoreArea::Fault::Refuse});
    ASSERT_TRUE(Tap(*pack->_buyButton));
    ASSERT_TRUE(client.RunUntil([&] { return backend.Area<Backend::StoreArea>().ValidationRequests() == 1; }, 3000));
    ASSERT_TRUE(client.RunUntil([&] { return pack->_buyButton->Interactable(); }, 3000))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(Find<Application::Views::VirtualCurrencyCongratsPopupView>(*overlay), nullptr);
    // The refusal's error pop-up, closed.
    for (Framework::GenericPopUpView* error : client.OpenPopUps()) {
        error->Close();
    }
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));

    ASSERT_TRUE(Tap(*pack->_buyButton));
    Application::Views::VirtualCurrencyCongratsPopupView* congrats = nullptr;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            congrats = client.OpenPopUp<Application::Views::VirtualCurrencyCongratsPopupView>();
            return congrats != nullptr;
        },
        3000))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(congrats->_amountText->Text(), "25,000");
    EXPECT_FALSE(pack->_buyButton->Interactable()) << "locked until the congratulation has closed";
    const std::size_t inventories = backend.RequestsTo("/inventory/v2").size();
    ASSERT_TRUE(Tap(*congrats->_confirmButton));
    ASSERT_TRUE(client.RunUntil([&] {
        return backend.RequestsTo("/inventory/v2").size() > inventories && pack->_buyButton->Interactable();
    }))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(popUp->_coinsAmount->Text(), Framework::FormatN0(static_cast<double>(coins + 25000)));
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

// The offers tab: the bundles in ascending Order with the back end's pictures, one bought, its congratulation
// shown over the store and closed back onto it.
TEST_F(StoreScreenLoopback, APlayerOpensTheStoreBuysABundleAndSeesItsCongratulation) {
    Application::Views::StorePopupView* popUp = OpenStoreFromTheLobby("com.tovak.storebundle.63");
    ASSERT_NE(popUp, nullptr) << Testing::RoundLoopbackClient::Tail(log);
    auto& offers = dynamic_cast<Application::Views::StoreOfferView&>(*popUp->_stores[0]);
    // The bundle whose countdown has passed is left out, the one whose countdown does not read is listed.
    EXPECT_EQ(TopDown(offers), (std::vector<std::string>{"com.tovak.storebundle.63", "com.tovak.storebundle.64",
                                                         "com.tovak.storebundle.62", "com.tovak.30daypremium"}));
    Application::Views::StoreOfferItemView* weekend = nullptr;
    for (const auto& ref : offers.StoreBundleOffers()) {
        if (ref && ref->Id() == "com.tovak.storebundle.63") {
            weekend = ref.Get();
        }
    }
    ASSERT_NE(weekend, nullptr);
    EXPECT_EQ(weekend->_price->Text(), "$9.99");
    EXPECT_TRUE(weekend->_timer->Object().ActiveSelf());
    ASSERT_TRUE(client.RunUntil([&] { return weekend->_image->Sprite() != nullptr && !weekend->_loader->ActiveSelf(); }))
        << "the bundle's picture from the back end";
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("store-offers", "store-loopback");

    ASSERT_TRUE(Tap(*weekend->_buyButton));
    EXPECT_FALSE(weekend->_buyButton->Interactable()) << "the panel waits for the purchase";
    Application::Views::StoreBundleCongratsPopupView* congrats = nullptr;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            congrats = client.OpenPopUp<Application::Views::StoreBundleCongratsPopupView>();
            return congrats != nullptr;
        },
        3000))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(backend.Area<Backend::StoreArea>().GrantedTransactions().size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/store/validate-android-purchase/").size(), 1u);
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("bundle-congratulation", "store-loopback");

    const std::size_t inventories = backend.RequestsTo("/inventory/v2").size();
    ASSERT_TRUE(Tap(*congrats->_confirmButton));
    ASSERT_TRUE(client.RunUntil([&] {
        return backend.RequestsTo("/inventory/v2").size() > inventories && weekend->_buyButton->Interactable();
    }))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_FALSE(popUp->IsClosed()) << "the store stays open behind its congratulation";
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
