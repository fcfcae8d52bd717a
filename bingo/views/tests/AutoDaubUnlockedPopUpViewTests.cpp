/*
 * Checks the pop-up that presents won daub-hint time: its payout text, the event it sends on
 * opening, and the timing of its collect and close. A wrapper registers the template in the
 * fixture's catalog, loads it by address and instantiates it through the container, so the view is
 * injected on the way. The tests set a payout, open the pop-up where animation matters, and step
 * the driver by hand to reach exact moments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/testing/AppLogCapture.h"
#include "bingo/views/popups/AutoDaubUnlockedPopUpTemplate.h"
#include "bingo/views/popups/AutoDaubUnlockedPopUpView.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::BingoClient {

namespace {

// The pop-up made from its address over the round screen, injected from the fixture's context.
struct AutoDaubUnlockedPopUp {
    Testing::BingoPopUpFixture s;
    AutoDaubUnlockedPopUpView* view = nullptr;

    AutoDaubUnlockedPopUp() {
        // The template has to be in the catalog before it is loaded by address.
        AutoDaubUnlockedPopUpTemplate::Add(*s.catalog);
        const auto handle =
            s.assets.LoadAssetAsync<Engine::SceneTemplate>(AutoDaubUnlockedPopUpView::TemplateAddress);
        // The load is asynchronous; these frames give it time to finish before the result is read.
        s.Frames(2);
        const std::shared_ptr<Engine::SceneTemplate> source = handle.Result();
        if (source == nullptr) {
            // A constructor cannot use the ASSERT macros, which return from the function, so the
            // failure is recorded and the view stays null.
            ADD_FAILURE() << "no template at " << AutoDaubUnlockedPopUpView::TemplateAddress;
            return;
        }
        const std::shared_ptr<Di::ISceneObject> made =
            s.context->Container().InstantiateTemplate(*source, s.container);
        view = Engine::SceneObject::From(made.get())->GetComponent<AutoDaubUnlockedPopUpView>();
    }
};

TEST(AutoDaubUnlockedPopUpView, ShowsItsPayoutAndHoldsTheAnnouncementBack) {
    // Created before the pop-up, so an event sent at any point of its life is captured.
    Application::Testing::AppLogCapture log;
    AutoDaubUnlockedPopUp p;
    ASSERT_NE(p.view, nullptr);
    Api::RewardItem item;
    item.set_item_id(Api::AutoDaubBooster);
    item.set_amount(1);
    p.view->SetPayout(std::vector<Api::RewardItem>{item});
    p.view->Open();
    p.s.Frames(2);

    EXPECT_THAT(log.Analytics(), ::testing::ElementsAre("daub_hint_intro_popup_shown, []"));
    // A payout given as reward items sets this flag; the next test shows that inventory items do
    // not.
    EXPECT_TRUE(p.s.inventory->freeAutoDaubHintDelayed);
    EXPECT_EQ(p.view->_rewardText->Text(), "1 HOUR OF DAUB HINT");
    EXPECT_EQ(p.view->AppearanceSound(), Framework::AudioItem::RewardPopupAppearance);
    Testing::RoundScreenShot shot(p.s.f);
    p.s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 30);
    shot.Shoot("auto-daub-unlocked");
}

TEST(AutoDaubUnlockedPopUpView, InventoryItemsShowWithoutTouchingTheAnnouncement) {
    AutoDaubUnlockedPopUp p;
    // Two 24-hour boosters add up to 48 hours on one line. An item that is not daub time gets its
    // own line with its amount and name.
    p.view->SetPayout(
        std::vector<Framework::InventoryItem>{{Api::AutoDaubBooster24, 2}, {Api::CoinBooster, 3}});

    EXPECT_FALSE(p.s.inventory->freeAutoDaubHintDelayed);
    EXPECT_EQ(p.view->_rewardText->Text(), "48 HOURS OF DAUB HINT\n3 x CoinBooster");
}

TEST(AutoDaubUnlockedPopUpView, TheCollectAnimationEndsAndTheCloseTakesOneAndAHalfSecondsAndAFrame) {
    AutoDaubUnlockedPopUp p;
    p.view->SetPayout(std::vector<Framework::InventoryItem>{{Api::AutoDaubBooster, 1}});
    p.view->Open();
    p.s.Frames(1);
    bool collected = false;
    // The subscription is held in a variable so that it is still alive when the animation ends.
    const Rx::Disposable collect =
        p.view->PlayCollectAnimation().Subscribe([&](Rx::Unit) { collected = true; });
    p.s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 30);
    EXPECT_TRUE(collected);

    // The first press collects (the icon shrinks away), and the collected pop-up then confirms itself.
    int finished = 0;
    const Rx::Disposable closing =
        p.view->CloseAnimationFinishedAsObservable().Subscribe([&](Rx::Unit) { ++finished; });
    int confirmed = 0;
    const Rx::Disposable confirming =
        p.view->ConfirmedAsObservable().Subscribe([&](Rx::Unit) { ++confirmed; });
    p.view->Close();
    EXPECT_TRUE(p.view->IsCollecting());
    // One step just past the animation's length, so the collecting phase is over whatever the
    // frame rate.
    p.s.f.driver.Step(
        Core::TimeSpan::FromSeconds(AutoDaubUnlockedPopUpView::CollectAnimationDuration + 0.01));
    // Confirmation may take up to three more frames. The loop stops at the first one that brings
    // it, so the closing time below is measured from there.
    for (int frame = 0; frame < 3 && confirmed == 0; ++frame) {
        p.s.Frames(1);
    }
    ASSERT_EQ(confirmed, 1);
    EXPECT_TRUE(p.view->HasCollected());
    // 1.49 s is still short of one and a half seconds. The 0.02 s step below goes past it, and the
    // frames after that let the end be reported.
    p.s.f.driver.Step(Core::TimeSpan::FromSeconds(1.49));
    p.s.Frames(1);
    EXPECT_EQ(finished, 0);
    p.s.f.driver.Step(Core::TimeSpan::FromSeconds(0.02));
    p.s.Frames(2);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Tovak::BingoClient
