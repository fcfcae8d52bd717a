// Host mode's round scene: the room scene with its host-mode row and the host-mode round installer, its
// card geometry by the room's game type and its short round end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "bingo/Bingo75Utils.h"
#include "bingo/GameMonoInstaller.h"
#include "bingo/HostModeBingoMonoInstaller.h"
#include "bingo/HostModeBingoService.h"
#include "bingo/MockBingoBuddyService.h"
#include "bingo/contracts/IBadBingoPreventionService.h"
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeRoundCompanions.h"
#include "bingo/testing/BingoSceneFixture.h"
#include "bingo/testing/RoundBuilders.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/NullRoomServices.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HostModeRoundTest : public Testing::BingoSceneFixture {
protected:
    // The host-mode scene of a room of the game type: the room's composition with the stand-ins a test
    // gives for host mode's row, then the host-mode round.
    void ComposeHostMode(Api::GameType type) {
        // Set before anything is installed, because the round takes its card geometry from this
        // game type when it starts. The id "room-7" comes back later in the recorded
        // talking-points call.
        application->currentRoomGame = Framework::ShowGameModel{"room-7", "Studio", type};
        GameMonoInstallerSettings game = GameSettings();
        game.hostGameMode = true;
        // The installer runs this callback against the scene's own container. Counting the runs
        // lets a test prove that the row was installed exactly once, not skipped or repeated.
        game.hostMode = [this](Di::Container& container) {
            ++hostModeRows;
            container.Bind<Application::IVideoViewModel>().FromInstance(video);
            container.Bind<Application::IVideoBreakViewModel>()
                .To<Application::NullVideoBreakViewModel>()
                .AsSingle();
            container.Bind<Application::IHostFollowViewModel>()
                .To<Application::NullHostFollowViewModel>()
                .AsSingle();
            container.Bind<IBadBingoPreventionService>().FromInstance(prevention);
            container.Bind<IBingoStatisticsViewModel>().FromInstance(statistics);
        };
        scene = project->CreateChild("HostGameMode");
        scene->Container().Install<GameMonoInstaller>(std::move(game));
        HostModeBingoMonoInstallerSettings round;
        round.collectionsHost = [this](Di::Container&) { ++collectionRows; };
        round.bingoViews = popUpsOnly;
        scene->Container().Install<HostModeBingoMonoInstaller>(std::move(round));
        scene->Start();
        // The local settings object named round hides the fixture's member, so this-> is needed to
        // store the service in the member that the tests read.
        this->round = scene->Container().Resolve<BingoService>();
        // Lets the work begun by Start run, so that the joined round is in place when
        // ComposeHostMode returns.
        driver.Step();
    }

    // The round screen's part a test hands in: its pop-ups, which record what opens.
    class PopUps final : public Di::IInstaller {
    public:
        explicit PopUps(std::shared_ptr<FakeBingoPopUpViewModel> popUps) : popUps_(std::move(popUps)) {}
        void InstallBindings(Di::Container& container) override {
            container.Bind<IBingoPopUpViewModel>().FromInstance(popUps_);
        }

    private:
        std::shared_ptr<FakeBingoPopUpViewModel> popUps_;
    };

    std::shared_ptr<FakeBadBingoPreventionService> prevention =
        std::make_shared<FakeBadBingoPreventionService>();
    std::shared_ptr<FakeBingoStatisticsViewModel> statistics =
        std::make_shared<FakeBingoStatisticsViewModel>();
    std::shared_ptr<FakeBingoPopUpViewModel> popUps = std::make_shared<FakeBingoPopUpViewModel>();
    // Built from popUps, so it has to stay declared below it: members are initialized in
    // declaration order, and the other way round the installer would copy a pointer that does not
    // exist yet.
    std::shared_ptr<Di::IInstaller> popUpsOnly = std::make_shared<PopUps>(popUps);
    // Neither counter is reset by ComposeHostMode, so a test that composes more than one scene
    // zeroes them itself.
    int hostModeRows = 0;
    int collectionRows = 0;
};

