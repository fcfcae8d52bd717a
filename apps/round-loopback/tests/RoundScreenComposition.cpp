#include "apps/round-loopback/tests/RoundScreenComposition.h"

#include <string>
#include <vector>

#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/views/BingoViewsInstaller.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/CardsViewTemplate.h"
#include "bingo/views/ICardViewRound.h"
#include "bingo/views/ICardsPanelServices.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/InfoTemplates.h"
#include "platform/di/Container.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/ReactiveProperty.h"
#include "protocol/common.pb.h"

namespace Tovak::RoundLoopback::Testing {

namespace {

using BingoClient::ICardViewModel;

// The card views' round over the round engine's view model.
class BingoViewModelCardRound final : public BingoClient::ICardViewRound {
public:
    BingoViewModelCardRound(std::shared_ptr<BingoClient::IBingoViewModel> round,
                            std::shared_ptr<Framework::IAutoDaubViewModel> autoDaub)
        : round_(std::move(round)), autoDaub_(std::move(autoDaub)) {}

    Rx::Observable<int> BallAdded() override {
        return round_->BallCalls().ObserveAdd().Select(
            [](const Rx::CollectionAddEvent<int>& added) { return added.value; });
    }
    int BingoLeft() const override { return round_->BingoLeft().Value(); }
    Rx::Observable<int> BingoLeftChanged() override { return round_->BingoLeft(); }
    const std::string& RoundId() const override {
        roundId_ = round_->RoundId().value_or("");
        return roundId_;
    }
    const Api::RoundRules& RoundRules() const override {
        const Api::RoundRules* rules = round_->RoundRules();
        return rules != nullptr ? *rules : Api::RoundRules::default_instance();
    }
    bool WasNumberCalled(int number) const override { return round_->WasNumberCalled(number); }
    void DaubCell(int cardIndex, int cellIndex) override { round_->DaubCell(cardIndex, cellIndex); }
    void CallBingo(int cardIndex, bool bySpeech) override { round_->CallBingo(cardIndex, bySpeech); }
    void MatchPatterns(int cardIndex) override { round_->MatchPatterns(cardIndex); }
    bool IsAutoDaubActive() const override { return autoDaub_ != nullptr && autoDaub_->IsActive(); }
    Api::Card PlaceholderCard() override { return Api::Card(); }
    Rx::Observable<std::shared_ptr<ICardViewModel>> CardAdded() override {
        return round_->Cards().ObserveAdd().Select(
            [](const Rx::CollectionAddEvent<std::shared_ptr<ICardViewModel>>& added) { return added.value; });
    }
    Rx::Observable<Rx::Unit> CardsReset() override { return round_->Cards().ObserveReset(); }
    std::vector<std::shared_ptr<ICardViewModel>> Cards() const override { return round_->Cards().Items(); }
    std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const override {
        return round_->GetCards(isBuddy);
    }
    std::vector<int> BallCalls() const override { return round_->BallCalls().Items(); }
    bool IsUiOverlapped() const override { return round_->IsUiOverlapped(); }
    Api::GameType GameType() const override { return round_->GameType(); }
    void CardsSideChanged(bool left) override { round_->CardsSideChanged(left); }

private:
    std::shared_ptr<BingoClient::IBingoViewModel> round_;
    std::shared_ptr<Framework::IAutoDaubViewModel> autoDaub_;
    mutable std::string roundId_;
};

// The cards panel's services while the lucky daub, collections and live events are not in the room: no
// routine, no lock, no collectable, the multiplier 1, analytics dropped.
class QuietCardsPanelServices final : public BingoClient::ICardsPanelServices {
public:
    Rx::Observable<bool> LuckyDaubRoutineInProgress() override { return luckyDaub_; }
    bool IsLuckyDaubRoutineInProgress() const override { return false; }
    bool IsSwipeLocked() const override { return false; }
    void AddCellTransformMethod(CellTransformLookup) override {}
    Core::Event<const std::string&, int>& EventItemCollected() override { return eventItemCollected_; }
    Core::Event<const std::string&, int, int>& GoldenBallPrizeClaimed() override { return goldenBall_; }
    Api::ItemId ActiveEventCollectable() const override { return Api::ItemId::None; }
    int CardsMultiplier() const override { return 1; }
    void SendAnalytics(const std::string&, const std::map<std::string, std::string>&) override {}

private:
    Rx::ReactiveProperty<bool> luckyDaub_{false};
    Core::Event<const std::string&, int> eventItemCollected_;
    Core::Event<const std::string&, int, int> goldenBall_;
};

// The round screen's installer with the two adapters.
class RoundScreenInstaller final : public Di::IInstaller {
public:
    explicit RoundScreenInstaller(BingoClient::BingoViewsObjects objects) : views_(std::move(objects)) {}

