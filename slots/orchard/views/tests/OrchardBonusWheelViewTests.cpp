/*
 * Builds the bonus wheel and its title under a shared root, advances the fixture's clock, and
 * checks turn angle, timing, hiding, the won wedge's look and the title's shine. The wheel fixture
 * sets the spin time, easing and win clip before it initialises the view, so the tests can predict
 * durations. A test then calls Show with the wedge values and a winning index, moves time on with
 * Step or Run, and reads the view's fields directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "slots/engine/SpriteShineFXController.h"
#include "slots/orchard/views/OrchardBonusRoundTemplates.h"
#include "slots/orchard/views/OrchardBonusTitleView.h"
#include "slots/orchard/views/OrchardBonusWheelView.h"
#include "slots/orchard/views/OrchardBonusWheelWedgeView.h"
#include "slots/orchard/views/tests/OrchardBonusRoundFixture.h"

namespace Tovak::SlotClient {
namespace {

using Testing::BonusRoundFixture;

struct WheelFixture : BonusRoundFixture {
    WheelFixture() {
        wheel = &OrchardBonusRoundTemplates::Wheel(*root);
        // The tests' time windows rest on this one-second turn, so changing it shifts the 4.5 s
        // and 8.5 s figures below.
        wheel->_wheelSpinDuration = 1;
        wheel->_easeSetting = Framework::EaseSetting();
        // 4000 samples at 8000 Hz make the win sound last 0.5 s, which the sequence test counts in
        // its total.
        wheel->_wedgeWinClip =
            Engine::AudioClip::Create("WedgeWin", 1, 8000, std::vector<std::int16_t>(4000, 0));
        wheel->Init(Di::Optional<Framework::IAudioService>(audio));
        Step();
    }
    int State() const { return wheel->_animator->GetInteger("state"); }

    OrchardBonusWheelView* wheel = nullptr;
};

// Twelve wedges make 30 degrees each. Values repeat (4 stands at indexes 2, 6 and 9), so a winner
// is named by its index, not its value.
const std::vector<int> Wedges{5, 3, 4, 6, 3, 5, 4, 3, 6, 4, 5, 10};

TEST(OrchardBonusWheelViewTest, TheWheelTurnsClockwiseToTheServersWedgeWithItsExtraTurns) {
    struct Case {
        int index;
        float degrees;
    };
    // The expected angle is one full turn plus 30 degrees per index: index 3 gives 360 + 90 = 450,
    // index 0 still turns 360, and index 11 gives 360 + 330 = 690.
    for (const Case c : {Case{3, 450}, Case{0, 360}, Case{11, 690}}) {
        WheelFixture f;
        f.wheel->Show(Wedges, c.index);
        EXPECT_FLOAT_EQ(f.wheel->TotalTurnDegrees(), c.degrees) << c.index;
        // The turn starts about 4 s after Show and lasts 1 s, so 4.5 s falls inside it and the
        // further second ends past it.
        f.Run(4.5);
        EXPECT_GT(f.wheel->TurnedDegrees(), 0) << c.index;
        EXPECT_LT(f.wheel->TurnedDegrees(), c.degrees) << c.index;
        f.Run(1);
        EXPECT_FLOAT_EQ(f.wheel->TurnedDegrees(), c.degrees) << c.index;
        // Clockwise: the disc stands at -T, the winning wedge under the pointer at the top.
        const float z = f.wheel->_wheelTransform->LocalEulerAngles().z;
        // For 450 degrees this is 720 - 450 = 270, and for 690 it is 30. The 720 keeps the
        // dividend positive for turns below two rounds, since fmod keeps the sign of its first
        // argument.
        const float expected = std::fmod(720 - c.degrees, 360.0f);
        EXPECT_NEAR(std::fmod(z + 360, 360.0f), expected, 0.05f) << c.index;
    }
}

TEST(OrchardBonusWheelViewTest, TheSequenceIsAFrameFourSecondsTheTurnTheWinSoundAndThreeSeconds) {
    WheelFixture f;
    const double start = f.Now();
    f.wheel->Show(Wedges, 3);
    // Show alone changes nothing visible; the wheel and its animator state follow on the next
    // step.
    EXPECT_FALSE(f.wheel->IsVisible());
    EXPECT_EQ(f.State(), 0);
    f.Step();
    EXPECT_TRUE(f.wheel->IsVisible());
    EXPECT_EQ(f.State(), 1);
    // The pointer kicks while the disc turns and swings back afterwards.
    f.Run(4.3);
    EXPECT_NE(f.wheel->_arrowTransform->LocalEulerAngles().z, 0);
    double ended = 0;
    // The loop stops at the first completed frame and gives up after 1200 steps. If the sequence
    // never completes, ended stays 0 and the duration check below fails.
    for (int frame = 0; frame < 60 * 20 && ended == 0; ++frame) {
        f.Step();
        if (f.wheel->Sequence().IsCompleted()) {
            ended = f.Now();
        }
    }
    // One frame + 4 s + 1 s turn + 0.5 s win sound + 3 s.
    EXPECT_NEAR(ended - start, 8.5, 0.05);
    EXPECT_NEAR(f.wheel->_arrowTransform->LocalEulerAngles().z, 0, 0.5);
}

TEST(OrchardBonusWheelViewTest, HideActsOnlyOnceTheWheelHasAppeared) {
    WheelFixture f;
    f.wheel->_disappearClip = Engine::AudioClip::Create("Disappear", 1, 8000, {0, 0});
    f.wheel->Show(Wedges, 3);
    // This call comes before the frame in which the wheel appears, so it must neither hide the
    // wheel nor cancel its appearance.
    f.wheel->Hide();
    f.Run(0.5);
    EXPECT_TRUE(f.wheel->IsVisible());
    EXPECT_EQ(f.State(), 1);
    // Now that the wheel is visible, the same call takes effect at once, with no step before the
    // checks.
    f.wheel->Hide();
    EXPECT_FALSE(f.wheel->IsVisible());
    EXPECT_EQ(f.State(), 0);
}

TEST(OrchardBonusWheelViewTest, TheWonWedgeRepeatsTheWinningWedgesTextsAndLook) {
    WheelFixture f;
    // Index 11 holds the value 10, which the default text shows as "10" over "Picks". Being odd,
    // it also makes the odd look the active one.
    f.wheel->Show(Wedges, 11);
    OrchardBonusWheelWedgeView& won = *f.wheel->_winWedge;
    OrchardBonusWheelWedgeView& source = *f.wheel->_wedges[11];
    EXPECT_EQ(source._defaultText->Text(), "<size=\"160%\">10</size>\nPicks");
    EXPECT_EQ(won._defaultText->Text(), source._defaultText->Text());
    EXPECT_EQ(won._highlightText->Text(), source._highlightText->Text());
    // Comparing all three looks catches a won wedge that turns the right one on but leaves another
    // active.
    for (const auto& [from, to] :
         {std::pair{source._evenState, won._evenState}, std::pair{source._oddState, won._oddState},
          std::pair{source._jackpotState, won._jackpotState}}) {
        EXPECT_EQ(to->ActiveSelf(), from->ActiveSelf());
    }
    EXPECT_TRUE(won._oddState->ActiveSelf());
}

TEST(OrchardBonusWheelViewTest, TheTitleAndTheWheelLookFinished) {
    WheelFixture f;
    OrchardBonusTitleView& title = OrchardBonusRoundTemplates::Title(*f.root);
    f.Step();
    title.Show();
    f.wheel->Show(Wedges, 3);
    // Six seconds lies in the closing three-second hold, which runs from about 5.5 s to 8.5 s, so
    // the picture shows a wheel that has stopped.
    f.Run(6);
    f.Shoot("bonus-wheel");
}

// The ribbon's band crosses it while the banner shows, rests, and crosses again each period; the material
// the renderer draws with follows every step of the animation.
TEST(OrchardBonusWheelViewTest, TheTitlesShineSweepsAcrossItsRibbonAgainAndAgainWhileShown) {
    namespace Templates = OrchardBonusRoundTemplates;
    WheelFixture f;
    OrchardBonusTitleView& title = Templates::Title(*f.root);
    f.Step();
    auto* shine = title.Object().GetComponentInChildren<SpriteShineFXController>(true);
    ASSERT_NE(shine, nullptr);
    title.Show();
    f.Step();
    ASSERT_NE(shine->Image()->SharedMaterial(), nullptr);
    // The material is fetched again on each call, so the value read is from whatever material the
    // renderer holds at that moment.
    const auto offset = [&] { return shine->Image()->SharedMaterial()->GetFloat("ShineOffset"); };
    const double start = f.Now();
    std::vector<float> seen;
    // The first three samples fall within one sweep, 1.8 s falls in the rest after it, and the
    // last is 0.3 s into the next period, to be compared with the first.
    for (const double at : {0.3, 0.6, 0.9, 1.8, Templates::ShineSweepPeriod + 0.3}) {
        // Run takes a duration, so each sample time is turned into the time left from now; frame
        // rounding then does not add up from sample to sample.
        f.Run(start + at - f.Now());
        seen.push_back(offset());
        EXPECT_FLOAT_EQ(shine->shineOffset, seen.back()) << at;
    }
    EXPECT_LT(seen[0], seen[1]);
    EXPECT_LT(seen[1], seen[2]);
    EXPECT_GT(seen[0], Templates::ShineSweepStart);
    EXPECT_FLOAT_EQ(seen[3], Templates::ShineSweepEnd) << "at rest after the sweep";
    EXPECT_NEAR(seen[4], seen[0], 0.05f) << "the next period sweeps again";
    f.Run(0.3);
    f.Shoot("bonus-title-shine");
}

}  // namespace
}  // namespace Tovak::SlotClient
