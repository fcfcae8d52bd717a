// The store screen as a player reaches it in the game on the loopback back end: the top bar's shop button
// opens it on the offers, a bundle's buy button buys through the local platform store, and the bundle's
// congratulation shows and closes back onto the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
#include "economy/views/store/StoreOfferView.h"
#include "economy/views/store/StorePopupView.h"
#include "framework/contracts/IApplicationService.h"
#include "lobby/views/hud/TopHudView.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/purchasing/LocalPurchasingSdk.h"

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

TEST(StoreScreenLoopbackTests, APlayerOpensTheStoreBuysABundleAndSeesItsCongratulation) {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    client.BuyThroughLocalPlatformStore();
    backend.Area<Backend::StoreArea>().SetNow(client.Driver().Clock().UtcNow());
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }));
    Engine::Scene* overlay = client.app.project->Scenes().GetSceneByName("Overlay");
    ASSERT_NE(overlay, nullptr);
    const auto store =
        client.app.project->Scenes().ContextOf(*overlay)->Container().Resolve<Application::IStoreViewModel>();

    Play::PlayerInput hands(client.app.world.Input());
    const auto tap = [&](const Engine::Component& element) {
        const std::optional<Engine::Vector2> at = Play::UiScreenPoint(element);
        if (!at) {
            return false;
        }
        hands.Tap(*at);
        while (hands.ApplyNext()) {
            client.Frame();
        }
        return true;
    };

    Application::Views::TopHudView* hud = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        hud = Find<Application::Views::TopHudView>(*overlay);
        return hud != nullptr && hud->_buyButton && hud->_buyButton->Object().ActiveInHierarchy() &&
               store->GetLocalizedPrice("com.tovak.storebundle.63").has_value();
    }))
        << Testing::RoundLoopbackClient::Tail(log);
    ASSERT_TRUE(tap(*hud->_buyButton));

    Application::Views::StorePopupView* popUp = nullptr;
    Application::Views::StoreOfferView* offers = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        popUp = Find<Application::Views::StorePopupView>(*overlay);
        offers = popUp != nullptr ? dynamic_cast<Application::Views::StoreOfferView*>(popUp->_stores[0].Get()) : nullptr;
        return offers != nullptr && offers->IsInitialized() && !popUp->IsClosed();
    }))
        << Testing::RoundLoopbackClient::Tail(log);
    // Ascending Order; the bundle whose countdown has passed is left out, the one whose countdown does not
    // read is listed.
    EXPECT_EQ(TopDown(*offers), (std::vector<std::string>{"com.tovak.storebundle.63", "com.tovak.storebundle.64",
                                                          "com.tovak.storebundle.62", "com.tovak.30daypremium"}));
    Application::Views::StoreOfferItemView* weekend = nullptr;
    for (const auto& ref : offers->StoreBundleOffers()) {
        if (ref && ref->Id() == "com.tovak.storebundle.63") {
            weekend = ref.Get();
        }
    }
    ASSERT_NE(weekend, nullptr);
    EXPECT_EQ(weekend->_price->Text(), "$9.99");
    EXPECT_TRUE(weekend->_timer->Object().ActiveSelf());
    ASSERT_TRUE(client.RunUntil([&] { return weekend->_image->Object().ActiveSelf() && weekend->_image->Sprite() != nullptr; }))
        << "the bundle's picture from the back end";
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("store-offers", "store-loopback");

    const auto granted = [&backend] { return backend.Area<Backend::StoreArea>().GrantedTransactions().size(); };
    ASSERT_TRUE(tap(*weekend->_buyButton));
    EXPECT_FALSE(weekend->_buyButton->Interactable()) << "the panel waits for the purchase";
    Application::Views::StoreBundleCongratsPopupView* congrats = nullptr;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            congrats = Find<Application::Views::StoreBundleCongratsPopupView>(*overlay);
            return congrats != nullptr && !congrats->IsClosed();
        },
        3000))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_EQ(granted(), 1u);
    EXPECT_EQ(backend.RequestsTo("/store/validate-android-purchase/").size(), 1u);
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("bundle-congratulation", "store-loopback");

    const std::size_t inventories = backend.RequestsTo("/inventory/v2").size();
    ASSERT_TRUE(congrats->_confirmButton);
    ASSERT_TRUE(tap(*congrats->_confirmButton));
    ASSERT_TRUE(client.RunUntil([&] {
        return backend.RequestsTo("/inventory/v2").size() > inventories && weekend->_buyButton->Interactable();
    }))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_FALSE(popUp->IsClosed()) << "the store stays open behind its congratulation";
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
