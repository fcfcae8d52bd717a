// The pull-tab test scene on the program's mock composition: its tester opens the pop-up once over the
// simulation, buys the test batches, schedules the tears of every closed row and logs their outcomes; what it
// schedules ends with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "liveops/views/pulltab/PullTabPartyPopupView.h"
#include "mocks/scenes/collections/MockCollectionsServices.h"
#include "mocks/scenes/pulltab/PullTabPartyScene.h"
#include "mocks/scenes/pulltab/PullTabPartySimulationService.h"
#include "mocks/scenes/pulltab/PullTabPartyTester.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

// Extends the shared fixture with the pull-tab scene and brings it to the point where the pop-up
// is open. Every test starts from there, with the simulation and the tester at hand.
struct PullTabScene : MockSceneFixture {
    PullTabScene() {
        // The scene must be in the registry before it is opened by name.
        AddPullTabPartyScene(registry);
        Open(PullTabPartySceneName);
        // The tester opens the pop-up by itself once the scene runs, and this second gives it the
        // time.
        driver.RunFor(TimeSpan::FromSeconds(1));
        simulation = SceneContainer().Resolve<PullTabPartySimulationService>();
        for (Engine::SceneObject* root : scene->Roots()) {
            tester = tester != nullptr ? tester : root->GetComponentInChildren<PullTabPartyTester>(true);
        }
    }
    // Searches every scene in the world, as the pop-up need not be in the tester's scene. The list
    // is built anew on each call because pop-ups come and go while a test runs.
    std::vector<Views::PullTabPartyPopupView*> PopUps() {
        std::vector<Views::PullTabPartyPopupView*> found;
        for (const Engine::Scene* other : world.Scenes()) {
            for (Engine::SceneObject* root : other->Roots()) {
                for (auto* popUp : root->GetComponentsInChildren<Views::PullTabPartyPopupView>(true)) {
                    found.push_back(popUp);
                }
            }
        }
        return found;
    }
    bool Logged(const std::string& text) {
        const std::vector<std::string> texts = log->Texts();
        // Part of a line is enough, so a text can be checked without its changing end, such as the
        // number after "Tokens remaining: ".
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::shared_ptr<PullTabPartySimulationService> simulation;
    // Points to a component owned by its scene object, so it must not be used once that object is
    // destroyed, as the last test does.
    PullTabPartyTester* tester = nullptr;
};

TEST(PullTabSceneTest, TheTesterOpensThePopUpOnceAndBuysTheTestBatches) {
    PullTabScene f;
    ASSERT_NE(f.simulation, nullptr);
    // The view model and the simulation are one object here, so what the tests read from the
    // simulation is also what the pop-up works on.
    ASSERT_EQ(f.SceneContainer().Resolve<Application::IPullTabPartyViewModel>(), f.simulation);
    EXPECT_NE(std::dynamic_pointer_cast<MockFlyingTokenService>(
                  f.SceneContainer().Resolve<Framework::IFlyingTokenViewModel>()),
              nullptr)
        << "tokens that fly nowhere";
    ASSERT_NE(f.tester, nullptr);
    // Exactly one pop-up must exist before the reference below is taken. On failure the whole log
    // is printed.
    ASSERT_EQ(f.PopUps().size(), 1u) << ::testing::PrintToString(f.log->Texts());
    Views::PullTabPartyPopupView& popUp = *f.PopUps().front();
    EXPECT_FALSE(popUp.IsClosed());
    EXPECT_TRUE(f.Logged("Pull Tab Party: Event config changed"));
    // Asking again while the pop-up is open must not add a second one.
    f.tester->OpenPopup();
    f.driver.RunFor(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(f.PopUps().size(), 1u) << "opened once";

    popUp._closeInfoButton->OnClick().Raise();  // the rules seen
    f.tester->GenerateTestScenario();
    f.driver.RunFor(TimeSpan::FromSeconds(1.5));
    // The three batches cost 175 together, which leaves 825 of 1000 tokens.
    EXPECT_EQ(f.simulation->PullTokensAmount(), 825) << "50 + 75 + 50 tokens";
    EXPECT_EQ(f.simulation->ActiveCards().size(), 9u);
    EXPECT_TRUE(f.Logged("Generated 5 cards. Tokens remaining: "));
    EXPECT_EQ(popUp.Screen(), Views::PullTabPartyPopupView::ScreenState::Reveal);
    f.Shoot("pull-tab-scene.png");

    f.tester->ClosePopup();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    // Either outcome counts as closed: the view may be gone, or still exist and report itself
    // closed.
    EXPECT_TRUE(f.PopUps().empty() || f.PopUps().front()->IsClosed());
}

TEST(PullTabSceneTest, RevealAllSpacesEachCardsClosedRowsAndLogsEachOutcome) {
    PullTabScene f;
    f.tester->ClosePopup();
    // With no cards bought, the request is logged and nothing is scheduled, so the list is empty
    // before the real run below.
    f.tester->SimulateRevealAll();
    EXPECT_TRUE(f.Logged("No active cards to reveal"));
    EXPECT_TRUE(f.tester->ScheduledReveals().empty());
    f.tester->SimulateRevealCard("nowhere");
    EXPECT_TRUE(f.Logged("Card nowhere not found"));

    f.tester->GenerateCards(Api::PullTabCardRarityCommon, 1);
    f.tester->GenerateCards(Api::PullTabCardRarityGold, 1);
    f.driver.RunFor(TimeSpan::FromSeconds(0.5));
    ASSERT_EQ(f.simulation->ActiveCards().size(), 2u);
    // The ids are taken by position, which relies on the common card, bought first, coming first
    // in the collection.
    const std::string common = f.simulation->ActiveCards().begin()->first;
    const std::string gold = (f.simulation->ActiveCards().begin() + 1)->first;
    // Two of the gold card's five rows are torn by hand, so the schedule below has to skip them
    // and begin at row 3.
    for (int row : {1, 2}) {
        f.tester->RevealRow(gold, row);
    }
    // Lets the tears made by hand finish, so that these rows count as open when the rest is
    // scheduled.
    f.driver.RunFor(TimeSpan::FromSeconds(2));
    f.tester->ClearAllCards();
    EXPECT_TRUE(f.Logged("Clearing all active cards..."));
    struct Expected {
        double seconds;
        std::string card;
        int row;
    };
    // Rows of a card are half a second apart, and each further card begins half a second later.
    // The gold card, at place 1, has its first closed row at 0.5, the next at 1.0 and the last at
    // 1.5. The list is ordered by card and not by time.
    const Expected expected[] = {{0, common, 1}, {0.5, common, 2}, {1.0, common, 3},
                                 {0.5, gold, 3}, {1.0, gold, 4},   {1.5, gold, 5}};
    const auto& scheduled = f.tester->ScheduledReveals();
    ASSERT_EQ(scheduled.size(), std::size(expected));
    for (std::size_t at = 0; at < scheduled.size(); ++at) {
        EXPECT_DOUBLE_EQ(scheduled[at].seconds, expected[at].seconds) << at;
        EXPECT_EQ(scheduled[at].cardId, expected[at].card) << at;
        EXPECT_EQ(scheduled[at].rowIndex, expected[at].row) << at;
    }
    // The last tear is due at 1.5 seconds, so four leave ample time for the results to come in.
    f.driver.RunFor(TimeSpan::FromSeconds(4));
    EXPECT_TRUE(f.simulation->ActiveCards().empty()) << "every row torn";
    // Each row gives one point: three from the common card and five from the gold one, including
    // the two torn by hand.
    EXPECT_EQ(f.simulation->Points(), 8);
    EXPECT_TRUE(f.Logged("Card " + common + " Row 3: "));
    EXPECT_FALSE(f.Logged("Failed to reveal")) << ::testing::PrintToString(f.log->Texts());
}

TEST(PullTabSceneTest, TheScheduledTearsEndWithTheTester) {
    PullTabScene f;
    f.tester->GenerateCards(Api::PullTabCardRarityRare, 1);
    f.driver.RunFor(TimeSpan::FromSeconds(0.5));
    f.tester->SimulateRevealAll();
    // Stops between the second tear at 0.5 seconds and the third at 1.0.
    f.driver.RunFor(TimeSpan::FromSeconds(0.7));
    EXPECT_EQ(f.simulation->Points(), 2) << "the rows due at 0 and 0.5 s";
    f.tester->Object().Destroy();
    // Runs well past the time of the remaining tears. An unchanged score shows that destroying the
    // tester's object dropped them.
    f.driver.RunFor(TimeSpan::FromSeconds(3));
    EXPECT_EQ(f.simulation->Points(), 2) << "nothing torn after the tester has gone";
}

}  // namespace
}  // namespace Tovak::Mock
