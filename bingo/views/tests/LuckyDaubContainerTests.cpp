/*
 * Checks how the container brings the lucky-daub offer into the scene: it raises a loading mark on
 * the player, loads the offer's template, places the copy under itself and lowers the mark again.
 * The fixture prepares catalogue, asset system and context, and StartContainer then builds,
 * injects and steps one container. Tests read the outcome from the player's recorded calls, the
 * captured console and the scene. Failed loads, a container destroyed too early and an offer
 * already in the scene take the same route with a different start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "bingo/views/luckydaub/LuckyDaubContainer.h"
#include "bingo/views/luckydaub/LuckyDaubTemplates.h"
#include "bingo/views/tests/BoostersFixture.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/testing/Near.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::BingoClient {
namespace {

using Engine::Testing::Near;

// Shared by the catalogue entry and by the tests that wait for it, so a change here moves both
// together.
constexpr int LoadFrames = 3;

// The container over the boosters panel, its offer's template in the catalogue (loaded over three frames),
// injected from the panel's context with the lucky-daub service and the player faked.
struct LuckyDaubContainerTests : ::testing::Test, Testing::BoostersFixture {
    // Declared before assets, which is constructed from it.
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{f.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    // The container is bound to this service, while the offer it loads is seen to follow the
    // base's lucky. Tests must therefore raise the routine flag on the right one: service moves
    // the anchors, lucky changes the offer's layout.
    std::shared_ptr<FakeLuckyDaubService> service = std::make_shared<FakeLuckyDaubService>();
    std::shared_ptr<Application::FakePlayerViewModel> player =
        std::make_shared<Application::FakePlayerViewModel>();
    std::unique_ptr<Di::Context> containerContext;
    Framework::LogCapture console;
    // The container made last. It is not owned here and is replaced by the next StartContainer;
    // after destroying it a test must not go through this pointer.
    LuckyDaubContainer* container = nullptr;

    LuckyDaubContainerTests() {
        analytics.WithLogOnConsole();
        catalog
            ->Add<Engine::SceneTemplate>(LuckyDaubTemplates::OfferView,
                                         [] { return BuildLuckyDaubViewTemplate(); })
            .Frames(LoadFrames);
        assets.AddCatalog(catalog);
        StartPanel(2);
        // The child hangs under the boosters panel's context and is started once both of its
        // bindings are in.
        containerContext = boostersContext->CreateChild("LuckyDaubContainer");
        Di::Container& bindings = containerContext->Container();
        bindings.Bind<ILuckyDaubService>().FromInstance(std::static_pointer_cast<ILuckyDaubService>(service));
        bindings.Bind<Application::IPlayerViewModel>().FromInstance(
            std::static_pointer_cast<Application::IPlayerViewModel>(player));
        containerContext->Start();
    }

    // Built on the boosters panel and injected; prepare runs before the injection.
    LuckyDaubContainer& StartContainer(const std::function<void(LuckyDaubContainer&)>& prepare = {}) {
        Engine::SceneObject& object = WorldShapes::AddChild(*screen.boosters, "LuckyDaub", {0, -0.25f});
        container = &BuildLuckyDaubContainer(object, *panel->CardsGroup());
        // A changed asset reference or a placed offer has to be set by now: the loading mark is
        // already up when StartContainer returns, so a later change would miss the load.
        if (prepare) {
            prepare(*container);
        }
        containerContext->Container().InjectSceneObject(object);
        f.driver.Step();
        return *container;
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            f.driver.Step();
        }
    }
    static Engine::Vector3 Position(const Engine::SceneObject* anchor) {
        return anchor->Transform().Position();
    }
    Engine::Vector3 Cards() const { return panel->CardsGroup()->Position(); }
};

// Compared with the whole call list, so a second raise or a second lowering fails as well as a
// missing one.
const std::vector<std::string> MarkUpAndDown = {"SetLoadingAdditionalContent(true)",
                                                "SetLoadingAdditionalContent(false)"};

TEST_F(LuckyDaubContainerTests, LoadsTheOfferUnderItselfWithTheLoadingMarkUpMeanwhile) {
    StartContainer();
    EXPECT_EQ(player->calls, std::vector<std::string>{"SetLoadingAdditionalContent(true)"});
    EXPECT_EQ(container->AssetView(), nullptr);
    EXPECT_TRUE(container->IsLoading());

    // StartContainer has stepped one frame already, so four have run by the end of this, enough
    // for a load of three.
    Frames(LoadFrames);
    LuckyDaubView* offer = container->AssetView();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Object().Parent(), &container->Object());
    EXPECT_EQ(player->calls, MarkUpAndDown);

    // The copy was injected: it follows the round's offer.
    lucky->isLuckyDaubRoutineInProgress.SetValue(true);
    f.driver.Step();
    EXPECT_EQ(offer->LayoutState(), LuckyDaubView::Offer);
    lucky->timerUpdated.Raise(7);
    EXPECT_EQ(offer->_timerText->Text(), "7 seconds remaining");

    // Going, the container takes its offer with it.
    const Engine::Ref<LuckyDaubView> kept(offer);
    // The reference taken above turns false once its offer is gone, so it can be tested without
    // touching a destroyed object.
    Engine::Destroy(*container);
    f.driver.Step();
    EXPECT_FALSE(kept);
    // The mark came down when the load ended, and destroying the container afterwards must not
    // lower it again.
    EXPECT_EQ(player->calls, MarkUpAndDown);
}

TEST_F(LuckyDaubContainerTests, TheAnchorsFollowTheCardsOnlyWhileTheOfferRuns) {
    StartContainer();
    Engine::SceneObject* rockets = container->FlyingTokensAnchor();
    Engine::SceneObject* bursts = container->LandingFxsAnchor();
    ASSERT_NE(rockets, nullptr);
    ASSERT_NE(bursts, nullptr);
    const Engine::Vector3 idle = Position(rockets);
    panel->CardsGroup()->SetPosition({1, 2, 0});
    f.driver.Step();
    EXPECT_TRUE(Near(Position(rockets), idle)) << "no offer: the anchors stay";

    service->isLuckyDaubRoutineInProgress.SetValue(true);
    // The first position is where the cards already stand, so the anchors must catch up though
    // nothing moves; the second shows that they follow a later move.
    for (const Engine::Vector3 cards : {Engine::Vector3{1, 2, 0}, Engine::Vector3{-3.5f, 0.75f, 0}}) {
        panel->CardsGroup()->SetPosition(cards);
        f.driver.Step();
        EXPECT_TRUE(Near(Position(rockets), Cards()));
        EXPECT_TRUE(Near(Position(bursts), Cards()));
    }

    // The anchors' place is read right after the flag drops, whatever it is, and must then outlast
    // a move of the cards and a frame.
    service->isLuckyDaubRoutineInProgress.SetValue(false);
    const Engine::Vector3 freed = Position(rockets);
    panel->CardsGroup()->SetPosition({4, -1, 0});
    f.driver.Step();
    EXPECT_TRUE(Near(Position(rockets), freed)) << "freed when the offer ends";
    EXPECT_TRUE(Near(Position(bursts), freed));
}

TEST_F(LuckyDaubContainerTests, AFailedLoadIsLoggedAndLowersTheLoadingMark) {
    // Fails after two frames, within the LoadFrames waited for below.
    catalog->AddFailure("Bingo/Broken", "The bundle is damaged").Frames(2);
    catalog->Add<Engine::SceneTemplate>(
        "Bingo/Empty", [] { return Engine::SceneTemplate::Build("Empty", [](Engine::SceneObject&) {}); });
    struct Case {
        const char* address;
        const char* logged;
    };
    for (const Case& row :
         {Case{"Bingo/Broken", "[LuckyDaubContainer] The offer's view could not be loaded"},
          Case{"Bingo/Unknown", "[LuckyDaubContainer] The offer's view could not be loaded"},
          Case{"Bingo/Empty", "[LuckyDaubContainer] The offer's view could not be made"}}) {
        // Earlier rows' containers stay in the scene with their loads finished, so clearing both
        // records leaves just this row's calls and error. The three rows are a load that fails, an
        // address the catalogue does not know, and a template that loads but holds no offer view,
        // which gets its own message.
        player->calls.clear();
        console.Clear();
        StartContainer([&row](LuckyDaubContainer& made) {
            made._assetReference = Engine::AssetReference<Engine::SceneTemplate>(row.address);
        });
        Frames(LoadFrames);
        EXPECT_EQ(player->calls, MarkUpAndDown) << row.address;
        EXPECT_FALSE(container->IsLoading()) << row.address;
        EXPECT_EQ(container->AssetView(), nullptr) << row.address;
        EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, row.logged)) << row.address;
    }

    // Gone before its load ends: the mark is lowered with it and nothing is made.
    player->calls.clear();
    StartContainer();
    // Taken before the container is destroyed: the component goes, its scene object stays and its
    // children can still be counted.
    Engine::SceneObject& object = container->Object();
    Engine::Destroy(*container);
    // Runs past the moment the load would have ended, so an offer made too late would show up as a
    // third child.
    Frames(LoadFrames);
    EXPECT_EQ(player->calls, MarkUpAndDown);
    EXPECT_EQ(object.Children().size(), 2u) << "the two anchors, no offer";
}

TEST_F(LuckyDaubContainerTests, AnOfferPlacedInTheSceneIsKeptAndNothingLoads) {
    Engine::SceneObject& placed = WorldShapes::AddChild(*screen.boosters, "PlacedOffer", {0, 0});
    LuckyDaubView& offer = BuildLuckyDaubView(placed);
    // The placed offer is injected from the panel's context and not by the container, which merely
    // finds it set.
    boostersContext->Container().InjectSceneObject(placed);
    StartContainer([&offer](LuckyDaubContainer& made) { made._assetView = &offer; });
    Frames(LoadFrames);
    // No load, so the mark is not even raised.
    EXPECT_TRUE(player->calls.empty());
    EXPECT_EQ(container->AssetView(), &offer);
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Warning,
                                 "View PlacedOffer is already instantiated, probably test scenario."));
}

}  // namespace
}  // namespace Tovak::BingoClient
