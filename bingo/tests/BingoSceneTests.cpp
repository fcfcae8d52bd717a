// A headless bingo room scene (both installers) playing rounds, failing its composition and taking
// handed-in features.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "bingo/Bingo75Utils.h"
#include "bingo/ClientBoostersBingoApiDecorator.h"
#include "bingo/GameMonoInstaller.h"
#include "bingo/contracts/IBingoBuddyViewModel.h"
#include "bingo/contracts/NullBingoPopUpViewModel.h"
#include "bingo/testing/BingoSceneFixture.h"
#include "bingo/testing/RoundBuilders.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using Testing::MakeBall;
using Testing::MakeCard;
using Testing::MakeRound;

using BingoSceneTest = Testing::BingoSceneFixture;

TEST_F(BingoSceneTest, ARoundPlaysEndToEndAndSurvivesASocketCloseAndAPause) {
    JoinsWith({StateOf("round-1", "round-2", 20), StateOf("round-2", "round-3", 30)});
    Compose();
    // The controller was created with the context and joined the room.
    auto controller = scene->Container().Resolve<Application::GameService>();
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
        EXPECT_EQ(controller->GameState(), Framework::GameState::InGame);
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

TEST_F(BingoSceneTest, TheSceneSelectsItsGeometryAndBindsNullPopUpsWithoutTheRoundScreen) {
    Compose(true);
    EXPECT_EQ(Framework::Bingo75Utils::CellsCount(), 9);
    EXPECT_NE(std::dynamic_pointer_cast<NullBingoPopUpViewModel>(
                  scene->Container().Resolve<IBingoPopUpViewModel>()),
              nullptr);
    EXPECT_NE(scene->Container().Resolve<IBingoBuddyViewModel>(), nullptr);
    // Everyone in the scene gets the client boosters over the room's bingo API.
    EXPECT_NE(std::dynamic_pointer_cast<Application::ClientBoostersBingoApiDecorator>(
                  scene->Container().Resolve<Net::IBingoApiService>()),
              nullptr);
    // The back-key manager never gets the controller itself.
    EXPECT_EQ(scene->Container().TryResolve<Framework::IClosable>(), nullptr);
    scene.reset();
    Compose(false);
    EXPECT_EQ(Framework::Bingo75Utils::CellsCount(), 25);
}

TEST_F(BingoSceneTest, TheHostModeAndSlotRoomsFailTheCompositionClearly) {
    for (const bool host : {true, false}) {
        Application::GameMonoInstallerSettings settings = GameSettings();
        settings.hostGameMode = host;
        settings.isSlotGame = !host;
        auto context = project->CreateChild("Game");
        try {
            context->Container().Install<Application::GameMonoInstaller>(std::move(settings));
            FAIL() << "composed";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(host ? "host game mode" : "slot room"));
        }
    }
}

TEST_F(BingoSceneTest, AHandedInFeatureReplacesItsNullObject) {
    auto video = std::make_shared<Application::FakeVideoViewModel>();
    Application::GameMonoInstallerSettings settings = GameSettings();
    settings.features[Application::RoomFeature::Video] = [video](Di::Container& container) {
        container.Bind<Application::IVideoViewModel>().FromInstance(video);
    };
    gameApi->isLiveShow = true;
    Compose(false, std::move(settings));
    EXPECT_THAT(*video->calls, ElementsAre("JoinChannel(room-1, token, 7)"));
}

}  // namespace
}  // namespace Tovak::BingoClient
