#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "slots/contracts/ISlotReelService.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/room/tests/SlotReelsFixture.h"
#include "slots/room/views/SlotReelTemplates.h"
#include "slots/room/views/SlotReelView.h"
#include "slots/room/views/SlotReelViewTester.h"
#include "slots/room/views/SlotSymbolPetAnimation.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient {
namespace {

using namespace Testing;
namespace Templates = SlotReelTemplates;

TEST(SlotReelViewTest, OpensAndLandsWithTheStopInTheTopVisibleRowAfterTheDistanceOfTheWindow) {
    ReelFixture f(20);
    SlotReelView& reel = f.AddReel(Counting(20), 0);
    f.Step();
    // The starting cell, 0, shows in the top visible row, as a landing's stop does; the hidden slot above
    // holds the strip's last entry.
    EXPECT_EQ(ReelFixture::Shown(reel), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reel.Buffer()[static_cast<std::size_t>(reel.Position())].Index, 19);

    const Engine::AnimationCurve linear = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool done = false;
    f.subscriptions.push_back(
        reel.LandToTarget(7, nullptr, &linear, 1, 1, 0, std::nullopt).Subscribe([&](Rx::Unit) {
            done = true;
        }));
    EXPECT_TRUE(reel.IsSpinning());
    // Half way the reel has come down two and a half of its five slots: entry 9 in slot 0, half a slot down.
    for (int frame = 0; frame < 32; ++frame) {
        f.Step();
    }
    EXPECT_EQ(reel.Buffer()[static_cast<std::size_t>(reel.Position())].Index, 9);
    EXPECT_NEAR(reel.Shift(), 0.5f, 1e-4);
    EXPECT_FALSE(done);
    for (int frame = 0; frame < 33 && !done; ++frame) {
        f.Step();
    }
    ASSERT_TRUE(done);
    EXPECT_FALSE(reel.IsSpinning());
    EXPECT_EQ(reel.Buffer()[static_cast<std::size_t>(reel.Position())].Index, 6);
    EXPECT_EQ(reel.Shift(), 0);
    EXPECT_EQ(reel.Speed(), 0);
    EXPECT_EQ(ReelFixture::Shown(reel), (std::vector<int>{7, 8, 9}));
    // The transition is gone: the buffer is one lap of the strip.
    EXPECT_EQ(reel.Buffer().size(), 20u);

    // Spinning first, then landing, ends the same way.
    ASSERT_TRUE(f.RunUntilDone(reel.Spin(12, 0.25f, std::nullopt)));
    f.Step();
    ASSERT_TRUE(f.RunUntilDone(reel.LandToTarget(13, nullptr, &linear, 0.5f, 1, 0, std::nullopt)));
    EXPECT_EQ(ReelFixture::Shown(reel), (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(reel.Shift(), 0);
}

TEST(SlotReelViewTest, DrawsATallSymbolOnceFromItsTopCell) {
    // Symbol 5 is two cells tall: entries 5 and 6 of the strip are its cells.
    const ISlotReelView::Strip strip =
        StripOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {7, 0}, {8, 0}, {9, 0}});
    struct Case {
        const char* name;
        // The starting cell, shown in the top visible row (slot 1).
        int start;
        // The slot the view is drawn from and what the visible rows answer.
        int drawnFrom;
        std::vector<int> shown;
        int live;
    };
    for (const Case& c : {Case{"second cell in slot 0", 7, -1, {7, 8, 9}, 5},
                          Case{"cells in slots 0 and 1", 6, 0, {5, 7, 8}, 4},
                          Case{"cells in slots 1 and 2", 5, 1, {5, 5, 7}, 4}}) {
        SCOPED_TRACE(c.name);
        ReelFixture f(10, {5});
        f.service.initialPosition = c.start;
        SlotReelView& reel = f.AddReel(strip, 0);
        f.Step();
        EXPECT_EQ(f.service.pools[5]->MadeCount() - f.service.pools[5]->IdleCount(), 1);
        EXPECT_EQ(f.service.Live(), c.live);
        EXPECT_EQ(ReelFixture::Shown(reel), c.shown);
        // The tall view stands at its top cell's slot.
        const auto* tall = dynamic_cast<const SymbolView*>(
            c.drawnFrom >= 1 ? reel.GetSymbolForVisiblePosition(c.drawnFrom - 1).get() : nullptr);
        if (tall != nullptr) {
            EXPECT_NEAR(tall->GetWorldPosition().y, -Templates::CellHeight * static_cast<float>(c.drawnFrom),
                        1e-4);
        }
        if (c.drawnFrom == 0) {
            EXPECT_EQ(reel.GetSymbolForVisiblePosition(0)->Index(), 5);
        }
        if (c.drawnFrom == -1) {
            // Its view lies above the window, out of every visible row.
            int tallLive = 0;
            for (Engine::SceneObject* object : f.poolRoot.Children()) {
                if (object->ActiveSelf() && object->Name() == "S5") {
                    ++tallLive;
                    EXPECT_NEAR(object->Transform().Position().y, Templates::CellHeight, 1e-4);
                }
            }
            EXPECT_EQ(tallLive, 1);
        }
    }
}

TEST(SlotReelViewTest, AnOvershootingCurvePassesTheTargetAndEndsOnIt) {
    ReelFixture f(20);
    SlotReelView& reel = f.AddReel(Counting(20), 0);
    f.Step();
    const Engine::AnimationCurve overshoot({{0, 0}, {0.7f, 1.1f}, {1, 1}});
    const int start = 20;  // the transition's copy of entry 0 follows the lap of the strip
    float furthest = 0;
    auto landing = reel.LandToTarget(7, nullptr, &overshoot, 1, 1, 0, std::nullopt);
    bool done = false;
    f.subscriptions.push_back(landing.Subscribe([&](Rx::Unit) { done = true; }));
    for (int frame = 0; frame < 80 && !done; ++frame) {
        f.Step();
        if (!done) {
            furthest = std::max(furthest, static_cast<float>(start - reel.Position()) + reel.Shift());
        }
    }
    ASSERT_TRUE(done);
    // A tenth past the five slots, and back.
    EXPECT_NEAR(furthest, 5.5f, 0.05f);
    EXPECT_EQ(reel.Buffer()[static_cast<std::size_t>(reel.Position())].Index, 6);
    EXPECT_EQ(reel.Shift(), 0);
    EXPECT_EQ(ReelFixture::Shown(reel), (std::vector<int>{7, 8, 9}));
}

TEST(SlotReelViewTest, MarksTheCollectionItemOnItsOwnReelAndRowOnly) {
    struct Case {
        int reel;
        int position;
        int markedRow;
    };
    for (const Case& c : {Case{1, 11, 2}, Case{0, 11, -1}, Case{2, 11, -1}, Case{1, -4, -1}, Case{1, 1, 0}}) {
        SCOPED_TRACE("reel " + std::to_string(c.reel) + ", position " + std::to_string(c.position));
        ReelFixture f(20);
        SlotReelView& reel = f.AddReel(Counting(20), c.reel);
        f.Step();
        auto item = std::make_shared<Api::SlotRoomCollectionItem>();
        item->set_collection_item_id("pear");
        item->set_position(c.position);
        const Engine::AnimationCurve linear = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        ASSERT_TRUE(f.RunUntilDone(reel.LandToTarget(7, item, &linear, 0.25f, 1, 0, std::nullopt)));
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(reel.VisibleEntry(row).HasCollectionItem, row == c.markedRow);
            EXPECT_EQ(reel.GetSymbolForVisiblePosition(row)->HasCollectionItem(), row == c.markedRow);
        }
    }
}

