/*
 * Builds the round scene with RoundScreenComposition, in its normal and its speed layout, and
 * checks what stands in it: objects by path, draw orders by number and places by world-space
 * boxes. Each pass of a loop makes its own scene fixture, so the two layouts share no state. The
 * layout tests start from the scene root, find a part by its path and compare its box or order
 * with that of its neighbours. The last test goes further: it installs the pop-up service into a
 * container and follows one call through to the store that answers it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/contracts/IPowerUpsStore.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakePowerUpsStore.h"
#include "bingo/testing/FakeBingoApiService.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/background/BackgroundBallsTemplate.h"
#include "bingo/views/popups/BingoPopUpService.h"
#include "bingo/views/purchase/BuyCardsContainer.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/assets/AddressableViews.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "platform/di/Context.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {
namespace {

namespace Composition = RoundScreenComposition;

// Whether two boxes overlap as the screen shows them (their x and y spans).
bool SpansOverlap(const Engine::Bounds& a, const Engine::Bounds& b) {
    // The comparisons are strict, so boxes that share only an edge do not overlap: x spans 0 to 2
    // and 2 to 4 fail on 2 < 2. Depth is left out, because a sprite behind another still covers
    // the same part of the picture.
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

// Runs the same checks over both builders. ASSERT is used where later lines dereference or index
// the value; EXPECT is used elsewhere, so one run reports as many differences as it can.
TEST(RoundScreenCompositionTests, BuildsTheWholeScreenAndFindsTheObjectsItsInstallerNeeds) {
    struct Case {
        void (*build)(Engine::Scene&);
        std::size_t cards;
        int cardSize;
    };
    // The normal layout has four cards of 5 x 5 cells, the speed layout eight cards of 3 x 3.
    for (const Case& c : {Case{&Composition::Build, 4, 5}, Case{&Composition::BuildSpeedBingo, 8, 3}}) {
        Engine::Testing::SceneFixture f;
        c.build(f.scene);
        Engine::SceneObject* screen = f.scene.FindRoot("Game_Bingo")->Find("Screen_Bingo");
        ASSERT_NE(screen, nullptr);
        for (const char* path :
             {"GRP_Background", "GRP_Info/GRP_BallCalls", "GRP_Info/GRP_GameInfo", "GRP_Boosters/GRP_Rules",
              "GRP_CardsPanel/GRP_RoundLoading", "GRP_Boosters/GRP_LuckyDaub", "GRP_Boosters/GRP_AutoDaub",
              "GRP_Boosters/GRP_BuddyRow/GRP_BuddyState", "GRP_Boosters/GRP_BuddyRow/GRP_BuddyCards",
              "GRP_Boosters/GRP_BuddyRow/GRP_BuddySwitch"}) {
            // A missing group does not stop the loop, and the path in the message tells which one
            // it was.
            EXPECT_NE(screen->Find(path), nullptr) << path;
        }
        EXPECT_NE(screen->Find("GRP_BuyCards")->GetComponent<BuyCardsContainer>(), nullptr);
        EXPECT_GT(Engine::SortingGroup::Of(*screen->Find("GRP_BuyCards"))->SortingOrder(), 40);
        EXPECT_NE(f.scene.FindRoot("Canvas_Bingo")->Find("GRP_CollectionTutorial"), nullptr);

        CardsView* cards = Composition::FindCardsView(f.scene);
        ASSERT_NE(cards, nullptr);
        ASSERT_EQ(cards->_cardViews.size(), c.cards);
        // Cells are numbered from zero, so the last is 5 * 5 - 1 = 24 or 3 * 3 - 1 = 8. Asking for
        // that one and the next brackets the card's size: cell 24 exists and cell 25 gives null,
        // which also fixes Cell's answer for an index just past the end.
        const int last = c.cardSize * c.cardSize - 1;
        EXPECT_NE(cards->_cardViews[0]->Cell(last), nullptr);
        EXPECT_EQ(cards->_cardViews[0]->Cell(last + 1), nullptr);
        Engine::Camera* camera = Composition::FindRoundCamera(f.scene);
        ASSERT_NE(camera, nullptr);
        // The winners lie on the round camera's plane under the cards, in the cards' room.
        ASSERT_NE(Composition::FindWinnerView(f.scene), nullptr);
        const auto* winners = f.scene.FindRoot("Canvas_Winners")->GetComponent<Engine::Canvas>();
        // The camera must be the very one that FindRoundCamera returns, since a canvas tied to
        // another camera would not share the cards' picture and its sorting order could not place
        // it under them.
        EXPECT_EQ(winners->RenderMode(), Engine::CanvasRenderMode::ScreenSpaceCamera);
        EXPECT_EQ(winners->WorldCamera(), camera);
        EXPECT_LT(winners->SortingOrder(), 0);

        // ObjectsOf collects the references that the views' installer takes. The checks on the
        // cards view and the booster tokens compare addresses, so a second object with the same
        // name would not pass.
        const BingoViewsObjects objects = Composition::ObjectsOf(f.scene);
        ASSERT_NE(objects.bingoPopUpService.Get(), nullptr);
        EXPECT_NE(objects.bingoPopUpService->GetComponent<BingoPopUpService>(), nullptr);
        EXPECT_EQ(objects.cardsView.Get(), &cards->Object());
        EXPECT_EQ(objects.boosterTokensAnchor.Get(), screen->Find("GRP_Boosters/GRP_BoosterTokens"));
        EXPECT_NE(objects.luckyDaubTokensAnchor.Get(), nullptr);
        EXPECT_NE(objects.luckyDaubFxsAnchor.Get(), nullptr);
        // Nothing has been opened yet in a scene that was only built, and the search by name must
        // answer null.
        EXPECT_EQ(Composition::FindOpenPopUp(f.scene, "WinnerPopUp"), nullptr);
    }
    // In a scene where no builder ran, the finders must give empty references and null, not fail
    // on the missing roots.
    Engine::Testing::SceneFixture empty;
    const BingoViewsObjects none = Composition::ObjectsOf(empty.scene);
    EXPECT_EQ(none.bingoPopUpService.Get(), nullptr);
    EXPECT_EQ(none.cardsView.Get(), nullptr);
    EXPECT_EQ(Composition::FindWinnerView(empty.scene), nullptr);
}

// In both layouts the rules buttons lie inside the screen, clear of every card and of the boosters panel.
// The drifting balls draw behind everything of the round screen but its backdrop band: every other sprite
// and world text (by its outermost sorting group's order, as the renderer sorts it) and every canvas the
// round camera draws come after them, and the pop-ups' canvases are overlays, drawn over the camera's picture.
TEST(RoundScreenCompositionTests, TheDriftingBallsDrawBehindTheRoundScreenAndItsPopUps) {
    // Every drawn part is reduced to one number, its effective order, and compared with BallOrder.
    // Balls must equal it, the backdrop band must lie below it and the rest above it; a tie with
    // the balls is a failure too, as it would leave the order between them open.
    for (void (*build)(Engine::Scene&) : {&Composition::Build, &Composition::BuildSpeedBingo}) {
        Engine::Testing::SceneFixture f;
        build(f.scene);
        Engine::SceneObject& screen = *f.scene.FindRoot("Game_Bingo")->Find("Screen_Bingo");
        const Engine::SceneObject& balls = *screen.Find("GRP_Background");
        // Climbs from the object to the top of its parents, and counts the root itself as being
        // under the root.
        auto under = [](const Engine::SceneObject& object, const Engine::SceneObject& root) {
            for (const Engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
                if (at == &root) {
                    return true;
                }
            }
            return false;
        };
        // Starts with the renderer's own order and lets each enabled sorting group on the way up
        // replace it, so the outermost group has the last word. A sprite of order 7 in a group of
        // order 3 inside a group of order 50 is drawn at 50. Disabled groups are passed over.
        auto drawnOrder = [](const Engine::SceneObject& object, int own) {
            int order = own;
            for (const Engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
                if (const auto* group = at->GetComponent<Engine::SortingGroup>(); group != nullptr && group->Enabled()) {
                    order = group->SortingOrder();
                }
            }
            return order;
        };
        // Counts what the first branch of the check saw. Without the count, a background with no
        // balls in it would pass, because nothing would be compared.
        int drawnBalls = 0;
        auto check = [&](const Engine::SceneObject& object, int own, const std::string& layer) {
            // Orders are compared as plain numbers, which only tells what is in front while both
            // sides are on the same sorting layer.
            EXPECT_EQ(layer, "Default") << object.Name();
            const int order = drawnOrder(object, own);
            // This branch comes before the one for the band, so whatever lies under GRP_Background
            // is held to BallOrder whatever its name. A band moved into that group would therefore
            // fail here.
            if (under(object, balls)) {
                EXPECT_EQ(order, BackgroundBallsTemplate::BallOrder) << object.Name();
                ++drawnBalls;
            } else if (object.Name() == "IMG_Band") {
                EXPECT_LT(order, BackgroundBallsTemplate::BallOrder);
            } else {
                EXPECT_GT(order, BackgroundBallsTemplate::BallOrder) << object.Name();
            }
        };
        // Passing true takes in inactive children as well, so parts that are hidden at the start
        // are held to the same order as those already showing.
        for (const Engine::SpriteRenderer* sprite : screen.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            check(sprite->Object(), sprite->SortingOrder(), sprite->SortingLayerName());
        }
        for (const Engine::WorldText* text : screen.GetComponentsInChildren<Engine::WorldText>(true)) {
            check(text->Object(), text->SortingOrder(), text->SortingLayerName());
        }
        // Sprites and world texts both add to the count, so each ball has to be drawn by exactly
        // one of them. A number text added to a ball would raise the count and fail here.
        EXPECT_EQ(drawnBalls, BackgroundBallsTemplate::BallCount);

        Engine::Camera* camera = Composition::FindRoundCamera(f.scene);
        int cameraCanvases = 0;
        // Canvases are looked for on the scene's roots, not below them; a canvas nested deeper is
        // not compared.
        for (Engine::SceneObject* root : f.scene.Roots()) {
            const Engine::Canvas* canvas = root->GetComponent<Engine::Canvas>();
            if (canvas == nullptr) {
                continue;
            }
            // A canvas drawn by the round camera shares its picture with the balls and so needs a
            // higher order. One that the camera does not draw is skipped, as its order says
            // nothing about the balls.
            if (canvas->RenderingCamera() == camera) {
                EXPECT_GT(canvas->SortingOrder(), BackgroundBallsTemplate::BallOrder) << root->Name();
                ++cameraCanvases;
            }
        }
        // A lower limit, so more camera canvases may be added, while a loop that matched none
        // cannot pass unnoticed.
        EXPECT_GE(cameraCanvases, 2) << "the winners and the event bars";
        const Engine::Canvas& popUps = *f.scene.FindRoot("Canvas_BingoPopUps")->GetComponent<Engine::Canvas>();
        EXPECT_EQ(popUps.RenderingCamera(), nullptr) << "an overlay, over every camera";
    }
}

// Compares world boxes of sprites: each rules button against the screen's left edge and foot, the
// boosters' tray and the rim of each card, in both layouts.
TEST(RoundScreenCompositionTests, TheRulesButtonsLieInTheScreenClearOfTheCardsAndTheBoosters) {
    for (void (*build)(Engine::Scene&) : {&Composition::Build, &Composition::BuildSpeedBingo}) {
        Engine::Testing::SceneFixture f;
        build(f.scene);
        Engine::SceneObject* screen = f.scene.FindRoot("Game_Bingo")->Find("Screen_Bingo");
        // Reports a missing object by its path and carries on with a default box instead of
        // dereferencing null. An ASSERT would not compile here, because it returns no value and
        // this lambda must return a box.
        const auto bounds = [&](const char* path) {
            Engine::SceneObject* object = screen->Find(path);
            EXPECT_NE(object, nullptr) << path;
            return object != nullptr ? object->GetComponent<Engine::SpriteRenderer>()->WorldBounds()
                                     : Engine::Bounds();
        };
        for (const char* button :
             {"GRP_Boosters/GRP_Rules/BTN_BingoShapes", "GRP_Boosters/GRP_Rules/BTN_SpeedBingo"}) {
            const Engine::Bounds rules = bounds(button);
            // The screen is 1080 x 1920 layout units at 100 to a world unit with its middle at
            // zero, so its left edge is at -1080 / 2 / 100 = -5.4 and its foot at -1920 / 2 / 100
            // = -9.6.
            EXPECT_GE(rules.Min().x, -5.4f) << button;
            EXPECT_GE(rules.Min().y, -9.6f) << button;
            EXPECT_FALSE(SpansOverlap(rules, bounds("GRP_Boosters/BoosterMeter/GRP_Content/IMG_Tray")))
                << button;
            // The cards are taken from the built view, so the loop covers four cards in one layout
            // and eight in the other with no list to keep up to date.
            for (const Engine::Ref<CardView>& card : Composition::FindCardsView(f.scene)->_cardViews) {
                const Engine::Bounds rim =
                    card->Object().Find("IMG_Rim")->GetComponent<Engine::SpriteRenderer>()->WorldBounds();
                EXPECT_FALSE(SpansOverlap(rules, rim)) << button << " over " << card->Object().Name();
            }
        }
    }
}

// The running collection events' bars load from the live-ops views into the strip under the boosters panel,
// drawn by the round camera under the card purchase panel: inside the screen and clear of every card, its
// BINGO button and every part of the boosters panel (its tray, the rules buttons, the auto-daub badge) in
// both layouts.
TEST(RoundScreenCompositionTests, TheCollectionEventBarsLoadUnderTheBoostersClearOfWhatThePlayerUses) {
    // First checks how the strip is loaded and drawn, then works out its box from the layout and
    // compares that with every sprite the player needs to reach.
    for (void (*build)(Engine::Scene&) : {&Composition::Build, &Composition::BuildSpeedBingo}) {
        Engine::Testing::SceneFixture f;
        build(f.scene);
        Engine::SceneObject* canvas = f.scene.FindRoot("Canvas_CollectionEventBars");
        ASSERT_NE(canvas, nullptr);
        Engine::SceneObject* bars = canvas->Find("GRP_CollectionEventBars");
        ASSERT_NE(bars, nullptr);
        // The object in the scene carries only the address of its view. The bars themselves are
        // not loaded here, which is why their box is taken from the RectTransform further down and
        // not from sprites.
        EXPECT_EQ(bars->GetComponent<Framework::AddressableObjectView>()->_assetReference.Address(),
                  Application::EventIconAddresses::CollectionEventBars);
        const auto& drawn = *canvas->GetComponent<Engine::Canvas>();
        EXPECT_EQ(drawn.RenderMode(), Engine::CanvasRenderMode::ScreenSpaceCamera);
        EXPECT_EQ(drawn.WorldCamera(), Composition::FindRoundCamera(f.scene));
        Engine::SceneObject* screen = f.scene.FindRoot("Game_Bingo")->Find("Screen_Bingo");
        Engine::SceneObject* purchase = screen->Find("GRP_BuyCards");
        ASSERT_NE(purchase, nullptr);
        // The canvas and the purchase panel's sorting group are drawn by the same camera, so their
        // two orders can be compared directly.
        EXPECT_LT(drawn.SortingOrder(), purchase->GetComponent<Engine::SortingGroup>()->SortingOrder())
            << "the purchase panel covers the bars and takes their taps while it is shown";

        // The bars' box in the round camera's units (100 layout units to one, 9.6 below the middle for the
        // screen's foot).
        const auto& rect = bars->TransformAs<Engine::RectTransform>();
        // The drawn width is the layout width times the object's own scale, brought to world
        // units: 1800 wide at a scale of 0.5 would give 1800 * 0.5 / 100 = 9.0, from -4.5 to 4.5.
        const float width = rect.SizeDelta().x * rect.LocalScale().x / 100;
        // An anchored height of 0 puts the strip's lower edge on the screen's foot, and 120 would
        // put it at -9.6 + 1.2 = -8.4. The box is centred on x and grows upwards from there, which
        // fits a rect anchored and pivoted at the bottom middle; with another pivot this sum has
        // to change.
        const float bottom = -9.6f + rect.AnchoredPosition().y / 100;
        const Engine::Bounds box = Engine::Bounds::MinMax(
            {-width / 2, bottom, 0}, {width / 2, bottom + rect.SizeDelta().y * rect.LocalScale().y / 100, 0});
        EXPECT_GE(box.Min().x, -5.4f);
        EXPECT_LE(box.Max().x, 5.4f);
        EXPECT_GE(box.Min().y, -9.6f);
        EXPECT_GE(width, 9.0f) << "two bars at about half size";

        // Each box is kept with a name, so a failure tells which part the strip runs into.
        std::vector<std::pair<std::string, Engine::Bounds>> used;
        for (const Engine::Ref<CardView>& card : Composition::FindCardsView(f.scene)->_cardViews) {
            for (const char* part : {"IMG_Rim", "BTN_Bingo"}) {
                Engine::SceneObject* object = card->Object().Find(part);
                ASSERT_NE(object, nullptr) << part;
                // Takes the sprites on the part and below it, as a child of the BINGO button may
                // reach further than the button's own sprite.
                for (Engine::SpriteRenderer* sprite :
                     object->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
                    used.emplace_back(card->Object().Name() + "/" + sprite->Object().Name(),
                                      sprite->WorldBounds());
                }
            }
        }
        // Takes the whole boosters group, hidden sprites included, so a badge that appears later
        // in the round already has its room checked.
        for (Engine::SpriteRenderer* sprite :
             screen->Find("GRP_Boosters")->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            used.emplace_back(sprite->Object().Name(), sprite->WorldBounds());
        }
        for (const auto& [name, bounds] : used) {
            EXPECT_FALSE(SpansOverlap(box, bounds)) << "the bars over " << name;
        }
    }
}

// The scene's pop-ups open the store's power-ups page, unless the context binds a power-ups store itself.
TEST(RoundScreenCompositionTests, ThePopUpsOpenTheStoresPowerUpsPageUnlessOneIsBound) {
    // The first pass leaves IPowerUpsStore to the installer, the second binds one beforehand. The
    // same call is then made in both, and the two fakes show which of them received it.
    for (const bool bound : {false, true}) {
        Engine::Testing::SceneFixture f;
        Composition::Build(f.scene);
        auto context = Di::Context::CreateRoot("Bingo");
        Di::Container& c = context->Container();
        auto store = std::make_shared<Application::FakeStoreViewModel>();
        auto own = std::make_shared<FakePowerUpsStore>();
        // The binding holds the same object as the local pointer, so the test can read the store's
        // openings after the container has used it. The cast gives the pointer the interface type
        // it is bound under.
        c.Bind<Application::IStoreViewModel>().FromInstance(
            std::static_pointer_cast<Application::IStoreViewModel>(store));
        // This binding has to stand before the installer is run below, the order in which a
        // context's own store is expected to win over the installer's.
        if (bound) {
            c.Bind<IPowerUpsStore>().FromInstance(std::static_pointer_cast<IPowerUpsStore>(own));
        }
        c.Bind<IBingoViewModel>().To<FakeBingoViewModel>().AsSingle();
        c.Bind<Framework::IKeyValueStorage>().To<Framework::FakeKeyValueStorage>().AsSingle();
        c.Bind<Framework::IInventoryViewModel>().To<Framework::FakeInventoryViewModel>().AsSingle();
        c.Bind<Framework::IAudioService>().To<Framework::FakeAudioService>().AsSingle();
        c.Bind<Net::IBingoApiService>().To<Testing::FakeBingoApiService>().AsSingle();
        c.Bind<Framework::IGenericPopUpViewModel>().To<Framework::FakeGenericPopUpViewModel>().AsSingle();
        // The pop-up service of the built screen alone: the pools' views need the round's view models.
        BingoViewsInstaller installer(
            BingoViewsObjects{Composition::ObjectsOf(f.scene).bingoPopUpService, {}});
        c.Install(installer);
        context->Start();

        // Asks for the interface, not for either fake, so the path from the binding to the store
        // is what is tested.
        c.Resolve<IPowerUpsStore>()->OpenPowerUpsStore();
        if (bound) {
            EXPECT_EQ(own->openings, 1);
            EXPECT_TRUE(store->openings.empty());
        } else {
            // The size is asserted first, because the next line reads element 0.
            ASSERT_EQ(store->openings.size(), 1u);
            EXPECT_EQ(store->openings[0], std::make_pair(Framework::StoreType::PowerUps, false));
        }
        // Disposed inside the loop, while the scene with the pop-up service is still alive; the
        // fixture goes away only at the end of the pass.
        context->Dispose();
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
