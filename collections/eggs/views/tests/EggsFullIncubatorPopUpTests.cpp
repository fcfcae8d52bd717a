// The full-incubator and force-open pop-ups: what each shows, the open at once, a short balance and the
// ways out, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/eggs/views/EggsFullIncubatorPopUpView.h"
#include "collections/eggs/views/tests/EggsViewsFixture.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EggsFullIncubatorPopUpTest : public EggsViewsFixture {
protected:
    // The pop-up of the feature's template at the address, filled with the egg and open.
    EggsFullIncubatorPopUpView& PopUp(std::string_view address, const Api::Egg& egg) {
        Engine::AssetCatalog::Entry* entry = catalog->Find(address);
        EXPECT_NE(entry, nullptr) << address;
        templates.push_back(std::static_pointer_cast<Engine::SceneTemplate>(
            entry->Make(Di::TypeOf<Engine::SceneTemplate>(), *types)));
        auto& view = *context->Container().InstantiateComponent<EggsFullIncubatorPopUpView>(
            *templates.back(), Engine::HandleOf(canvas).get());
        view.SetData(egg);
        view.Open();
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        return view;
    }
    EggsFullIncubatorPopUpView& FullIncubator(const Api::Egg& egg) {
        return PopUp(CollectionsPopUpAddresses::EggsFullIncubatorPopUp, egg);
    }
    EggsFullIncubatorPopUpView& ForceOpen(const Api::Egg& egg) {
        return PopUp(CollectionsPopUpAddresses::EggsForceOpenEggPopUp, egg);
    }
    void Reset(EggsFullIncubatorPopUpView& view) {
        view.Object().Destroy();
        f.driver.Step();
        eggs->calls->clear();
        rewards->calls->clear();
        popUps->record->shown.clear();
    }
};

// Each template shows the egg of its rarity swaying and the price the view model gives; the full-incubator
// one gives the egg up with its cross, the force-open one only closes with it.
TEST_F(EggsFullIncubatorPopUpTest, EachTemplateShowsTheEggAndItsPrice) {
    struct Shot {
        const char* name;
        std::string_view address;
        Api::ItemId kind;
        int price;
        bool discards;
    };
    for (const Shot& shot :
         {Shot{"full-incubator", CollectionsPopUpAddresses::EggsFullIncubatorPopUp, Api::EggsGold, 100, true},
          Shot{"force-open", CollectionsPopUpAddresses::EggsForceOpenEggPopUp, Api::EggsSilver, 75, false}}) {
        SCOPED_TRACE(shot.name);
        eggs->price = shot.price;
        EggsFullIncubatorPopUpView& view = PopUp(shot.address, *Egg("egg", shot.kind, 60));
        EXPECT_EQ(view._discardOnCancel, shot.discards);
        EXPECT_EQ(view._discardButton.Get() != nullptr, shot.discards);
        EXPECT_EQ(view._closeButton.Get() != nullptr, !shot.discards);
        EXPECT_EQ(Text(view._openingPriceLabel), std::to_string(shot.price));
        EggRarityController& picture = *view._eggController;
        EXPECT_EQ(picture._goldEgg->ActiveSelf(), shot.kind == Api::EggsGold);
        EXPECT_EQ(picture._silverEgg->ActiveSelf(), shot.kind == Api::EggsSilver);
        EXPECT_FALSE(picture._plainEgg->ActiveSelf());
        EXPECT_TRUE(picture._animation->IsPlaying(EggRarityController::InProgressClip));
        Shoot(std::string("popup-") + shot.name);
        Reset(view);
    }
}