TEST(SlotReelViewTest, APooledViewKeepsItsBadgeOnlyForACellWithAnItem) {
    ReelFixture f(20);
    SlotReelView& reel = f.AddReel(Counting(20), 0);
    f.Step();
    auto item = std::make_shared<Api::SlotRoomCollectionItem>();
    item->set_position(0);
    const Engine::AnimationCurve linear = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    ASSERT_TRUE(f.RunUntilDone(reel.LandToTarget(7, item, &linear, 0.25f, 1, 0, std::nullopt)));
    auto view = std::dynamic_pointer_cast<SymbolView>(reel.GetSymbolForVisiblePosition(0));
    ASSERT_TRUE(view != nullptr && view->HasCollectionItem());
    SlotSymbolPetAnimation* badge = view->PetIcon();
    view->PlayCollectionCollectAnim();
    EXPECT_EQ(badge->LastState(), 1);

    // A respawn with the item on the entry keeps the same badge, its last state forgotten on the way back.
    ASSERT_TRUE(f.RunUntilDone(reel.LandToTarget(7, item, &linear, 0, 1, 0, std::nullopt)));
    view = std::dynamic_pointer_cast<SymbolView>(reel.GetSymbolForVisiblePosition(0));
    EXPECT_EQ(view->PetIcon(), badge);
    EXPECT_EQ(badge->LastState(), SlotSymbolPetAnimation::NoState);

    // One without it loses the badge.
    ASSERT_TRUE(f.RunUntilDone(reel.LandToTarget(7, nullptr, &linear, 0.25f, -1, 0, std::nullopt)));
    EXPECT_EQ(ReelFixture::Shown(reel), (std::vector<int>{7, 8, 9}));
    auto again = std::dynamic_pointer_cast<SymbolView>(reel.GetSymbolForVisiblePosition(0));
    EXPECT_FALSE(again->HasCollectionItem());
    EXPECT_EQ(f.service.pools[7]->MadeCount(), 1);

    // Row-addressed spawns keep to rows 0 to 2.
    reel.DespawnSymbol(3);
    reel.DespawnSymbol(-1);
    EXPECT_EQ(f.service.Live(), 5);
    reel.DespawnSymbol(1);
    EXPECT_EQ(f.service.Live(), 4);
    EXPECT_EQ(reel.GetSymbolForVisiblePosition(1), nullptr);
    const auto spawned = reel.SpawnSymbol(1, 3, true, item);
    EXPECT_EQ(reel.GetSymbolForVisiblePosition(1), spawned);
    EXPECT_TRUE(spawned->HasCollectionItem());
}

