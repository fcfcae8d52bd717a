// The hot round's start show: its clips and captions, its places, the flights to the cells and the host's
// show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsHostService.h"
#include "collections/views/CollectionItemView.h"
#include "collections/views/CollectionStartAnimationTemplate.h"
#include "collections/views/CollectionStartAnimationView.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::Contains;

class CollectionStartAnimationTest : public ::testing::Test, public CollectionsViewsFixture {
protected:
    CollectionStartAnimationTest() {
        forest_ = CollectionMaker("forest", "Forest")
                      .Item("fox", "Fox", Api::rarity_plain, 1, 1)
                      .Item("owl", "Owl", Api::rarity_silver, 1, 0)
                      .Item("deer", "Deer", Api::rarity_plain, 0, 0)
                      .Item("bear", "Bear", Api::rarity_plain, 0, 0)
                      .Item("wolf", "Wolf", Api::rarity_gold, 0, 0)
                      .Make();
        Know(forest_);
        collections->prizeRarities["owl"] = Api::rarity_silver;
        collections->prizeRarities["wolf"] = Api::rarity_gold;
    }

    CollectionPrizeItem Prize(int index, bool buddy = false) const {
        return {std::shared_ptr<const Api::CollectionItem>(forest_, &forest_->items(index)), buddy};
    }

    CollectionStartAnimationView& Show() {
        auto& view = Instantiate<CollectionStartAnimationView>(CollectionStartAnimationTemplate::Build());
        f.driver.Step();
        return view;
    }

    // A landing cell in the canvas, at a point of the screen.
    Engine::Transform& Cell(const std::string& itemId, Engine::Vector2 at) {
        auto& cell = canvas.CreateChild<Engine::RectTransform>("Cell_" + itemId);
        cell.SetAnchors({0, 0}, {0, 0});
        cell.SetAnchoredPosition(at);
        collections->prizeCells[itemId] = &cell;
        return cell;
    }

    static std::string Playing(const CollectionStartAnimationView& view) {
        for (const char* name :
             {"Pets_ANIM_showIntro", "Pets_ANIM_showIntro_DoubleAnimals", "Pets_ANIM_showFull",
              "Pets_ANIM_showFull_DoubleAnimals", "Pets_Anim_Part2", "Pets_Anim_Part2_DoubleAnimals",
              "Pets_ANIM_showHost", "Pets_ANIM_showHost_DoubleAnimals"}) {
            if (view._animationComponent->IsPlaying(name)) {
                return name;
            }
        }
        return "";
    }

    int ShowViewCalls() const {
        return static_cast<int>(
            std::count(collections->calls->begin(), collections->calls->end(), "StartShowView"));
    }

    std::shared_ptr<const Api::Collection> forest_;
};

// One own animal plays the plain clip and leaves the double caption alone; two own animals and a buddy's
// play the double clip with both names, name the buddy's and show it one frame after the clip starts.
TEST_F(CollectionStartAnimationTest, TheClipAndCaptionsFollowTheOwnAndBuddyAnimals) {
    CollectionStartAnimationView& view = Show();
    collections->hotRoundStarted.Raise({Prize(0)}, true);
    EXPECT_EQ(Playing(view), "Pets_ANIM_showFull");
    EXPECT_EQ(view._itemName->Text(), "Fox!");
    EXPECT_EQ(view._textDoubleAnimal->Text(), "");
    EXPECT_TRUE(view._animationHolder->ActiveSelf());
    EXPECT_EQ(view.PetViews().size(), 1u);

    collections->hotRoundStarted.Raise({Prize(0), Prize(1), Prize(2, true)}, true);
    EXPECT_EQ(Playing(view), "Pets_ANIM_showFull_DoubleAnimals");
    EXPECT_EQ(view._textDoubleAnimal->Text(), "Fox\n& Owl!!!");
    EXPECT_EQ(view._textBuddyAnimal->Text(), "Deer");
    EXPECT_EQ(view.PetViews().size(), 3u);
    EXPECT_FALSE(view._animatorBuddy->GetBool("show"));
    f.driver.Step();
    EXPECT_TRUE(view._animatorBuddy->GetBool("show"));
    // The art has come: each animal shows its own, in its prize's rarity.
    EXPECT_EQ(view.PetViews()[1]->Id(), "owl");
    EXPECT_THAT(audio->calls, Contains("PlaySound(CollectionHotRoundStart, 0, 1)"));
}

// Nothing to show keeps the holder hidden but notes whether the first ball had cards; a third buddy animal
// has no place.
TEST_F(CollectionStartAnimationTest, AnEmptyRoundShowsNothingAndExtraAnimalsHaveNoPlace) {
    CollectionStartAnimationView& view = Show();
    collections->hotRoundStarted.Raise({}, true);
    EXPECT_TRUE(view.FistBallHasCards());
    EXPECT_FALSE(view._animationHolder->ActiveSelf());
    EXPECT_TRUE(view.PetViews().empty());

    collections->hotRoundStarted.Raise({Prize(2, true), Prize(3, true), Prize(4, true)}, false);
    EXPECT_FALSE(view.FistBallHasCards());
    EXPECT_EQ(Playing(view), "Pets_ANIM_showIntro");
    EXPECT_EQ(view.PetViews().size(), 2u);
    EXPECT_EQ(view._textBuddyAnimal->Text(), "");
}

