// A headless bingo room scene (both installers) playing rounds, failing its composition and taking
// handed-in features.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "bingo/BadBingoPreventionService.h"
#include "bingo/Bingo75Utils.h"
#include "bingo/ClientBoostersBingoApiDecorator.h"
#include "bingo/GameMonoInstaller.h"
#include "bingo/GameService.h"
#include "bingo/contracts/IBingoBuddyViewModel.h"
#include "bingo/contracts/IBoostersViewModel.h"
#include "bingo/contracts/NullBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "bingo/testing/BingoSceneFixture.h"
#include "bingo/testing/RoundBuilders.h"
#include "framework/Config.h"
#include "framework/contracts/IControlMinigame.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using Testing::MakeBall;
using Testing::MakeCard;

class BingoSceneTest : public Testing::BingoSceneFixture {
protected:
    // Buys the round's package, which the bingo API answers with the card.
    void Buy(const std::string& cardId, const std::string& roundId, bool nextRound) {
        auto reply = std::make_shared<Api::PurchaseCardResponse>();
        *reply->add_cards() = MakeCard(cardId, roundId, 0);
        bingoApi->purchaseCardPackageReply = Rx::Observable<>::Return(reply);
        round->PurchaseCardPackage(0, nextRound, false, false).Subscribe().Dispose();
    }
    // The first column (1 to 5) called and daubed, then a bingo that the server grants at the place.
    void PlayToBingo(const std::string& roundId, int place) {
        for (int ball : {1, 2, 3, 4, 5}) {
            bingoApi->CallBall(MakeBall(ball, {}, 10, roundId));
            round->DaubCell(0, ball - 1);
            Advance(1);
        }
        auto verdict = std::make_shared<Api::BingoCallResponse>();
        verdict->set_bingo(true);
        verdict->set_place(place);
        bingoApi->bingoCallReply = Rx::Observable<>::Return(verdict);
        round->CallBingo(0, false);
    }
};

TEST_F(BingoSceneTest, ARoundPlaysEndToEndAndSurvivesASocketCloseAndAPause) {
    JoinsWith({StateOf("round-1", "round-2", 20), StateOf("round-2", "round-3", 30)});
    Compose();
    // The controller was created with the context and joined the room.
    auto controller = scene->Container().Resolve<GameService>();
    EXPECT_FALSE(controller->IsReloadInProgress());
    EXPECT_EQ(round->RoundId(), "round-1");

    // Purchase.
    auto reply = std::make_shared<Api::PurchaseCardResponse>();
    *reply->add_cards() = MakeCard("card-1", "round-1", 0);
    bingoApi->purchaseCardPackageReply = Rx::Observable<>::Return(reply);
    int bought = 0;
    round->PurchaseCardPackage(0, false, false, false)
        .Subscribe([&](const Rx::Unit&) { ++bought; })
        .Dispose();
    EXPECT_EQ(bought, 1);
    EXPECT_THAT(CardIds(), ElementsAre("card-1"));

    // Balls and daubs: the first column is 1 to 5.
    Advance(20);
    for (int ball : {1, 2, 3, 4, 5}) {
        bingoApi->CallBall(MakeBall(ball, {}, 10, "round-1"));
        EXPECT_EQ(controller->GameState(), BingoClient::GameState::InGame);
        round->DaubCell(0, ball - 1);
        Advance(1);
    }
    EXPECT_EQ(bingoApi->daubs.size(), 5u);

    // A 20 s pause keeps the round; the room's balls go on arriving.
    Pause(true);
    for (int ball : {30, 31, 32, 33}) {
        Advance(5);
        bingoApi->CallBall(MakeBall(ball, {}, 10, "round-1"));
    }
    Pause(false);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 1u);
    EXPECT_THAT(Navigation(), ::testing::IsEmpty());

    // Bingo.
    auto verdict = std::make_shared<Api::BingoCallResponse>();
    verdict->set_bingo(true);
    verdict->set_place(1);
    bingoApi->bingoCallReply = Rx::Observable<>::Return(verdict);
    round->CallBingo(0, false);
    ASSERT_EQ(bingoApi->bingoCallRequests.size(), 1u);
    EXPECT_TRUE(bingoApi->bingoCallRequests[0].is_valid());
    EXPECT_EQ(round->Cards()[0]->CardState(), Api::bingo);
    EXPECT_EQ(round->Cards()[0]->CardPlace(), 1);

    // The round finishes; the socket closes and the re-join takes up the next round.
    Api::RoundFinishedNotification finished;
    finished.set_round_id("round-1");
    *finished.mutable_next_round() = RoundWithPackage("round-2");
    bingoApi->FinishRound(finished);
    int lost = 0;
    auto connection = controller->ConnectionLost().Connect([&] { ++lost; });
    CloseSocket(1006, false);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(controller->IsReloadInProgress());
    driver.Step();
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    EXPECT_EQ(round->RoundId(), "round-2");
    EXPECT_FALSE(controller->IsReloadInProgress());

    // The next round plays.
    Advance(30);
    bingoApi->CallBall(MakeBall(7, {}, 10, "round-2"));
    EXPECT_THAT(round->BallCalls().Items(), ElementsAre(7));
    EXPECT_THAT(Navigation(), ::testing::IsEmpty());
}