TEST(SlotReelViewTest, StopAtOnceLeavesTheReelBetweenSymbols) {
    ReelFixture f(20);
    SlotReelView& reel = f.AddReel(Counting(20), 0);
    f.Step();
    ASSERT_TRUE(f.RunUntilDone(reel.Spin(10, 0, std::nullopt)));
    f.Step();
    f.Step();
    ASSERT_GT(reel.Shift(), 0);
    const float shift = reel.Shift();
    bool stopped = false;
    f.subscriptions.push_back(reel.Stop(0).Subscribe([&](Rx::Unit) { stopped = true; }));
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(reel.IsSpinning());
    f.Step();
    EXPECT_EQ(reel.Shift(), shift);
    EXPECT_EQ(reel.Speed(), 0);
}

TEST(SlotReelViewTest, AStopAtOnceEndsALandingOnItsTargetAndTellsItsWaiter) {
    ReelFixture f(20);
    SlotReelView& reel = f.AddReel(Counting(20), 0);
    f.Step();
    ASSERT_TRUE(f.RunUntilDone(reel.Spin(10, 0, std::nullopt)));
    const Engine::AnimationCurve linear = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool landed = false;
    f.subscriptions.push_back(
        reel.LandToTarget(7, nullptr, &linear, 3, 1, 0, std::nullopt).Subscribe([&](Rx::Unit) {
            landed = true;
        }));
    f.Step();
    f.Step();
    ASSERT_FALSE(landed);
    (void)reel.Stop(0).Subscribe();
    EXPECT_TRUE(landed);
    EXPECT_FALSE(reel.IsSpinning());
    f.Step();
    EXPECT_EQ(ReelFixture::Shown(reel), (std::vector<int>{7, 8, 9}));
}

TEST(SlotReelViewTest, AReplacementStripBecomesTheReelsOnlyWhenSpunWith) {
    ReelFixture f(30);
    SlotReelView& reel = f.AddReel(Counting(20), 0);
    f.Step();
    ISlotReelView::Strip replacement;
    for (int i = 20; i < 30; ++i) {
        replacement.push_back(StripOf({{i, 0}})[0]);
    }
    const Engine::AnimationCurve linear = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // A landing on a replacement leaves the reel's strip; the next spin goes back to it.
    ASSERT_TRUE(f.RunUntilDone(reel.LandToTarget(3, nullptr, &linear, 0.25f, 1, 0, replacement)));
    EXPECT_EQ(ReelFixture::Shown(reel), (std::vector<int>{23, 24, 25}));
    ASSERT_TRUE(f.RunUntilDone(reel.Spin(10, 0.1f, std::nullopt)));
    ASSERT_TRUE(f.RunUntilDone(reel.LandToTarget(3, nullptr, &linear, 0.25f, 1, 0, std::nullopt)));
    EXPECT_EQ(ReelFixture::Shown(reel), (std::vector<int>{3, 4, 5}));
    // A spin with a replacement makes it the reel's strip.
    ASSERT_TRUE(f.RunUntilDone(reel.Spin(-10, 0.1f, replacement)));
    ASSERT_TRUE(f.RunUntilDone(reel.LandToTarget(8, nullptr, &linear, 0.25f, -1, 0, std::nullopt)));
    EXPECT_EQ(ReelFixture::Shown(reel), (std::vector<int>{28, 29, 20}));
}

