#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/ApplicationFixture.h"
#include "bingo/BingoService.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/ICardViewModel.h"
#include "bingo/testing/MemoryLog.h"
#include "bingo/views/RoundScreenComposition.h"
#include "mocks/MockFacebookService.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "mocks/MockSupportService.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/room/MockBingoApiService.h"
#include "platform/di/Context.h"
#include "protocol/api.pb.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

// The program's mock mode on the manual clock: the app-wide composition's mock branch, then the mock game
// scene loaded alone under it.
struct MockGameFixture : Application::Testing::ApplicationFixture {
    std::shared_ptr<Logging::MemoryAppender> log = BingoClient::Testing::LogToMemory(driver);
    Rx::Disposable opening;
    Engine::Scene* scene = nullptr;

    void Open(std::string_view address) {
        BingoClient::RoundScreenComposition::AddTemplates(*catalog);
        AddMockScenes(registry);
        Start(false, [](Application::ApplicationComposition& composition) {
            composition.mockSupportDesk = [](Di::Container& container) {
                container.BindInterfacesTo<MockSupportService>().AsSingle();
            };
            composition.mockFacebook = [](Di::Container& container) {
                container.BindInterfacesTo<MockFacebookService>().AsSingle();
            };
            composition.httpTransportOptions.refuseEveryRequest = true;
        });
        opening = OpenMockSceneWhenComposed(*project, address);
        ASSERT_TRUE(driver.RunUntil([&] { return project->Scenes().GetSceneByName(address) != nullptr; }, 120))
            << ::testing::PrintToString(log->Texts());
        scene = project->Scenes().GetSceneByName(address);
    }
    Di::Container& SceneContainer() { return project->Scenes().ContextOf(*scene)->Container(); }
    ~MockGameFixture() { opening.Dispose(); }
};

// The round as the scene plays it, against the time the controller joined (the scene's start): the join, a
// purchase, ball 13 highlighted and daubed, the winner, and nothing after the next round's announced start.
TEST(MockGameSceneTest, TheScriptedRoundPlaysOnTheRoundScreenAndNothingLeavesTheMachine) {
    MockGameFixture f;
    f.Open(MockGameSceneName);
    const Core::DateTime joined = f.driver.Clock().UtcNow();
    auto room = f.SceneContainer().Resolve<MockBingoApiService>();
    auto round = f.SceneContainer().Resolve<BingoClient::IBingoViewModel>();
    ASSERT_NE(room, nullptr);
    std::vector<std::pair<double, std::string>> seen;
    const auto note = [&](std::string what) {
        seen.emplace_back((f.driver.Clock().UtcNow() - joined).TotalSeconds(), std::move(what));
    };
    (void)room->GameJoined().Add([&](const auto&) { note("joined"); });
    (void)room->BallCalled().Add([&](const auto& call) { note("ball " + std::to_string(call->ball_call())); });
    (void)room->RoundFinished().Add([&](const auto& end) { note("winner " + end->winners(0).player_id()); });
    (void)room->RoundStartTimeChanged().Add([&](const auto&) { note("start time changed"); });
    (void)room->BingoCalled().Add([&](const auto&) { note("bingo called"); });
    const auto shoot = [&](const char* name) {
        auto target = Engine::HeadlessTarget::Create(1080, 1920);
        Engine::SceneRenderer drawing(f.world, *target, false);
        drawing.DrawFrame();
        EXPECT_TRUE(Engine::Screenshot::Write(*target, Engine::Testing::ScreenshotFolder("mocks") / name));
    };

    f.driver.RunFor(TimeSpan::FromSeconds(1));
    ASSERT_EQ(round->RoundId(), std::optional<std::string>("RoundId"));
    bool bought = false;
    auto purchase = round->PurchaseCardPackage(0, false, false, false).Subscribe([&](const Rx::Unit&) {
        bought = true;
        note("bought");
    });
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    ASSERT_TRUE(bought) << ::testing::PrintToString(f.log->Texts());
    const auto cards = round->GetCards(false);
    ASSERT_EQ(cards.size(), 4U);
    for (const auto& card : cards) {
        ASSERT_EQ(card->Cells().size(), 25U);
        EXPECT_EQ(card->Cells()[0], 13);
        EXPECT_TRUE(card->CardFeatures().extra_daubs(12)) << card->CardId();
        EXPECT_EQ(std::count(card->Daubs().begin(), card->Daubs().end(), true), 0) << card->CardId();
    }
    shoot("MockGameCardsBought.png");

    std::vector<int> highlighted;
    (void)cards[0]->CellUpdated().Add([&](int cell) { highlighted.push_back(cell); });
    f.driver.RunFor(TimeSpan::FromSeconds(2.5));
    EXPECT_TRUE(round->WasNumberCalled(13));
    EXPECT_EQ(highlighted, std::vector<int>{0}) << "auto-daub highlights the called number";
    round->DaubCell(0, 0);
    f.driver.Step();
    EXPECT_TRUE(cards[0]->Daubs().at(0));
    shoot("MockGameBall13.png");

    ASSERT_TRUE(f.driver.RunUntil([&] { return seen.size() == 4; }, 600));
    shoot("MockGameWinner.png");
    f.driver.RunFor(TimeSpan::FromSeconds(31));
    purchase.Dispose();

    const std::vector<std::pair<double, std::string>> expected{
        {0.25, "joined"}, {1.25, "bought"}, {4.25, "ball 13"}, {8.25, "winner PlayerId"}};
    ASSERT_EQ(seen.size(), expected.size()) << ::testing::PrintToString(seen);
    for (std::size_t at = 0; at < expected.size(); ++at) {
        EXPECT_EQ(seen[at].second, expected[at].second);
        if (expected[at].second != "bought") {
            EXPECT_NEAR(seen[at].first, expected[at].first, 0.04) << expected[at].second;
        }
    }
    for (const std::string& line : f.log->Texts()) {
        EXPECT_EQ(line.find("No network"), std::string::npos) << line;
    }
}
}  // namespace
}  // namespace Tovak::Mock
