#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/testing/FakeCardsPanelServices.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/CardsViewTemplate.h"
#include "bingo/views/tests/CardViewFixture.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/engine/input/Input.h"
#include "platform/rx/ReactiveProperty.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::BingoClient::Testing {

using BingoClient::FakeCardsPanelServices;

// Records the token volleys sent.
class FakeFlyingTokens final : public Framework::IFlyingTokenViewModel {
public:
    struct Volley {
        Api::ItemId item;
        Engine::Vector2 from;
        int amount;
        float flight;
        float spawnDelay;
    };
    void RetainCoins() override {}
    void ReleaseCoins() override {}
    void SetStartValues() override {}
    Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId item, Engine::Vector2 from, int amount, int,
                                                 float flight, float spawnDelay, float, float,
                                                 float) override {
        volleys.push_back({item, from, amount, flight, spawnDelay});
        return Rx::Observable<>::ReturnUnit();
    }
    void SendCollectionItemToken(const std::string&, Api::CollectionItemRarity, Engine::Vector2,
                                 Engine::Vector2) override {}
    void SpeedUp(float) override {}
    void GrantCoins(int) override {}
    void SetAnimationTarget(Api::ItemId, Engine::SceneObject&) override {}

    std::vector<Volley> volleys;
};

// The cards panel on the round screen, injected with the fake round and services, and a card maker.
struct CardsViewFixture : CardViewFixture {
    std::shared_ptr<FakeCardsPanelServices> services = std::make_shared<FakeCardsPanelServices>();
    std::shared_ptr<FakeFlyingTokens> tokens = std::make_shared<FakeFlyingTokens>();
    std::unique_ptr<Di::Context> panelContext = MakePanelContext();
    CardsView* panel = nullptr;

    std::unique_ptr<Di::Context> MakePanelContext() {
        auto made = context->CreateChild("Cards");
        Di::Container& bindings = made->Container();
        bindings.Bind<ICardsPanelServices>().FromInstance(
            std::static_pointer_cast<ICardsPanelServices>(services));
        bindings.Bind<Framework::IFlyingTokenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IFlyingTokenViewModel>(tokens));
        made->Start();
        return made;
    }

    // Builds and starts the panel; a speed-bingo room builds its grid of `count` cards. A buddy panel shows
    // the buddy's cards.
    CardsView& Start(int speedCount = 0, bool buddy = false) {
        panel = speedCount > 0 ? &BuildSpeedBingoCardsView(*screen.cards, *screen.camera, speedCount)
                               : &BuildCardsView(*screen.cards, *screen.camera);
        panel->_isBuddy = buddy;
        for (const Engine::Ref<CardView>& card : panel->_cardViews) {
            card->_isBuddy = buddy;
        }
        panelContext->Container().InjectSceneObject(panel->Object());
        // The regular panel's cards are in their group beside the panel.
        if (speedCount == 0) {
            panelContext->Container().InjectSceneObject(
                panel->_cardViews.front()->GetTransform().Parent()->Object());
        }
        f.driver.Step();
        return *panel;
    }

    // A card of the round with the index, numbered 1 + index * 25 upwards (the centre free), added.
    std::shared_ptr<FakeCardViewModel> AddRoundCard(int index, bool buddy = false) {
        Api::Card card = LargeCard("card-" + std::to_string(index) + (buddy ? "-buddy" : ""));
        for (int cell = 0; cell < 25; ++cell) {
            card.set_cells(cell, cell == 12 ? 0 : 1 + cell + index * 25);
        }
        auto model = CardModel(card, index);
        model->isBuddy = buddy;
        round->Add(model);
        return model;
    }

    CardView& Card(int index) const { return *panel->_cardViews[static_cast<std::size_t>(index)]; }

    // A swipe on the screen from one point to another, pressed and released `seconds` apart.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, double seconds) {
        f.world.Input().PressPointer(from);
        f.driver.Step();
        f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds), 60);
        f.world.Input().ReleasePointer(to);
        f.driver.Step();
    }
};

}  // namespace Tovak::BingoClient::Testing
