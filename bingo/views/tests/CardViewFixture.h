#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bingo/contracts/fakes/FakeCardViewModel.h"
#include "bingo/testing/CardBuilders.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardViewTemplate.h"
#include "bingo/contracts/ICardViewRound.h"
#include "bingo/views/RoundScreen.h"
#include "framework/contracts/fakes/FakeAudioService.h"
#include "framework/contracts/fakes/FakeGenericPopUpViewModel.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "protocol/common.pb.h"

namespace Tovak::BingoClient::Testing {

// A round that the test drives: its calls, bingos left, rules and auto-daub flag, recording the daubs,
// bingo calls and pattern checks the card views ask for. A pattern check runs the test's rule.
class FakeCardViewRound final : public ICardViewRound {
public:
    Rx::Observable<int> BallAdded() override { return balls; }
    int BingoLeft() const override { return bingoLeft.Value(); }
    Rx::Observable<int> BingoLeftChanged() override { return bingoLeft; }
    const std::string& RoundId() const override { return roundId; }
    const Api::RoundRules& RoundRules() const override { return rules; }
    bool WasNumberCalled(int number) const override { return called.contains(number); }
    void DaubCell(int cardIndex, int cellIndex) override { daubs.emplace_back(cardIndex, cellIndex); }
    void CallBingo(int cardIndex, bool bySpeech) override { bingoCalls.emplace_back(cardIndex, bySpeech); }
    void MatchPatterns(int cardIndex) override {
        ++matchCount;
        if (matchPatterns) {
            matchPatterns(cardIndex);
        }
    }
    bool IsAutoDaubActive() const override { return autoDaub; }
    Api::Card PlaceholderCard() override { return placeholder; }
    Rx::Observable<std::shared_ptr<ICardViewModel>> CardAdded() override { return cardAdded; }
    Rx::Observable<Rx::Unit> CardsReset() override { return cardsReset; }
    std::vector<std::shared_ptr<ICardViewModel>> Cards() const override { return cards; }
    std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const override {
        std::vector<std::shared_ptr<ICardViewModel>> kind;
        for (const auto& card : cards) {
            if (card->IsBuddy() == isBuddy) {
                kind.push_back(card);
            }
        }
        return kind;
    }
    std::vector<int> BallCalls() const override { return ballCalls; }
    bool IsUiOverlapped() const override { return uiOverlapped; }
    Api::GameType GameType() const override { return gameType; }
    void CardsSideChanged(bool left) override { sides.push_back(left); }

    void Call(int number) {
        called.insert(number);
        ballCalls.push_back(number);
        balls.OnNext(number);
    }
    // A card added to the round's list, as the round announces it.
    void Add(const std::shared_ptr<ICardViewModel>& card) {
        cards.push_back(card);
        cardAdded.OnNext(card);
    }
    void Reset() {
        cards.clear();
        cardsReset.OnNext(Rx::Unit());
    }

    Rx::Subject<int> balls;
    Rx::ReactiveProperty<int> bingoLeft{Rx::ReactiveProperty<int>(3)};
    std::string roundId = "round-1";
    Api::RoundRules rules;
    std::set<int> called;
    bool autoDaub = false;
    Api::Card placeholder = LargeCard("placeholder");
    std::function<void(int)> matchPatterns;
    std::vector<std::pair<int, int>> daubs;
    std::vector<std::pair<int, bool>> bingoCalls;
    int matchCount = 0;
    Rx::Subject<std::shared_ptr<ICardViewModel>> cardAdded;
    Rx::Subject<Rx::Unit> cardsReset;
    std::vector<std::shared_ptr<ICardViewModel>> cards;
    std::vector<int> ballCalls;
    bool uiOverlapped = false;
    Api::GameType gameType = Api::game_type_regular;
    std::vector<bool> sides;
};

// A card model over a builder's card: its cells, features and daub arrays of the card's length.
inline std::shared_ptr<FakeCardViewModel> CardModel(const Api::Card& card, int index = 0) {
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
    Engine::Testing::SceneFixture f;
    RoundScreen screen = RoundScreen::Build(f.scene);
    std::shared_ptr<FakeCardViewRound> round = std::make_shared<FakeCardViewRound>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::unique_ptr<Di::Context> context = MakeContext();

    std::unique_ptr<Di::Context> MakeContext() {
        auto made = Di::Context::CreateRoot("Bingo");
        Di::Container& bindings = made->Container();
        bindings.Bind<ICardViewRound>().FromInstance(std::static_pointer_cast<ICardViewRound>(round));
        bindings.Bind<Framework::IGenericPopUpViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IGenericPopUpViewModel>(popUps));
        bindings.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        made->Start();
        return made;
    }

    // A card at a local position of the cards group, started.
    CardView& AddCard(int index, Engine::Vector2 position, int size = 5, bool buddy = false) {
        Engine::SceneObject& object = screen.cards->CreateChild("Card_" + std::to_string(index));
        object.Transform().SetLocalPosition({position.x, position.y, 0});
        CardView& view = BuildCardView(object, size);
        view._cardIndex = index;
        view._isBuddy = buddy;
        context->Container().InjectSceneObject(object);
        f.driver.Step();
        return view;
    }

    // A tap on a cell, as its button reports it.
    void Tap(CardView& card, int cell) { card.Cell(cell)->Button()->Press(); }
};

}  // namespace Tovak::BingoClient::Testing
