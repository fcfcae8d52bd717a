/*
 * Builds a round screen with a real cards panel and a real boosters panel over faked models, and
 * gives tests short ways to play on it. The constructor sets up the rules and the engine's state,
 * and StartPanel creates the cards, the bindings and the panel. The badge, the offer and the
 * lesson are optional and come after it, since they hang from its context. Tests then act through
 * the fakes: they change a value, raise the signal that announces it, and let time pass with
 * Advance before looking at the views.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/testing/FakeAutoDaubViewModel.h"
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakeBoostersViewModel.h"
#include "bingo/contracts/testing/FakeLuckyDaubViewModel.h"
#include "bingo/testing/FakeBingoApiService.h"
#include "bingo/views/BingoViewsInstaller.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/autodaub/AutoDaubTemplate.h"
#include "bingo/views/autodaub/AutoDaubView.h"
#include "bingo/views/boosters/BoosterFlyingTokenView.h"
#include "bingo/views/boosters/BoosterTutorialTemplate.h"
#include "bingo/views/boosters/BoosterTutorialView.h"
#include "bingo/views/boosters/BoostersTemplates.h"
#include "bingo/views/boosters/BoostersView.h"
#include "bingo/views/luckydaub/LuckyDaubTemplates.h"
#include "bingo/views/luckydaub/LuckyDaubView.h"
#include "bingo/views/tests/AnalyticsCapture.h"
#include "bingo/views/tests/CardsViewFixture.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/core/Random.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObjectHandle.h"
#include "protocol/common/Booster.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient::Testing {

// The boosters panel (with the lucky-rocket offer and the auto-daub badge) on the round screen over the real
// cards panel, with the round, its boosters, the inventory, the store and the guide faked; the scene's
// installer binds the token pool under its anchor, which sits on the meter's tank.
struct BoostersFixture : CardsViewFixture {
    // Also written into the round rules, so one CountDaub is worth a quarter of the meter.
    static constexpr int NeededDaubs = 4;

    // The driver belongs to a base class, so it already exists when this member is built from it.
    AnalyticsCapture analytics{f.driver};
    std::shared_ptr<FakeBingoViewModel> bingo = std::make_shared<FakeBingoViewModel>();
    std::shared_ptr<FakeBoostersViewModel> boosters = std::make_shared<FakeBoostersViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Application::FakeStoreViewModel> store =
        std::make_shared<Application::FakeStoreViewModel>();
    std::shared_ptr<Application::FakePostTutorialService> guide =
        std::make_shared<Application::FakePostTutorialService>();
    // Shared with the round and with the panel's list of cards, so a test that changes a model
    // here changes what they read. The position in the vector is the card's index.
    std::vector<std::shared_ptr<FakeCardViewModel>> cardModels;
    // Declared before the two child contexts. Members are destroyed in reverse order, so the
    // badge's and the offer's contexts go before the parent they were created from.
    std::unique_ptr<Di::Context> boostersContext;
    std::unique_ptr<Di::Context> offerContext;
    std::unique_ptr<Di::Context> badgeContext;
    std::shared_ptr<FakeAutoDaubViewModel> autoDaub = std::make_shared<FakeAutoDaubViewModel>();
    AutoDaubView* badge = nullptr;
    std::shared_ptr<BoosterFlyingTokenView::Pool> pool;
    std::shared_ptr<FakeLuckyDaubViewModel> lucky = std::make_shared<FakeLuckyDaubViewModel>();
    std::shared_ptr<FakeBingoPopUpViewModel> bingoPopUps = std::make_shared<FakeBingoPopUpViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    // These raw pointers own nothing and are null until the matching start method has run. Helpers
    // such as Meter() and Tokens() go through view, so they need StartPanel first.
    BoostersView* view = nullptr;
    BoosterTutorialView* lesson = nullptr;
    LuckyDaubView* offer = nullptr;
    Engine::SceneObject* anchor = nullptr;
    Engine::SceneObject* luckyAnchor = nullptr;

    BoostersFixture() {
        // The hovering legs' random cells come out the same in every run.
        Core::Random::Shared().Reseed(49);
        bingo->roundRules = std::make_unique<Api::RoundRules>();
        bingo->roundRules->set_daubs_needed_for_booster(NeededDaubs);
        bingo->roundRules->set_booster_cool_down(10);
        // Bingos are left, so the meter doesn't hide for want of them once more than four numbers
        // are called.
        bingo->bingoLeft.SetValue(3);
        boosters->boosterState = BoosterState::Available;
        boosters->freeCellsCount = 20;
    }

    // The cards panel with the cards, then the boosters panel started.
    BoostersView& StartPanel(int cards = 2) {
        // The cards enter the round first and a frame runs before the bingo model lists them, so
        // the cards panel has had a step with them by the time the boosters panel is built.
        Start();
        for (int index = 0; index < cards; ++index) {
            cardModels.push_back(AddCard(index));
        }
        f.driver.Step();
        for (const auto& card : cardModels) {
            bingo->cards.Add(card);
        }
        boostersContext = context->CreateChild("Boosters");
        Di::Container& bindings = boostersContext->Container();
        bindings.Bind<IBingoViewModel>().FromInstance(std::static_pointer_cast<IBingoViewModel>(bingo));
        bindings.Bind<IBoostersViewModel>().FromInstance(
            std::static_pointer_cast<IBoostersViewModel>(boosters));
        bindings.Bind<Framework::IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
        bindings.Bind<Application::IStoreViewModel>().FromInstance(
            std::static_pointer_cast<Application::IStoreViewModel>(store));
        bindings.Bind<Application::IPostTutorialService>().FromInstance(
            std::static_pointer_cast<Application::IPostTutorialService>(guide));
        // The real panel, the same one CellPosition measures, so token positions and expected cell
        // positions come from one source.
        bindings.Bind<ICardsView>().FromInstance(std::static_pointer_cast<ICardsView>(Engine::Shared(panel)));
        // A token at rest lies on this object, which is why tests take a local position of zero to
        // mean that it is home.
        anchor = &screen.boosters->CreateChild("GRP_BoosterTokens");
        anchor->Transform().SetLocalPosition({-2.35f, 0, 0});
        // The installer's automatic buying starts with the context.
        bindings.Bind<Framework::IKeyValueStorage>().FromInstance(
            std::static_pointer_cast<Framework::IKeyValueStorage>(storage));
        bindings.Bind<Net::IBingoApiService>().FromInstance(
            std::static_pointer_cast<Net::IBingoApiService>(std::make_shared<FakeBingoApiService>()));
        bindings.Bind<ILuckyDaubViewModel>().FromInstance(
            std::static_pointer_cast<ILuckyDaubViewModel>(lucky));

        luckyAnchor = &screen.root->CreateChild("GRP_LuckyRockets");
        // The struct is filled by position: the first two objects stay null, and one lucky anchor
        // serves in two places. Both anchors must exist by now, since their pointers are copied
        // in.
        BingoViewsInstaller installer(BingoViewsObjects{nullptr, nullptr, anchor, luckyAnchor, luckyAnchor});
        bindings.Install(installer);
        // The bindings are complete before the context starts, and the view is built and injected
        // after that, so injection finds what it asks for. The closing step gives the view its
        // first frame.
        boostersContext->Start();
        pool = bindings.Resolve<BoosterFlyingTokenView::Pool>();
        view = &BuildBoostersView(*screen.boosters);
        bindings.InjectSceneObject(view->Object());
        f.driver.Step();
        return *view;
    }
    // The auto-daub badge above the boosters panel's right end, started in its own context.
    AutoDaubView& StartBadge() {
        // Needs StartPanel first, for the context that the badge's own is created from. A test
        // that wants a certain first state sets the fakes before calling this.
        Engine::SceneObject& object = WorldShapes::AddChild(*screen.boosters, "AutoDaub", {3.35f, 1.75f});
        badge = &BuildAutoDaubView(object);
        badgeContext = boostersContext->CreateChild("AutoDaub");
        badgeContext->Container().Bind<IAutoDaubViewModel>().FromInstance(
            std::static_pointer_cast<IAutoDaubViewModel>(autoDaub));
        badgeContext->Start();
        badgeContext->Container().InjectSceneObject(object);
        f.driver.Step();
        return *badge;
    }
    // The booster lesson on the screen's root, in the boosters panel's context.
    BoosterTutorialView& StartLesson() {
        lesson = &BuildBoosterTutorialView(*screen.root);
        // Injected from the panel's own container, so the lesson works on the same guide, boosters
        // and storage fakes as the panel.
        boostersContext->Container().InjectSceneObject(lesson->Object());
        f.driver.Step();
        return *lesson;
    }
    // The lucky-rocket offer over the boosters panel, started.
    LuckyDaubView& StartOffer() {
        Engine::SceneObject& object = WorldShapes::AddChild(*screen.boosters, "LuckyDaub", {0, -0.25f});
        offer = &BuildLuckyDaubView(object);
        // The installer bound the scene's null pop-ups; the offer's own context answers with the fake.
        offerContext = boostersContext->CreateChild("LuckyDaub");
        offerContext->Container().Bind<IBingoPopUpViewModel>().FromInstance(
            std::static_pointer_cast<IBingoPopUpViewModel>(bingoPopUps));
        offerContext->Start();
        offerContext->Container().InjectSceneObject(object);
        f.driver.Step();
        return *offer;
    }

    // A playable card of the round with each column's numbers from its own fifteen, the centre free.
    std::shared_ptr<FakeCardViewModel> AddCard(int index) {
        Api::Card card;
        card.set_card_id("card-" + std::to_string(index));
        for (int cell = 0; cell < 25; ++cell) {
            const int row = cell / 5;
            const int column = cell % 5;
            // Column c holds numbers from 15c + 1 to 15c + 15. Cell 8 of card 0 is row 1, column
            // 3, so it gets 46 + (7 + 0 + 15) % 15 = 53. Steps of 7 modulo 15 don't repeat within
            // five rows, so a column has no duplicates: column 0 of card 0 reads 1, 8, 15, 7, 14.
            card.add_cells(cell == 12 ? 0 : 15 * column + 1 + (row * 7 + index * 4 + column * 5) % 15);
            // One flag for each cell, so the list can be indexed by cell number.
            card.mutable_card_features()->add_extra_daubs(false);
        }
        auto model = CardModel(card, index);
        model->cardState = Api::CardState::playable;
        round->Add(model);
        return model;
    }
    // Daubs the cells of the card, as a tap does.
    void Daub(FakeCardViewModel& card, std::initializer_list<int> cells) {
        for (int cell : cells) {
            // Set before the signal, so a listener that reads the card back finds the daub.
            card.daubs[static_cast<std::size_t>(cell)] = true;
            card.cellUpdated.Raise(cell);
        }
    }

    BoosterMeterView& Meter() const { return *view->_boosterMeter; }
    BoosterMeterViewState State() const { return Meter().State(); }
    // The cutoff runs against the fill: 1 is an empty bar and 0 a full one, so a quarter fill
    // reads 0.75. The cooldown's mask works the same way.
    float ProgressCutoff() const { return Meter()._progressMask->AlphaCutoff(); }
    float CooldownCutoff() const { return Meter()._cooldownMask->AlphaCutoff(); }

    void NextBooster(Api::ItemId item) {
        // Frees the booster held before. No signal is raised here, so a caller follows up with
        // something that refreshes the meter, such as a called number.
        boosters->nextBooster = std::make_unique<Api::Booster>();
        boosters->nextBooster->set_item_id(item);
    }
    // A called number, as the round adds it (newest first).
    void CallBall(int number) {
        round->Call(number);
        // Each call lengthens this list by one, and its length is what the limits of four and five
        // calls are tested against.
        bingo->ballCalls.Insert(0, number);
    }
    // The engine counted a daub for the booster.
    void CountDaub() {
        // Only the counter moves; no cell on a card is daubed. It goes up before the signal so
        // that the meter reads the new count, and nothing here caps it at NeededDaubs.
        ++boosters->daubsDoneForBooster;
        boosters->boosterProgressUpdated.Raise();
    }
    void Advance(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds), 60); }
    // A filled meter with the booster ready after its fill animation.
    void FillMeter(Api::ItemId item) {
        NextBooster(item);
        CallBall(1);
        for (int daub = 0; daub < NeededDaubs; ++daub) {
            CountDaub();
        }
        // The fill takes a second, and the booster turns ready only when it is complete; the extra
        // tenth covers frame rounding.
        Advance(1.1);
    }
    void TapApply() { Meter()._applyBoosterButton->Press(); }
    std::vector<std::shared_ptr<BoosterFlyingTokenView>> Tokens() const { return view->SpawnedTokens(); }
    int TokensOn(int cardIndex) const {
        int count = 0;
        for (const auto& token : view->SpawnedTokens()) {
            // A token given back to the pool has card index -1 and is off the spawned list, so it
            // drops out of the count.
            count += token->CardIndex() == cardIndex ? 1 : 0;
        }
        return count;
    }
    // The reply: the cells flagged as daubed on each card.
    static IBoostersViewModel::CardEffects Daubs(
        const std::vector<std::pair<std::string, std::vector<int>>>& cards) {
        IBoostersViewModel::CardEffects effects;
        for (const auto& [card, cells] : cards) {
            // Naming a card creates its entry, so a card listed with no cells still appears in the
            // reply, with 25 false flags.
            Api::CardFeatures& features = effects[card];
            for (int cell = 0; cell < 25; ++cell) {
                features.add_extra_daubs(false);
            }
            for (const int cell : cells) {
                // Setting a flag needs an existing element, which is why the 25 false ones are
                // added first. Cells must lie in 0 to 24; {8} leaves only the ninth flag true.
                features.set_extra_daubs(cell, true);
            }
        }
        return effects;
    }
    Engine::Vector3 CellPosition(int card, int cell) const {
        // World space: compare it with a token's Position(), not with its LocalPosition(), which
        // is relative to the anchor.
        return panel->GetCardCellTransform(card, cell)->Position();
    }
};

}  // namespace Tovak::BingoClient::Testing