TEST_F(HostModeRoundTest, TheSceneTakesItsHostModeRowAndPlaysOnTheRoomsCardGeometry) {
    const struct {
        Api::GameType type;
        int cells;
    } cases[] = {{Api::game_type_speed_bingo, 9}, {Api::game_type_regular, 25}};
    for (const auto& room : cases) {
        SCOPED_TRACE(Api::GameType_Name(room.type));
        // The geometry the scene had before is the other one: the round's start picks its own.
        if (room.cells == 9) {
            // The geometry is static state that outlives a scene. For the 9-cell room it is first
            // set to the default layout, so a count of 9 afterwards can come from nothing but this
            // round's start.
            Bingo75Utils::SetupDefaultBingo();
        } else {
            Bingo75Utils::SetupSpeedBingo();
        }
        hostModeRows = 0;
        collectionRows = 0;
        // The join reply is scripted first because ComposeHostMode already starts the scene and
        // steps the driver.
        JoinsWith({StateOf("round-1", "round-2", 20)});
        ComposeHostMode(room.type);
        EXPECT_NE(std::dynamic_pointer_cast<HostModeBingoService>(round), nullptr);
        EXPECT_EQ(Bingo75Utils::CellsCount(), room.cells);
        EXPECT_EQ(hostModeRows, 1);
        EXPECT_EQ(collectionRows, 1);
        EXPECT_NE(std::dynamic_pointer_cast<BingoBuddy::MockBingoBuddyService>(
                      scene->Container().Resolve<IBingoBuddyViewModel>()),
                  nullptr);
        // Host mode's row replaces the viewers' services: the bad-bingo saves are the row's.
        EXPECT_EQ(scene->Container().Resolve<IBadBingoPreventionService>(), prevention);
        EXPECT_EQ(round->RoundId(), "round-1");
        // Releases this room's scene before the next pass composes its own. Without it the new
        // child would be created while the old scene was still held.
        scene.reset();
    }
}

TEST_F(HostModeRoundTest, TheRoundsEndFetchesTheTalkingPointsAndGoesToTheNextRoundWithoutPopUps) {
    JoinsWith({StateOf("round-1", "round-2", 0)});
    ComposeHostMode(Api::game_type_regular);
    auto reply = std::make_shared<Api::PurchaseCardResponse>();
    *reply->add_cards() = Testing::MakeCard("card-1", "round-1", 0);
    bingoApi->purchaseCardPackageReply = Rx::Observable<>::Return(reply);
    // The reply is an observable that returns its value at once, so the card is there before
    // Dispose and no driver step is needed ahead of the check.
    round->PurchaseCardPackage(0, false, false, false).Subscribe().Dispose();
    ASSERT_THAT(CardIds(), ElementsAre("card-1"));
    // Joining and buying may have left calls behind. Clearing the three lists makes the exact
    // matches below speak for the round's end alone.
    showApi->calls->clear();
    popUps->calls->clear();
    rewards->calls->clear();

    Api::RoundFinishedNotification finished;
    // The id matches the round being played, and the notification carries the next round as well,
    // so the service can move on without another join.
    finished.set_round_id("round-1");
    *finished.mutable_next_round() = RoundWithPackage("round-2");
    finished.set_round_start_time(InSeconds(45));
    // With a winner in the notification, the empty pop-up and reward lists below cannot be put
    // down to a round that nobody won.
    Api::RewardWinner& winner = *finished.add_winners();
    winner.set_player_id("player-1");
    winner.set_place(1);
    bingoApi->FinishRound(finished);
    driver.Step();

    EXPECT_THAT(*showApi->calls, ElementsAre("FetchTalkingPointsConfig(room-7)"));
    EXPECT_EQ(round->RoundId(), "round-2");
    EXPECT_THAT(CardIds(), IsEmpty());
    // The start is compared with the driver's clock, with one second of tolerance for the time
    // stepped since InSeconds(45) was taken.
    EXPECT_NEAR((round->RoundStartTime() - driver.Clock().UtcNow()).TotalSeconds(), 45, 1);
    // None of the player's round end: no winner pop-up, no rewards.
    EXPECT_THAT(*popUps->calls, IsEmpty());
    EXPECT_THAT(*rewards->calls, IsEmpty());
}

// Host mode is switched on but its hostMode callback is left empty, and the round installer gets
// settings with neither collectionsHost nor bingoViews. Both must throw while installing, before
// any scene is started.
TEST_F(HostModeRoundTest, TheSceneRefusesAHostModeWithoutItsRows) {
    GameMonoInstallerSettings game = GameSettings();
    game.hostGameMode = true;
    auto context = project->CreateChild("HostGameMode");
    EXPECT_THROW(context->Container().Install<GameMonoInstaller>(std::move(game)), std::logic_error);
    EXPECT_THROW(
        context->Container().Install<HostModeBingoMonoInstaller>(HostModeBingoMonoInstallerSettings{}),
        std::logic_error);
}

}  // namespace
}  // namespace Tovak::BingoClient