TEST(SlotReelViewTest, FiveReelsKeepTheirPoolsOverFiftySpins) {
    ReelFixture f(8);
    Core::Random random(113);
    std::vector<std::pair<int, int>> entries;
    for (int i = 0; i < 20; ++i) {
        entries.emplace_back(random.Next(8), 0);
    }
    const ISlotReelView::Strip strip = StripOf(entries);
    for (int i = 0; i < 5; ++i) {
        f.AddReel(strip, i, Engine::Vector3(static_cast<float>(i) * 2, 0, 0));
    }
    // Each pool made ready for the worst window, all 25 slots of one symbol.
    for (const auto& pool : f.service.pools) {
        pool->Resize(25);
    }
    f.Step();
    const int made = f.service.Made();
    ASSERT_EQ(made, 8 * 25);
    const Engine::AnimationCurve ease = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (int spin = 0; spin < 50; ++spin) {
        for (SlotReelView* reel : f.reels) {
            f.subscriptions.push_back(reel->Spin(15, 0.1f, std::nullopt).Subscribe([](Rx::Unit) {}));
        }
        for (int frame = 0; frame < 20; ++frame) {
            f.Step();
        }
        std::vector<Rx::Observable<Rx::Unit>> landings;
        for (SlotReelView* reel : f.reels) {
            landings.push_back(reel->LandToTarget(random.Next(20), nullptr, &ease, 0.4f, 1, 0, std::nullopt));
        }
        ASSERT_TRUE(f.RunUntilDone(landings));
        // Every slot of every reel shows one view; all the others wait in their pools.
        EXPECT_EQ(f.service.Live(), 25);
        // Views are reused, never made per frame.
        EXPECT_EQ(f.service.Made(), made);
    }
}

TEST(SlotReelViewTest, FiveLandedReelsLookLikeTheMachine) {
    ReelFixture f(9, {8}, 1080, 1920);
    // A line of sevens across the middle row, the tall symbol on reel 1, a collection item on reel 3's top
    // row.
    ASSERT_TRUE(BuildLandedMachine(f));
    for (SlotReelView* reel : f.reels) {
        EXPECT_EQ(reel->VisibleEntry(1).Index, reel->ReelIndex() == 1 ? 8 : 0);
    }
    f.render.Draw();
    EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
        f.render.world, *f.render.target, Engine::Testing::ScreenshotFolder("slots") / "reels-landed.png"));
}

// A reel stopped between symbols (as a stop at once or a blank landing leaves it) moves its bottom symbol up
// to a whole cell below its slot: every symbol outside the window still lies under the cabinet's covers.
TEST(SlotReelViewTest, SymbolsOutsideTheWindowStayUnderTheCoversWhereverTheReelsStop) {
    ReelFixture f(9, {8}, 1080, 1920);
    ASSERT_TRUE(BuildLandedMachine(f));
    Engine::SceneObject& cabinet = *f.render.scene.FindRoot("Cabinet");
    const Engine::Bounds top =
        cabinet.Find("CoverTop")->GetComponent<Engine::SpriteRenderer>()->WorldBounds();
    const Engine::Bounds bottom =
        cabinet.Find("CoverBottom")->GetComponent<Engine::SpriteRenderer>()->WorldBounds();
    for (SlotReelView* reel : f.reels) {
        f.subscriptions.push_back(reel->Spin(20, 0, std::nullopt).Subscribe([](Rx::Unit) {}));
    }
    for (int frame = 0; frame < 3; ++frame) {
        f.Step();
    }
    for (SlotReelView* reel : f.reels) {
        (void)reel->Stop(0).Subscribe();
    }
    f.Step();
    ASSERT_GT(f.reels[0]->Shift(), 0.2f);
    int checked = 0;
    for (SymbolView* symbol : f.poolRoot.GetComponentsInChildren<SymbolView>()) {
        const Engine::Bounds art =
            symbol->Object().Find("Art")->GetComponent<Engine::SpriteRenderer>()->WorldBounds();
        EXPECT_GE(art.Min().y, bottom.Min().y - 0.01f) << symbol->Object().Name();
        EXPECT_LE(art.Max().y, top.Max().y + 0.01f) << symbol->Object().Name();
        ++checked;
    }
    EXPECT_GE(checked, Templates::ReelsCount * (Templates::SlotsPerReel - 1)) << "every reel's shown views";
    f.render.Draw();
    EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
        f.render.world, *f.render.target,
        Engine::Testing::ScreenshotFolder("slots") / "reels-stopped-between.png"));
}

