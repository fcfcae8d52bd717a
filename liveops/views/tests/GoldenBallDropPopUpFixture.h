/*
 * Scripts a golden ball drop event in memory and opens the real pop-up view over it. A test sets
 * the model's fields, calls Open and then drives the view's buttons; the view reads the model
 * through its interface, and the test checks both the view and what the model recorded. The model
 * changes its state before it raises eventConfigChanged, so a listener reads the new values. A
 * drop's end does not come by itself: the test raises onGameReset.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "liveops/contracts/testing/FakeGoldenBallDropRewardViewModel.h"
#include "liveops/views/goldenball/GameField.h"
#include "liveops/views/goldenball/GameFieldPicture.h"
#include "liveops/views/goldenball/GoldenBallDropPopUpTemplate.h"
#include "liveops/views/goldenball/GoldenBallDropPopupView.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/OwnContextInstantiator.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Views::Testing {

using Application::IGoldenBallDropViewModel;

// The event as the pop-up sees it: a balance, a list of multipliers stepped in turn, seven baskets and two
// bumpers, the points and the milestones; a drop costs balls per drop times the multiplier and is granted
// when the balance holds it.
class EventModel final : public IGoldenBallDropViewModel {
public:
    // Two bumpers, with 0 and 5 of their 10 required points, so neither starts full; a test that
    // needs a full one sets its points to 10 before Open.
    EventModel() {
        for (int index = 0; index < 2; ++index) {
            auto bumper = std::make_shared<Api::GoldenBallBumper>();
            bumper->set_index(index);
            bumper->set_required_points(10);
            bumper->set_points(index * 5);
            bumpers.push_back(bumper);
        }
    }
    // This event and onGameReset are the model's own so that tests can raise them. The other
    // events come from the null model, a member, so the references returned stay valid as long as
    // this model does.
    Core::Event<>& EventConfigChanged() override { return eventConfigChanged; }
    Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() override {
        return null.OnCardPrizeClaimed();
    }
    Core::Event<bool>& OnGameReset() override { return onGameReset; }
    Core::Event<>& OnGameClosed() override { return null.OnGameClosed(); }
    std::string EventId() const override { return "gb-1"; }
    int GoldenBallsAmount() const override { return balance; }
    int BallsPerDrop() const override { return 3; }
    int Multiplier() const override { return multipliers[multiplierIndex]; }
    int Points() const override { return points; }
    std::vector<Api::GoldenBallMilestone> Milestones() const override { return milestones; }
    std::vector<int> Baskets() const override { return baskets; }
    bool IsCompleted() const override {
        // The empty check comes first because back() on an empty list is undefined. The last
        // milestone decides alone, so the list has to run in rising order of points.
        return !milestones.empty() && points >= milestones.back().required_points();
    }
    bool IsIntroSeen() const override { return introSeen; }
    bool IsPopUpOpened() const override { return true; }
    bool IsEnabled() const override { return true; }
    bool IsActive() const override { return true; }
    Core::DateTime GetEndTime() const override { return null.GetEndTime(); }
    Rx::Observable<Rx::Unit> ShowPopUp() override { return null.ShowPopUp(); }
    void ClosePopUp() override { ++closed; }
    void SetIntroSeen() override { introSeen = true; }
    // Wraps at the list's end: indices 0, 1, 2, 0 give x1, x2, x5, x1. The list must not be empty,
    // or the modulo divides by zero.
    void IncreaseMultiplier() override { multiplierIndex = (multiplierIndex + 1) % multipliers.size(); }
    // A hit returns the bumper's points unchanged, so bumpers do not fill up during a drop.
    int TriggerBumper(Api::GoldenBallBumper& bumper) override { return bumper.points(); }
    // Records the basket only; points stay as they are until a test sets them.
    void TriggerHit(int, int basketIndex, int, int) override { landed.push_back(basketIndex); }
    // There is never a next bumper, so a slot whose bumper has paid stays empty.
    Bumper GetBumper() override { return nullptr; }
    // The count asked for is ignored. The pointers are shared with the model's own list, so a
    // change made through model->bumpers shows in the view's bumpers too.
    std::vector<Bumper> GetBumpers(int) override { return bumpers; }
    void ClaimCardPrize(const std::string&, const Api::CellPrize&) override {}
    // A fetch brings the tokens the server added since (a bought bundle's).
    Rx::Observable<Rx::Unit> GetEventConfig() override {
        ++fetches;
        balance += added;
        // Cleared before the event is raised, so the same tokens are not credited twice, even if a
        // listener fetches again.
        added = 0;
        eventConfigChanged.Raise();
        return null.GetEventConfig();
    }
    Rx::Observable<bool> Drop() override {
        ++drops;
        const int cost = BallsPerDrop() * Multiplier();
        // A balance equal to the cost is enough: 6 balls at x2 cost 3 * 2 = 6 and leave 0. A
        // refusal changes no balance and raises nothing, though the attempt is still counted in
        // drops.
        if (cost > balance) {
            return Rx::Observable<>::Return(false);
        }
        balance -= cost;
        eventConfigChanged.Raise();
        return Rx::Observable<>::Return(true);
    }
    void TrySendCachedResult() override {}

    // Milestones needing the points, numbered from `firstIndex`; each pays coins, the last also credits.
    void SetMilestones(const std::vector<int>& required, int firstIndex = 0) {
        milestones.clear();
        for (std::size_t i = 0; i < required.size(); ++i) {
            Api::GoldenBallMilestone& milestone = milestones.emplace_back();
            milestone.set_milestone_index(firstIndex + static_cast<int>(i));
            milestone.set_required_points(required[i]);
            Api::RewardItem& coins = *milestone.add_payout();
            coins.set_item_id(Api::Coins);
            // For three milestones the coins are 1000, 2000 and 3000, and the third adds 50
            // credits.
            coins.set_amount(1000 * static_cast<int>(i + 1));
            if (i + 1 == required.size()) {
                Api::RewardItem& credits = *milestone.add_payout();
                credits.set_item_id(Api::BingoCredits);
                credits.set_amount(50);
            }
        }
    }

    Application::NullGoldenBallDropViewModel null;
    Core::Event<> eventConfigChanged;
    Core::Event<bool> onGameReset;
    std::vector<Bumper> bumpers;
    std::vector<int> baskets{1, 5, 10, 20, 10, 5, 1};
    std::vector<int> multipliers{1, 2, 5};
    std::size_t multiplierIndex = 0;
    int balance = 40;
    // True by default, so Open leads straight to the board; a test of the rules panel sets it to
    // false first.
    bool introSeen = true;
    int drops = 0;
    int fetches = 0;
    // Tokens waiting for the next fetch, which moves them into the balance.
    int added = 0;
    int closed = 0;
    std::vector<int> landed;
    int points = 0;
    std::vector<Api::GoldenBallMilestone> milestones;
};

// The drop pop-up over the scripted event, the reward service faked, on the event views' canvas.
class GoldenBallDropPopUpFixture : public ::testing::Test,
                                   public Application::Views::Testing::EventViewsFixture {
protected:
    GoldenBallDropPopUpFixture() {
        // The generator is shared by the whole process; a fixed seed gives each test the same
        // sequence whichever tests ran before it.
        Core::Random::Shared().Reseed(11);
        // Bound under the interface, while the test keeps the concrete pointer to script the same
        // object.
        container.Bind<IGoldenBallDropViewModel>().FromInstance(
            std::static_pointer_cast<IGoldenBallDropViewModel>(model));
        container.Bind<Application::IGoldenBallDropRewardViewModel>().FromInstance(
            std::static_pointer_cast<Application::IGoldenBallDropRewardViewModel>(rewards));
    }

    // The pop-up as the overlay makes it: in a context of its own, which its installer composes.
    GoldenBallDropPopupView& Open() {
        // State that the opening itself reads, such as introSeen or the bumpers' points, has to be
        // set before this call. A second call makes another pop-up and points popUpContext at the
        // new one; the first is not destroyed here.
        Start();
        Di::OwnContextInstantiator::Copy made =
            container.Resolve<Di::OwnContextInstantiator>()->InstantiateTemplate(
                *GoldenBallDropPopUpTemplate::Build(), Engine::HandleOf(canvas).get(),
                "PopUp/GoldenBallDropPopup");
        popUpContext = made.context;
        GoldenBallDropPopupView& view =
            *Engine::SceneObject::From(made.object.get())->GetComponent<GoldenBallDropPopupView>();
        view.Open();
        // Lets the opening play on the manual clock, so these 0.3 s have already passed when the
        // caller starts counting.
        Wait(0.3);
        return view;
    }
    static std::vector<std::string> BasketTexts(GoldenBallDropPopupView& view) {
        std::vector<std::string> texts;
        for (Engine::Label* label : view.Picture().BasketLabels()) {
            texts.push_back(label->Text());
        }
        return texts;
    }
    static std::vector<bool> Controls(GoldenBallDropPopupView& view) {
        // The order is close, info, multiplier, then the drop buttons; with three of those, tests
        // compare against six equal values.
        std::vector<bool> states{view._closeButton->Interactable(), view._infoButton->Interactable(),
                                 view._multiplierButton->Interactable()};
        for (const auto& drop : view._dropBallButtons) {
            states.push_back(drop->Interactable());
        }
        return states;
    }

    std::shared_ptr<Di::Context> popUpContext;
    std::shared_ptr<EventModel> model = std::make_shared<EventModel>();
    std::shared_ptr<Application::FakeGoldenBallDropRewardViewModel> rewards =
        std::make_shared<Application::FakeGoldenBallDropRewardViewModel>();
};

}  // namespace Tovak::Views::Testing
