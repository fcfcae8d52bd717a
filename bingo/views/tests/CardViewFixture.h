/*
 * Stands real CardView objects on a built round screen, with fakes in place of the round, the
 * pop-ups and the other services a card talks to. The fakes are bound into one root container, and
 * a card added to the screen is injected from it, so what a test changes on a fixture member is
 * what the view sees. A test adds a card, binds a model to it, writes to the model or the fakes,
 * raises the matching event and reads the outcome from the view. Until a model is bound, the card
 * shows the round's placeholder.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "bingo/contracts/testing/FakeCardViewRound.h"
#include "bingo/testing/CardBuilders.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardViewTemplate.h"
#include "bingo/views/RoundScreen.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::BingoClient::Testing {

using BingoClient::FakeCardViewRound;

// A card model over a builder's card: its cells, features and daub arrays of the card's length.
inline std::shared_ptr<FakeCardViewModel> CardModel(const Api::Card& card, int index = 0) {
    // The model holds its own copy of the cells, so changing them later leaves the builder's card
    // as it was. A card of 25 cells gets two arrays of 25 false flags, which lets a test write any
    // cell's flag by index without resizing.
    auto model = std::make_shared<FakeCardViewModel>();
    model->index = index;
    model->cardId = card.card_id();
    model->roundId = card.round_id();
    model->cells.assign(card.cells().begin(), card.cells().end());
    *model->features = card.card_features();
    model->daubs.assign(static_cast<std::size_t>(card.cells_size()), false);
    model->hintedDaubs.assign(static_cast<std::size_t>(card.cells_size()), false);
    model->multiplier = 1;
    return model;
}

// The round screen with card views under its cards group, injected with the fake round and pop-ups.
struct CardViewFixture {
    // Members are initialised in the order they are declared: the screen is built from this
    // fixture's scene, so the scene must come first.
    Engine::Testing::SceneFixture f;
    RoundScreen screen = RoundScreen::Build(f.scene);
    std::shared_ptr<FakeCardViewRound> round = MakeRound();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Application::FakePostTutorialService> guide =
        std::make_shared<Application::FakePostTutorialService>();
    std::shared_ptr<Application::FakeCollectionsService> collections =
        std::make_shared<Application::FakeCollectionsService>();
    std::shared_ptr<Application::FakePartnersViewModel> partners =
        std::make_shared<Application::FakePartnersViewModel>();
    std::shared_ptr<Application::FakeEventService> events = std::make_shared<Application::FakeEventService>();
    std::shared_ptr<Application::FakePullTabPartyViewModel> pullTab =
        std::make_shared<Application::FakePullTabPartyViewModel>();
    // Must stay below the fakes, because MakeContext reads those pointers while this member is
    // being initialised. Being last, it is also destroyed first, while the fakes and the scene
    // still exist.
    std::unique_ptr<Di::Context> context = MakeContext();

    static std::shared_ptr<FakeCardViewRound> MakeRound() {
        auto made = std::make_shared<FakeCardViewRound>();
        // A test that wants other numbers before binding edits this card ahead of AddCard.
        made->placeholder = LargeCard("placeholder");
        return made;
    }

    std::unique_ptr<Di::Context> MakeContext() {
        auto made = Di::Context::CreateRoot("Bingo");
        Di::Container& bindings = made->Container();
        // Each fake is bound under its interface, the type the views ask for. The cast pointer
        // shares ownership with the fixture's member, so both lead to the same object.
        bindings.Bind<ICardViewRound>().FromInstance(std::static_pointer_cast<ICardViewRound>(round));
        bindings.Bind<Framework::IGenericPopUpViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IGenericPopUpViewModel>(popUps));
        bindings.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        bindings.Bind<Framework::IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
        bindings.Bind<Application::IPostTutorialService>().FromInstance(
            std::static_pointer_cast<Application::IPostTutorialService>(guide));
        bindings.Bind<Application::ICollectionsService>().FromInstance(
            std::static_pointer_cast<Application::ICollectionsService>(collections));
        bindings.Bind<Application::IPartnersViewModel>().FromInstance(
            std::static_pointer_cast<Application::IPartnersViewModel>(partners));
        bindings.Bind<Application::IEventService>().FromInstance(
            std::static_pointer_cast<Application::IEventService>(events));
        bindings.Bind<Application::IPullTabPartyViewModel>().FromInstance(
            std::static_pointer_cast<Application::IPullTabPartyViewModel>(pullTab));
        made->Start();
        return made;
    }

    // A card at a local position of the cards group, started.
    CardView& AddCard(int index, Engine::Vector2 position, int size = 5, bool buddy = false) {
        Engine::SceneObject& object = screen.cards->CreateChild("Card_" + std::to_string(index));
        object.Transform().SetLocalPosition({position.x, position.y, 0});
        CardView& view = BuildCardView(object, size);
        // The index and the buddy flag are set before injection and the first step, so they are
        // already in place when the view starts.
        view._cardIndex = index;
        view._isBuddy = buddy;
        context->Container().InjectSceneObject(object);
        // This step lets the view start before the caller binds a model. A test that needs the
        // opposite order has to build its card by hand instead of calling this method.
        f.driver.Step();
        return view;
    }

    // A tap on a cell, as its button reports it.
    void Tap(CardView& card, int cell) { card.Cell(cell)->Button()->Press(); }
};

}  // namespace Tovak::BingoClient::Testing