// The collection item's badge on reel 3's top cell: its own parts (not the template's), then its looks as the
// animator's "state" moves, each pictured, and a remembered state set again when the badge is enabled.
TEST(SlotReelViewTest, TheBadgeCollectsOrSkipsItsItemOnItsOwnParts) {
    ReelFixture f(9, {8}, 1080, 1920);
    ASSERT_TRUE(BuildLandedMachine(f));
    auto view = std::dynamic_pointer_cast<SymbolView>(f.reels[3]->GetSymbolForVisiblePosition(0));
    ASSERT_TRUE(view != nullptr && view->HasCollectionItem());
    SlotSymbolPetAnimation& badge = *view->PetIcon();
    ASSERT_TRUE(badge._imgPet && badge._imgPetGrayed && badge._animator);
    EXPECT_EQ(badge._imgPet->Object().Parent(), &badge.Object());
    EXPECT_EQ(badge._animator.Get(), badge.Object().GetComponent<Engine::Animator>());
    const SlotSymbolPetAnimation& original =
        *view->_petTemplate->Root().GetComponent<SlotSymbolPetAnimation>();
    badge.SetSprite(Templates::Sprite("Slots/Coin"));
    EXPECT_EQ(badge._imgPetGrayed->Sprite(), Templates::Sprite("Slots/Coin"));
    EXPECT_EQ(original._imgPet->Sprite(), Templates::Sprite("Slots/Pet"));
    badge.SetSprite(Templates::Sprite("Slots/Pet"));

    const auto settle = [&] {
        for (int frame = 0; frame < 40; ++frame) {
            f.Step();
        }
    };
    const auto picture = [&](const std::string& name) {
        f.render.Draw();
        EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
            f.render.world, *f.render.target, Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
    };
    struct Look {
        int state;
        float scale;
        float coloredAlpha;
        float grayedAlpha;
        const char* picture;
    };
    for (const Look& look : {Look{0, 1, 1, 0, "slot-pet-badge"}, Look{1, 1.3f, 1, 0, "slot-pet-collect"},
                             Look{2, 0.85f, 0, 1, "slot-pet-skip"}}) {
        SCOPED_TRACE(look.picture);
        if (look.state == 1) {
            view->PlayCollectionCollectAnim();
        } else if (look.state == 2) {
            view->PlayCollectionSkipAnim();
        }
        settle();
        EXPECT_EQ(badge._animator->GetInteger("state"), look.state);
        EXPECT_NEAR(badge.Object().Transform().LocalScale().x, look.scale, 1e-3);
        EXPECT_NEAR(badge._imgPet->Color().a, look.coloredAlpha, 1e-3);
        EXPECT_NEAR(badge._imgPetGrayed->Color().a, look.grayedAlpha, 1e-3);
        picture(look.picture);
    }

    // The animator starts over when enabled; the badge sets the skip again, and after a reset nothing.
    badge.Object().SetActive(false);
    badge.Object().SetActive(true);
    EXPECT_EQ(badge._animator->GetInteger("state"), 2);
    view->ResetCollectionItem();
    badge.Object().SetActive(false);
    badge.Object().SetActive(true);
    EXPECT_EQ(badge._animator->GetInteger("state"), 0);
}

}  // namespace
}  // namespace Tovak::SlotClient

namespace Tovak::SlotClient {
namespace {

TEST(SlotReelViewTesterTest, DrivesItsReelBackwardsWithANegativeSpeedAndStopsAtOnceUnanimated) {
    Testing::ReelFixture f(20);
    SlotReelView& reel = f.AddReel(Testing::Counting(20), 0);
    auto& tester = reel.Object().AddComponent<SlotReelViewTester>();
    tester._speed = -12;
    tester._accelerationDuration = 0.25f;
    tester.landingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    tester.landingDuration = 0.5f;
    tester._target = 4;
    f.Step();
    EXPECT_EQ(tester.Direction(), 0);

    tester.Spin();
    EXPECT_EQ(tester.Direction(), -1);
    for (int frame = 0; frame < 32; ++frame) {
        f.Step();
    }
    EXPECT_LT(reel.Speed(), 0);
    tester.LandToTarget();
    for (int frame = 0; frame < 64 && reel.IsSpinning(); ++frame) {
        f.Step();
    }
    EXPECT_FALSE(reel.IsSpinning());
    EXPECT_EQ(Testing::ReelFixture::Shown(reel), (std::vector<int>{4, 5, 6}));

    tester._speed = 12;
    tester.Spin();
    EXPECT_EQ(tester.Direction(), 1);
    for (int frame = 0; frame < 32; ++frame) {
        f.Step();
    }
    tester.Stop(false);
    f.Step();
    EXPECT_FALSE(reel.IsSpinning());
    EXPECT_EQ(reel.Speed(), 0);
}

}  // namespace
}  // namespace Tovak::SlotClient
