/*
 * Checks the three things a PayoutView does: follow the rolling payout, count a total up, and send
 * the total off as tokens on collect. The rolling tests and the picture use the real win box
 * template, while the total and collect tests use the small TotalPayout template, whose duration
 * they choose. Amounts are written into the fake game and model, and the tests then read the
 * view's text or the token calls. Counting needs time passed through the fixture; a duration of 0
 * needs none.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Subject.h"
#include "slots/room/tests/SlotViewsFixture.h"
#include "slots/room/views/PayoutView.h"
#include "slots/room/views/SlotControlTemplates.h"
#include "slots/room/views/SlotPayoutTemplates.h"

namespace Tovak::SlotClient {
namespace {

using State = SlotGameState;

// A total-win text counted up over the duration, the view at (1, -2).
std::shared_ptr<Engine::SceneTemplate> TotalPayout(float duration) {
    // The duration is captured by value, because the template and its builder outlive this call.
    return Engine::SceneTemplate::Build("Total", [duration](Engine::SceneObject& root) {
        root.Transform().SetLocalPosition(Engine::Vector3(1, -2, 0));
        auto& view = root.AddComponent<PayoutView>();
        view._payoutText = &root.CreateChild("TMP_Total").AddComponent<Engine::WorldText>();
        view._payoutAnimationDuration = duration;
    });
}

const std::string& Text(const Engine::Ref<Engine::AText>& text) {
    return text->Text();
}

// In free spins the text is the winnings less the total plus the roll: 1500 - 200 + 120 gives
// 1,420. Once the total holds all the winnings, 1500 - 1500 + 1400 gives 1,400, so nothing is
// counted twice.
TEST(PayoutViewTest, TheRollingTextFollowsTheRollWithTheFreeSpinsWinningsNotYetInTheTotal) {
    Testing::SlotViewsFixture f;
    f.game->rollingPayout.SetValue(300);
    PayoutView& view = *f.Show(SlotPayoutTemplates::WinPanel()).GetComponent<PayoutView>();
    EXPECT_EQ(Text(view._rollingPayoutText), "300");

    f.Set(State::SpinStarted);
    EXPECT_EQ(Text(view._rollingPayoutText), "0") << "a paid spin starts from 0";
    f.game->rollingPayout.SetValue(80);
    EXPECT_EQ(Text(view._rollingPayoutText), "80");

    // During free spins the running amount stays at a spin's start, and adds the earlier spins' winnings.
    f.game->isFreeSpin = true;
    f.model->freeSpinsWinnings = 1500;
    f.game->totalPayout = 200;
    // Passing through Idle makes the next SpinStarted a real change of state, a second spin start
    // to compare with the paid one.
    f.Set(State::Idle);
    f.Set(State::SpinStarted);
    EXPECT_EQ(Text(view._rollingPayoutText), "80");
    f.game->rollingPayout.SetValue(120);
    EXPECT_EQ(Text(view._rollingPayoutText), "1,420");
    f.game->totalPayout = 1500;
    f.game->rollingPayout.SetValue(1400);
    EXPECT_EQ(Text(view._rollingPayoutText), "1,400");
}

TEST(PayoutViewTest, TheTotalCountsUpFromZeroOverItsDurationOrShowsAtOnce) {
    Testing::SlotViewsFixture f;
    f.game->totalPayout = 1000;
    PayoutView& now = *f.Show(TotalPayout(0)).GetComponent<PayoutView>();
    EXPECT_EQ(Text(now._payoutText), "1,000");

    Engine::SceneObject& object = f.Show(TotalPayout(1.5f));
    PayoutView& counted = *object.GetComponent<PayoutView>();
    // 0.7 s falls inside the 1.5 s count, and the later 0.9 s brings the sum to 1.6 s, just past
    // its end.
    f.Pass(0.7);
    const std::string midway = Text(counted._payoutText);
    EXPECT_NE(midway, "0");
    EXPECT_NE(midway, "1,000");
    f.Pass(0.9);
    EXPECT_EQ(Text(counted._payoutText), "1,000");

    // Enabled again, it counts again from zero; disabled midway, it shows the final amount.
    f.game->totalPayout = 2500;
    // The new total is set before the restart, so the count begins again from 0 towards 2,500.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(Text(counted._payoutText), "0");
    f.Pass(0.5);
    object.SetActive(false);
    EXPECT_EQ(Text(counted._payoutText), "2,500");
}

TEST(PayoutViewTest, CollectSendsTheTotalFromTheViewClampedToThirtyTwoBits) {
    struct Case {
        std::int64_t total;
        int sent;
    };
    // The total has 64 bits but the amount sent is an int: 5,000,000,000 does not fit and goes out
    // as 2,147,483,647. A total of 0 still sends its volley.
    const Case cases[] = {{1200, 1200}, {0, 0}, {5'000'000'000, std::numeric_limits<std::int32_t>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        Testing::SlotViewsFixture f;
        f.game->totalPayout = c.total;
        PayoutView& view = *f.Show(TotalPayout(0)).GetComponent<PayoutView>();
        Rx::Subject<Rx::Unit> volley;
        f.tokens->volley = volley.AsObservable();
        int emitted = 0;
        const Rx::Observable<Rx::Unit> collect = view.Collect();
        EXPECT_TRUE(f.tokens->calls.empty()) << "nothing is sent before the stream is subscribed";
        Rx::Disposable subscription = collect.Subscribe([&](Rx::Unit) { ++emitted; });
        // The expected start point is the view's own world position projected by the main camera,
        // then rounded to whole pixels as in the recorded call.
        const Engine::Vector3 screen = Engine::Camera::Main(f.reels.render.world)
                                           ->WorldToScreenPoint(view.Object().Transform().Position());
        EXPECT_EQ(f.tokens->calls,
                  (std::vector<std::string>{"SetStartValues",
                                            "Volley(25, " + std::to_string(std::lround(screen.x)) + ", " +
                                                std::to_string(std::lround(screen.y)) + ", " +
                                                std::to_string(c.sent) + ")"}));
        EXPECT_EQ(emitted, 0);
        volley.OnNext(Rx::Unit{});
        // The second emission proves that collect reports its end once, however often the volley's
        // stream emits.
        volley.OnNext(Rx::Unit{});
        EXPECT_EQ(emitted, 1);
        subscription.Dispose();
    }
}

TEST(PayoutViewTest, TheWinBoxOverTheMachine) {
    Testing::SlotViewsFixture f(true);
    ASSERT_TRUE(f.landed);
    // Written to the field without a notification, which is enough here because the views are
    // shown only afterwards.
    f.game->state = State::SpinLanding;
    f.game->rollingPayout.SetValue(12'450);
    f.game->betIndex = 2;
    f.Show(SlotPayoutTemplates::WinPanel(), Engine::Vector3(0, 3.85f, 0));
    f.Show(SlotControlTemplates::Controls(), Engine::Vector3(0, -6.35f, 0));
    f.Shoot("payout-rolling");
}

}  // namespace
}  // namespace Tovak::SlotClient