// With cards the full show flies each animal onto its cell, calls StartShowView a second later and hides
// after another; without cards it plays out without a flight and the animals stay.
TEST_F(CollectionStartAnimationTest, TheFullShowFliesOnlyWhenTheFirstBallHadCards) {
    CollectionStartAnimationView& view = Show();
    collections->hotRoundStarted.Raise({Prize(0)}, false);
    Wait(CollectionStartAnimationTemplate::FullFlyAt + 3);
    EXPECT_EQ(ShowViewCalls(), 0);
    EXPECT_EQ(view.PetViews().size(), 1u);

    Engine::Transform& cell = Cell("fox", {300, 400});
    collections->hotRoundStarted.Raise({Prize(0), Prize(3)}, true);
    Wait(CollectionStartAnimationTemplate::FullFlyAt + 0.1);
    ASSERT_EQ(view.PetViews().size(), 2u);
    EXPECT_TRUE(view._fireBallFX->ActiveSelf());
    Wait(0.85);
    const Engine::Vector3 fox = view.PetViews()[0]->Object().Transform().Position();
    EXPECT_NEAR(fox.x, cell.Position().x, 30);
    EXPECT_NEAR(fox.y, cell.Position().y, 30);
    EXPECT_EQ(ShowViewCalls(), 0);
    Wait(0.2);
    EXPECT_EQ(ShowViewCalls(), 1);
    EXPECT_TRUE(view.PetViews().empty());
    EXPECT_TRUE(view._animationHolder->ActiveSelf());
    Wait(1.1);
    EXPECT_FALSE(view._animationHolder->ActiveSelf());
    EXPECT_FALSE(view._fireBallFX->ActiveSelf());
}

// Cards bought mid-round play the second part with the service's prizes, which flies and ends the show.
TEST_F(CollectionStartAnimationTest, CardsBoughtPlayTheSecondPartAndFly) {
    CollectionStartAnimationView& view = Show();
    Cell("owl", {500, 500});
    collections->prizeItems = {Prize(1)};
    collections->cardsBought.Raise();
    EXPECT_EQ(Playing(view), "Pets_Anim_Part2");
    Wait(CollectionStartAnimationTemplate::Part2FlyAt + 1.1);
    EXPECT_EQ(ShowViewCalls(), 1);
}

// The host's show flies the animals to its spot 4 s after the first ball and clears them at the round's end.
TEST_F(CollectionStartAnimationTest, TheHostsShowFliesToItsSpotAndEndsWithTheRound) {
    auto host = std::make_shared<FakeCollectionsHostService>();
    container.Bind<ICollectionsHostService>().FromInstance(
        std::static_pointer_cast<ICollectionsHostService>(host));
    CollectionStartAnimationView& view = Show();
    host->firstBallCalled.Raise({Prize(0), Prize(1)});
    EXPECT_EQ(Playing(view), "Pets_ANIM_showHost_DoubleAnimals");
    collections->hotRoundStarted.Raise({Prize(3)}, true);
    EXPECT_EQ(view.PetViews().size(), 2u);
    const Engine::Vector3 target = view._hostTargetFly->Position();
    Wait(3.9);
    EXPECT_GT(std::abs(view.PetViews()[0]->Object().Transform().Position().y - target.y), 100);
    Wait(0.9);
    EXPECT_NEAR(view.PetViews()[0]->Object().Transform().Position().y, target.y, 1);
    host->roundFinished.Raise();
    EXPECT_TRUE(view.PetViews().empty());
    EXPECT_FALSE(view._animationHolder->ActiveSelf());
}

TEST_F(CollectionStartAnimationTest, TheDoubleShowWithABuddyAnimalScreenshot) {
    Backdrop("GAME");
    CollectionStartAnimationView& view = Show();
    collections->hotRoundStarted.Raise({Prize(0), Prize(1), Prize(4, true)}, false);
    Wait(1.0);
    ASSERT_EQ(view.PetViews().size(), 3u);
    Shoot("start-animation-double-buddy");
}

// The host's show of two animals (its double clip), before they fly to the host's spot.
TEST_F(CollectionStartAnimationTest, TheHostsShowScreenshot) {
    auto host = std::make_shared<FakeCollectionsHostService>();
    container.Bind<ICollectionsHostService>().FromInstance(
        std::static_pointer_cast<ICollectionsHostService>(host));
    Backdrop("HOST ROUND");
    Show();
    host->firstBallCalled.Raise({Prize(0), Prize(1)});
    Wait(1.0);
    Shoot("start-animation-host");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