// The round screen's pop-ups as a recording fake, handed in as the round screen's installer would.
class RecordedPopUps final : public Di::IInstaller {
public:
    explicit RecordedPopUps(std::shared_ptr<FakeBingoPopUpViewModel> popUps) : popUps_(std::move(popUps)) {}
    void InstallBindings(Di::Container& container) override {
        container.Bind<IBingoPopUpViewModel>().FromInstance(
            std::static_pointer_cast<IBingoPopUpViewModel>(popUps_));
    }

private:
    std::shared_ptr<FakeBingoPopUpViewModel> popUps_;
};

TEST_F(BingoSceneTest, TheRoundsEndLeadsIntoTheNextRoundWithoutARejoin) {
    Framework::Config::SetPlayerId("player-1");
    auto popUps = std::make_shared<FakeBingoPopUpViewModel>();
    JoinsWith({StateOf("round-1", "round-2", 20)});
    Compose(false, {}, std::make_shared<RecordedPopUps>(popUps));
    auto controller = scene->Container().Resolve<GameService>();
    Buy("card-1", "round-1", false);
    Advance(20);
    PlayToBingo("round-1", 1);
    ASSERT_EQ(round->Cards()[0]->CardState(), Api::bingo);

    // The round ends with the player among the winners; the next round starts in 30 s.
    Api::RoundFinishedNotification finished;
    finished.set_round_id("round-1");
    *finished.mutable_next_round() = RoundWithPackage("round-2");
    finished.set_round_start_time(InSeconds(30));
    Api::RewardWinner& winner = *finished.add_winners();
    winner.set_player_id("player-1");
    winner.set_place(1);
    bingoApi->FinishRound(finished);
    EXPECT_TRUE(round->IsRoundFinishRoutineInProgress().Value());
    EXPECT_EQ(round->RoundId(), "round-2");
    EXPECT_THAT(CardIds(), ::testing::IsEmpty());
    // The round's end runs to its last step within a few frames of the scene.
    for (int frame = 0; frame < 5; ++frame) {
        driver.Step();
    }
    EXPECT_FALSE(round->IsRoundFinishRoutineInProgress().Value());
    EXPECT_THAT(*popUps->calls, ::testing::Contains("ShowWinnerPopUp(1, false)"));

    // Cards for the next round, bought while it waits to start, and a bingo in it: no re-join happened.
    popUps->calls->clear();
    Buy("card-2", "round-2", false);
    EXPECT_THAT(CardIds(), ElementsAre("card-2"));
    EXPECT_THAT(*popUps->calls, ::testing::IsEmpty());
    Advance(30);
    PlayToBingo("round-2", 3);
    EXPECT_EQ(round->Cards()[0]->CardState(), Api::bingo);
    EXPECT_EQ(round->Cards()[0]->CardPlace(), 3);
    ASSERT_EQ(bingoApi->bingoCallRequests.size(), 2u);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 1u);
    EXPECT_FALSE(controller->IsReloadInProgress());
    EXPECT_THAT(Navigation(), ::testing::IsEmpty());
}

TEST_F(BingoSceneTest, TheSceneSelectsItsGeometryAndBindsNullPopUpsWithoutTheRoundScreen) {
    Compose(true);
    EXPECT_EQ(Bingo75Utils::CellsCount(), 9);
    EXPECT_NE(std::dynamic_pointer_cast<NullBingoPopUpViewModel>(
                  scene->Container().Resolve<IBingoPopUpViewModel>()),
              nullptr);
    EXPECT_NE(scene->Container().Resolve<IBingoBuddyViewModel>(), nullptr);
    // Everyone in the scene gets the client boosters over the room's bingo API.
    EXPECT_NE(std::dynamic_pointer_cast<ClientBoostersBingoApiDecorator>(
                  scene->Container().Resolve<Net::IBingoApiService>()),
              nullptr);
    // The back-key manager never gets the controller itself.
    EXPECT_EQ(scene->Container().TryResolve<Framework::IClosable>(), nullptr);
    scene.reset();
    Compose(false);
    EXPECT_EQ(Bingo75Utils::CellsCount(), 25);
}