    void InstallBindings(Di::Container& container) override {
        views_.InstallBindings(container);
        container.Bind<BingoClient::ICardViewRound>()
            .FromMethod([](const Di::InjectContext& request) {
                Di::Container& from = *request.container;
                return std::static_pointer_cast<BingoClient::ICardViewRound>(
                    std::make_shared<BingoViewModelCardRound>(
                        from.Resolve<BingoClient::IBingoViewModel>(),
                        from.TryResolve<Framework::IAutoDaubViewModel>()));
            })
            .AsSingle();
        container.Bind<BingoClient::ICardsPanelServices>()
            .FromMethod([] {
                return std::static_pointer_cast<BingoClient::ICardsPanelServices>(
                    std::make_shared<QuietCardsPanelServices>());
            })
            .AsSingle();
    }

private:
    BingoClient::BingoViewsInstaller views_;
};

}  // namespace

void BuildRoundScreenInto(Engine::Scene& scene) {
    BingoClient::RoundScreen screen = BingoClient::RoundScreen::Build(scene);
    // The ball strip over the information row (the countdown, then the winners panel and the counter).
    Engine::SceneObject& balls = screen.info->CreateChild("GRP_BallCalls");
    balls.Transform().SetLocalPosition({0, 1.25f, 0});
    BingoClient::BuildBallCallsHistory(balls);
    Engine::SceneObject& info = screen.info->CreateChild("GRP_GameInfo");
    info.Transform().SetLocalPosition({0, -0.8f, 0});
    BingoClient::BuildGameInfo(info);
    BingoClient::BuildCardsView(*screen.cards, *screen.camera);
}

BingoClient::CardsView* FindCardsView(Engine::Scene& scene) {
    Engine::SceneObject* root = scene.FindRoot("Screen_Bingo");
    Engine::SceneObject* cards = root != nullptr ? root->Find("GRP_Cards") : nullptr;
    if (cards == nullptr) {
        return nullptr;
    }
    for (Engine::SceneObject* child : cards->Children()) {
        if (auto* view = child->GetComponent<BingoClient::CardsView>()) {
            return view;
        }
    }
    return nullptr;
}

Engine::Camera* FindRoundCamera(Engine::Scene& scene) {
    Engine::SceneObject* root = scene.FindRoot("Screen_Bingo");
    Engine::SceneObject* camera = root != nullptr ? root->Find("Main Camera") : nullptr;
    return camera != nullptr ? camera->GetComponent<Engine::Camera>() : nullptr;
}

std::shared_ptr<Di::IInstaller> MakeRoundScreenInstaller(Engine::Scene& scene) {
    BingoClient::BingoViewsObjects objects;
    if (BingoClient::CardsView* cards = FindCardsView(scene)) {
        objects.cardsView = Engine::Ref<Engine::SceneObject>(&cards->Object());
    }
    return std::make_shared<RoundScreenInstaller>(std::move(objects));
}

}  // namespace Tovak::RoundLoopback::Testing
