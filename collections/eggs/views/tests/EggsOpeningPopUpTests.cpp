// The egg opening pop-up: the egg of the reward's kind, its steps from the tap to the collect, and the
// rewards it cannot show, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/eggs/views/EggsOpeningPopUpView.h"
#include "collections/eggs/views/tests/EggsViewsFixture.h"
#include "framework/logging/testing/LogCapture.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItemEggRewardData.pb.h"
#include "protocol/common/CollectionItemWildEggRewardData.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using PopupState = EggsOpeningPopUpView::PopupState;

// Each test builds a reward, opens the pop-up on it through `PopUp` and then checks the view's
// state, the eggs' active flags and the call logs of the fake collections service and audio. Time
// moves only when the driver is stepped or run, so a check between two runs sees a fixed moment of
// the opening.
class EggsOpeningPopUpTest : public EggsViewsFixture {
protected:
    // A wild egg's type fills the wild payload; every other type fills the incubator egg's
    // payload. A type that is no egg at all therefore still carries egg data, which lets a test
    // show that the type alone makes the pop-up refuse it.
    static Api::BonusReward Reward(Api::BonusRewardType type, Api::CollectionItemRarity rarity) {
        Api::BonusReward reward;
        reward.set_type(type);
        if (type == Api::BonusRewardType::collection_item_wild_egg_reward) {
            auto& data = *reward.mutable_collection_item_wild_egg_reward_data();
            data.set_collection_id("set-1");
            data.set_collection_item_id("pet-7");
            data.set_rarity(rarity);
        } else {
            auto& data = *reward.mutable_collection_item_egg_reward_data();
            data.set_collection_id("set-1");
            data.set_collection_item_id("pet-7");
            data.set_rarity(rarity);
        }
        return reward;
    }
    // The pop-up of the feature's template filled with the reward and opened, as the overlay pop-ups do.
    EggsOpeningPopUpView& PopUp(const Api::BonusReward& reward) {
        Engine::AssetCatalog::Entry* entry = catalog->Find(CollectionsPopUpAddresses::EggOpeningPopUp);
        EXPECT_NE(entry, nullptr);
        // The fixture's list shares ownership of the template, so it outlives this call along with
        // the view made from it.
        templates.push_back(std::static_pointer_cast<Engine::SceneTemplate>(
            entry->Make(Di::TypeOf<Engine::SceneTemplate>(), *types)));
        auto& view = *context->Container().InstantiateComponent<EggsOpeningPopUpView>(
            *templates.back(), Engine::HandleOf(canvas).get());
        view.SetData(reward);
        // The reward and the collect callback are both set before `Open`. The callback returns an
        // observable that emits and completes at once, so nothing in the collect step has to wait
        // for a payout.
        view.SetDoOnCollect([this] {
            ++collected;
            return Rx::Observable<>::ReturnUnit();
        });
        view.Open();
        f.driver.Step();
        return view;
    }
    // Walks all six egg objects, both kinds in three rarities, by their own active flag. It gives
    // null when none shows; a second active egg fails the expectation, and the later one in the
    // list is returned.
    static Engine::SceneObject* ActiveEgg(EggsOpeningPopUpView& view) {
        EggOpeningAnimation& eggs = *view._eggAnimationController;
        Engine::SceneObject* shown = nullptr;
        for (const Engine::Ref<Engine::SceneObject>* egg :
             {&eggs._commonEgg, &eggs._silverEgg, &eggs._goldEgg, &eggs._commonEggWild, &eggs._silverEggWild,
              &eggs._goldEggWild}) {
            if ((*egg)->ActiveSelf()) {
                EXPECT_EQ(shown, nullptr) << "two eggs show";
                shown = egg->Get();
            }
        }
        return shown;
    }
    // The collections' cache's counting calls.
    std::vector<std::string> Counted() const {
        std::vector<std::string> counted;
        for (const std::string& call : *collections->calls) {
            // `rfind` with position 0 can only match at the very start, so this is a prefix test:
            // a call that merely contains the name further on is left out.
            if (call.rfind("AddCollectedCountForItemId", 0) == 0) {
                counted.push_back(call);
            }
        }
        return counted;
    }
    // Counts over the whole audio log, which nothing here clears, so the number covers everything
    // since the fixture was made.
    int EggSounds() const {
        int count = 0;
        for (const std::string& call : audio->calls) {
            count += call.find("EggOpening") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Runs of the collect callback, summed over every pop-up the test opens.
    int collected = 0;
};

// An incubator's gold egg waits for the tap; a silver wild egg's pick cracks at once. Each shows the egg of
// its kind and counts the animal once in the collections' cache.
TEST_F(EggsOpeningPopUpTest, TheEggOfTheRewardsKindShowsAndOnlyAWildEggSkipsTheWait) {
    struct Case {
        const char* name;
        Api::BonusRewardType type;
        Api::CollectionItemRarity rarity;
        const char* egg;
        PopupState atStart;
    };
    for (const Case& c : {Case{"gold egg", Api::BonusRewardType::collection_item_egg_reward, Api::rarity_gold,
                               "Egg_Gold", PopupState::Idle},
                          Case{"silver wild egg", Api::BonusRewardType::collection_item_wild_egg_reward,
                               Api::rarity_silver, "Egg_SilverWild", PopupState::Opening}}) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and one fake service, so the log is emptied to leave only
        // this pop-up's calls for `Counted`.
        collections->calls->clear();
        EggsOpeningPopUpView& view = PopUp(Reward(c.type, c.rarity));
        // An assertion rather than an expectation, because the next line dereferences the egg.
        ASSERT_NE(ActiveEgg(view), nullptr);
        EXPECT_EQ(ActiveEgg(view)->Name(), c.egg);
        EXPECT_EQ(view.CurrentState(), c.atStart);
        EXPECT_EQ(view.ItemRarity(), c.rarity);
        // `ElementsAre` with one element also fails on a second count of the same animal. The
        // rarity appears in the log as its enum number, hence `to_string`.
        EXPECT_THAT(Counted(), ElementsAre("AddCollectedCountForItemId(pet-7, " + std::to_string(c.rarity) +
                                           ", false)"));
        // The pop-up is destroyed and a step run before the next case opens its own on the same
        // canvas.
        view.Object().Destroy();
        f.driver.Step();
    }
}

// A tap cracks the egg once (a second quick tap falls into the cracking), whose clip calls the animal's glow
// out of it; a second later the animal shows; a tap then collects the reward view's payout and, a second
// later, collects and closes the pop-up.
TEST_F(EggsOpeningPopUpTest, TapsLeadFromTheEggToTheAnimalAndTheCollect) {
    EggsOpeningPopUpView& view =
        PopUp(Reward(Api::BonusRewardType::collection_item_egg_reward, Api::rarity_gold));
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    Shoot("opening-idle");
    // The same object is read again after the animations, so the pop-up must not be destroyed or
    // rebuilt in between.
    const Engine::SceneObject* burst = view.Object().Find("GRP_Egg/IMG_AnimalBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->Transform().LocalScale().x, 0) << "no glow before the egg cracks";
    EXPECT_TRUE(
        view._eggAnimationController->EggAnimator()->GetBool(EggOpeningAnimation::IsVisibleParameter));

    // No time passes between the two presses, so the second arrives when the state is already
    // `Opening`. It must neither move the state on nor play a second sound.
    view._screenButton->Press();
    view._screenButton->Press();
    EXPECT_EQ(view.CurrentState(), PopupState::Opening);
    EXPECT_EQ(EggSounds(), 1);
    EXPECT_FALSE(
        view._eggAnimationController->EggAnimator()->GetBool(EggOpeningAnimation::IsVisibleParameter));
    // The two runs straddle the one-second delay: at 0.5 s after the tap the reward view is still
    // closed, and at 0.5 + 0.6 = 1.1 s it is open.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    Shoot("opening-cracking");
    EXPECT_TRUE(view._collectionsRewardView->IsClosed());
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(view.CurrentState(), PopupState::Opened);
    EXPECT_FALSE(view._collectionsRewardView->IsClosed());
    // Three more seconds let the clips play out; the glow's scale is animated, so it is compared
    // with a tolerance instead of exactly.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(3));
    Shoot("opening-opened");
    EXPECT_NEAR(burst->Transform().LocalScale().x, 1, 0.01) << "the cracked egg's clip called the glow out";

    view._screenButton->Press();
    EXPECT_EQ(view.CurrentState(), PopupState::AnimalShowed);
    // Either answer is right here: the payout may finish within the press or still be under way.
    EXPECT_TRUE(view._collectionsRewardView->HasCollected() || view._collectionsRewardView->IsCollecting());
    // A further tap in `AnimalShowed` changes nothing, and the callback has not run yet, as it
    // waits for the delay.
    view._screenButton->Press();
    EXPECT_EQ(view.CurrentState(), PopupState::AnimalShowed);
    EXPECT_EQ(collected, 0);
    // 1.1 s passes the second delay and reaches `Finish`; the half second after it leaves time for
    // the collect and the close. The count of exactly 1 also shows that the extra tap did not
    // collect twice.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1.1));
    EXPECT_EQ(view.CurrentState(), PopupState::Finish);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(view.HasCollected());
    EXPECT_EQ(view.Animator()->GetInteger(Framework::APopUpView::StateParameterName), 0);
}

// A reward of another type, or a rarity outside the three, is logged and gives the pop-up no animal.
TEST_F(EggsOpeningPopUpTest, ARewardItCannotShowIsLoggedAndCountsNothing) {
    struct Case {
        const char* name;
        Api::BonusReward reward;
        const char* line;
    };
    // The first case fails on its type, the second on a rarity number with a valid egg type, cast
    // because the value 7 is not one of the rarities the pop-up handles. Its type is the incubator
    // egg's, so the expected line says `isWildEgg=False`.
    const Case cases[] = {
        {"another type", Reward(Api::BonusRewardType::collection_item_reward, Api::rarity_plain),
         "Not implemented egg opening reward type: collection_item_reward"},
        {"an unknown rarity",
         Reward(Api::BonusRewardType::collection_item_egg_reward, static_cast<Api::CollectionItemRarity>(7)),
         "Not implemented item id for rarity=7, isWildEgg=False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        collections->calls->clear();
        // The capture must exist before the pop-up is filled and opened, since the error is logged
        // during that call. Being local to the loop, it gives each case its own capture.
        Framework::LogCapture console;
        EggsOpeningPopUpView& view = PopUp(c.reward);
        EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, c.line));
        EXPECT_EQ(ActiveEgg(view), nullptr);
        EXPECT_THAT(Counted(), IsEmpty());
        view.Object().Destroy();
        f.driver.Step();
    }
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