// With the credits for it the egg opens at once: the pop-up closes, the rewards are read again and the egg's
// reward shows, and the force-open pop-up brings the album back after it. A failed or empty answer only
// closes the pop-up.
TEST_F(EggsFullIncubatorPopUpTest, AConfirmWithTheCreditsOpensTheEggThenShowsItsReward) {
    inventory->bingoCredits.SetValue(100);
    eggs->price = 100;
    auto egg = Egg("egg", Api::EggsPlain, 60);
    Give({egg});
    for (bool force : {false, true}) {
        SCOPED_TRACE(force ? "force-open" : "full-incubator");
        EggsFullIncubatorPopUpView& view = force ? ForceOpen(*egg) : FullIncubator(*egg);
        view._confirmButton->Press();
        EXPECT_THAT(*eggs->calls, ElementsAre("InstantOpenEgg(egg)"));
        EXPECT_TRUE(view.IsClosed());
        EXPECT_THAT(*rewards->calls, ElementsAre("FetchRewards", "ShowPendingEggOpenedReward"));
        if (force) {
            EXPECT_THAT(popUps->record->shown, ElementsAre("Collections"));
        } else {
            EXPECT_THAT(popUps->record->shown, IsEmpty());
        }
        // A second press on the closing pop-up sends nothing.
        view.Confirm();
        EXPECT_EQ(eggs->calls->size(), 1U);
        Reset(view);
    }

    for (const char* answer : {"failed", "nothing opened"}) {
        SCOPED_TRACE(answer);
        eggs->failing = std::string(answer) == "failed";
        eggs->find = [](const std::string&) { return std::shared_ptr<const Api::Egg>(); };
        EggsFullIncubatorPopUpView& view = ForceOpen(*egg);
        view._confirmButton->Press();
        EXPECT_THAT(*eggs->calls, ElementsAre("InstantOpenEgg(egg)"));
        EXPECT_TRUE(view.IsClosed());
        EXPECT_THAT(*rewards->calls, IsEmpty());
        EXPECT_THAT(popUps->record->shown, IsEmpty());
        Reset(view);
    }
}

// Short of credits nothing is sent: the inventory's check asks for the funds pop-up with the missing amount
// and the pop-up closes; the force-open pop-up asks to come back for the same egg behind the funds pop-up,
// while the full-incubator one leaves the offer to the pending run.
TEST_F(EggsFullIncubatorPopUpTest, AShortBalanceShowsTheFundsAndOnlyTheForceOpenPopUpReturns) {
    inventory->bingoCredits.SetValue(30);
    eggs->price = 75;
    std::vector<std::int64_t> missing;
    (void)inventory->notEnoughFunds.Add([&](Api::ItemId item, std::int64_t amount) {
        EXPECT_EQ(item, Api::BingoCredits);
        missing.push_back(amount);
    });
    for (bool force : {false, true}) {
        SCOPED_TRACE(force ? "force-open" : "full-incubator");
        missing.clear();
        EggsFullIncubatorPopUpView& view = force ? ForceOpen(*Egg("egg", Api::EggsGold, 60, 15.0))
                                                 : FullIncubator(*Egg("egg", Api::EggsGold, 60));
        view._confirmButton->Press();
        EXPECT_THAT(*eggs->calls, IsEmpty());
        EXPECT_THAT(missing, ElementsAre(45));
        EXPECT_TRUE(view.IsClosed());
        if (force) {
            EXPECT_THAT(popUps->record->shown, ElementsAre("ForceOpenEgg"));
        } else {
            EXPECT_THAT(popUps->record->shown, IsEmpty());
        }
        Reset(view);
    }
}

// The full-incubator pop-up's cross gives the egg up and closes once that has answered or failed; its back
// action and the force-open pop-up's cross only close, the egg kept.
TEST_F(EggsFullIncubatorPopUpTest, OnlyTheFullIncubatorCrossGivesTheEggUp) {
    auto egg = Egg("egg", Api::EggsSilver, 60);
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "a failed dismiss" : "a dismiss");
        eggs->failing = failing;
        EggsFullIncubatorPopUpView& view = FullIncubator(*egg);
        view._discardButton->Press();
        EXPECT_THAT(*eggs->calls, ElementsAre("DismissEgg(egg)"));
        EXPECT_TRUE(view.IsClosed());
        EXPECT_THAT(audio->calls, ::testing::Contains(::testing::HasSubstr("ButtonTap")));
        Reset(view);
    }
    eggs->failing = false;

    EggsFullIncubatorPopUpView& back = FullIncubator(*egg);
    back.Close();
    EXPECT_TRUE(back.IsClosed());
    Reset(back);
    EggsFullIncubatorPopUpView& force = ForceOpen(*egg);
    force._closeButton->Press();
    EXPECT_TRUE(force.IsClosed());
    EXPECT_THAT(*eggs->calls, IsEmpty());
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