TEST_F(BingoSceneTest, TheMiniGamesContractsAreTheRoundsPartAndKeepTheRoundAliveWhileHeld) {
    Compose(false);
    Di::Container& container = scene->Container();
    std::shared_ptr<Framework::IMiniGameContainerService> miniGame =
        container.Resolve<Framework::IMiniGameContainerService>();
    EXPECT_EQ(miniGame.get(), static_cast<Framework::IMiniGameContainerService*>(&round->MiniGame()));
    EXPECT_EQ(container.Resolve<Framework::IControlMinigame>().get(),
              static_cast<Framework::IControlMinigame*>(&round->MiniGame()));
    EXPECT_EQ(container.Resolve<IBoostersViewModel>().get(), static_cast<IBoostersViewModel*>(round.get()));

    // A mini game that still holds its container when the scene ends keeps the whole round, as it held the
    // round itself.
    std::weak_ptr<BingoService> weak = round;
    round.reset();
    scene.reset();
    ASSERT_FALSE(weak.expired());
    EXPECT_FALSE(miniGame->IsRoundStarted());
    miniGame.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(BingoSceneTest, TheHostModeAndASlotRoomWithoutItsApiFailTheCompositionClearly) {
    for (const bool host : {true, false}) {
        GameMonoInstallerSettings settings = GameSettings();
        settings.hostGameMode = host;
        settings.isSlotGame = !host;
        if (!host) {
            settings.roomApi = {};
        }
        auto context = project->CreateChild("Game");
        try {
            context->Container().Install<GameMonoInstaller>(std::move(settings));
            FAIL() << "composed";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(host ? "host game mode" : "slot room"));
        }
    }
}

TEST_F(BingoSceneTest, ASlotRoomBindsTheApiOfItsRowAndNoneOfTheBingoRoomsParts) {
    GameMonoInstallerSettings settings = GameSettings();
    settings.isSlotGame = true;
    settings.roomApi = [this](Di::Container& container) {
        container.Bind<Net::IGameApiService>().FromInstance(gameApi);
        container.Bind<Net::ILiveShowViewModel>().FromInstance(liveShow);
    };
    auto context = project->CreateChild("Game_Slot");
    context->Container().Install<GameMonoInstaller>(std::move(settings));
    context->Start();
    EXPECT_EQ(context->Container().TryResolve<Net::IBingoApiService>(), nullptr);
    EXPECT_EQ(context->Container().TryResolve<IBadBingoPreventionService>(), nullptr);
    EXPECT_NE(context->Container().TryResolve<IGameViewModel>(), nullptr);
}

TEST_F(BingoSceneTest, AHandedInFeatureReplacesItsNullObject) {
    auto video = std::make_shared<Application::FakeVideoViewModel>();
    GameMonoInstallerSettings settings = GameSettings();
    settings.features[RoomFeature::Video] = [video](Di::Container& container) {
        container.Bind<Application::IVideoViewModel>().FromInstance(video);
    };
    gameApi->isLiveShow = true;
    Compose(false, std::move(settings));
    EXPECT_THAT(*video->calls, ElementsAre("JoinChannel(room-1, token, 7)"));
}

// The aimed placement a development build hands in serves only while the development configuration is in
// force; elsewhere the boosters land at random.
TEST_F(BingoSceneTest, TheDevelopmentPlacementServesOnlyTheDevelopmentConfiguration) {
    for (const bool development : {false, true}) {
        Framework::Config::ResetToDefaults();
        if (development) {
            Framework::Config::SetDevConfig();
        }
        int asked = 0;
        GameMonoInstallerSettings settings = GameSettings();
        settings.developmentBoosterPlacement = [&asked]() -> std::shared_ptr<const IBoosterPlacement> {
            ++asked;
            return nullptr;
        };
        Compose(false, std::move(settings));
        EXPECT_EQ(asked, development ? 1 : 0) << (development ? "development" : "production");
        round.reset();
        scene.reset();
    }
    Framework::Config::ResetToDefaults();
}

}  // namespace
}  // namespace Tovak::BingoClient
