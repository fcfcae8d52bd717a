/*
 * Spins the five-reel bonus slot on a hand-stepped clock and checks when its reels land, which of
 * them are anticipated, what counts as a win and what its progress bar shows. A spin is given one
 * stop per reel: 1 puts that reel's letter in the win row and 0 leaves the row empty. Landings are
 * timed by watching the fake audio service for the landing sound, so the clip's name is part of
 * the measurement. A spin must run back to Idle before its outcome is read. Two tests also write a
 * screenshot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/AText.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/orchard/views/OrchardBonusSlotTemplates.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"

namespace Tovak::SlotClient {
namespace {

// The bonus slot alone on the full 1080 x 1920 frame, its landing sound named "Landing", on the manual clock.
struct BonusSlotFixture {
    BonusSlotFixture() {
        Engine::Camera& camera = render.AddCamera(Engine::Color::FromBytes(0x1B, 0x0B, 0x2E));
        camera.SetOrthographicSize(9);
        camera.Object().SetTag(Engine::Camera::MainCameraTag);
        Engine::SceneObject& root = render.scene.CreateObject("Room");
        slot = &OrchardBonusSlotTemplates::Build(root, Engine::Vector3(0, 1, 0));
        // RunSpin recognises a landing by this clip name in the recorded audio calls. The
        // anticipation clip needs a name that does not contain it, or its calls would be counted
        // as landings too.
        slot->_reelLandingSound = Engine::AudioClip::Create("Landing", 1, 8000, {0, 0});
        slot->_anticipationSound = Engine::AudioClip::Create("Anticipation", 1, 8000, {0, 0});
        slot->Init(Di::Optional<Framework::IAudioService>(audio));
        render.driver.Step();
    }
    double Now() { return render.driver.Loop().Time(); }
    // Runs until the slot is Idle again, noting when each reel's landing sound was played.
    std::vector<double> RunSpin() {
        std::vector<double> landings;
        // The cap is 1800 frames, 30 s at 60 frames a second; a spin with two anticipated reels
        // needs about 17 s. The state is checked before the first step, so calling this on an idle
        // slot returns an empty list.
        for (int frame = 0; frame < 60 * 30 && slot->SlotGameState() != SlotGameState::Idle; ++frame) {
            render.driver.Step();
            for (const std::string& call : audio->calls) {
                if (call.find("Landing") != std::string::npos) {
                    landings.push_back(Now());
                }
            }
            // Cleared every frame, so that a sound is noted once and with the time of the frame
            // that played it.
            audio->calls.clear();
        }
        return landings;
    }
    OrchardBonusSlotAnticipationView& Anticipation() { return *slot->_reelsAnticipationView.Get(); }
    // Reels are counted from 0 here while the frames are named from 1, so reel 3 has _reel4Frame.
    // Any other index gives the fifth reel's frame, so callers should pass 3 or 4.
    Engine::SceneObject& FrameOf(int reel) {
        return reel == 3 ? *Anticipation()._reel4Frame.Get() : *Anticipation()._reel5Frame.Get();
    }
    void Shoot(const std::string& name) {
        render.Draw();
        EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
            render.world, *render.target, Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
    }

    Engine::Testing::RenderFixture render{1080, 1920};
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    // Points into the scene held by render and owns nothing.
    OrchardBonusSlotView* slot = nullptr;
};

// Goes from the visible row to the symbol's index and from there to its settings. If either lookup
// gives null the result is an empty text, which matches neither a letter nor "Empty", so the
// comparison fails without a null access.
std::string CodeAt(OrchardBonusSlotView& slot, int reel, int row) {
    const auto view = slot._reelViews[static_cast<std::size_t>(reel)]->GetSymbolForVisiblePosition(row);
    const ISymbolSettings* settings = view != nullptr ? slot.GetSettingsForSymbol(view->Index()) : nullptr;
    return settings != nullptr ? settings->Code() : "";
}

TEST(OrchardBonusSlotViewTest, FiveLettersLandTheLastTwoReelsAnticipatedAndWinInTheLettersRow) {
    BonusSlotFixture f;
    ASSERT_EQ(f.slot->SlotGameState(), SlotGameState::Idle);
    f.slot->Spin({1, 1, 1, 1, 1});
    const double start = f.Now();
    // A spin requested while the slot is already spinning is ignored: the stops of the first
    // request stay in force.
    f.slot->Spin({0, 0, 0, 0, 0});
    EXPECT_EQ(f.slot->ReelStops(), (std::vector<int>{1, 1, 1, 1, 1}));
    const std::vector<double> landings = f.RunSpin();
    ASSERT_EQ(landings.size(), 5u);
    // The reels start 0.5 s apart and spin on 0.5 s after the last: landing begins 3 s after the spin.
    const double expected[] = {0, 0.5, 1.0, 7.3, 13.6};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(landings[i] - start - 3.0, expected[i], 0.05) << "reel " << i;
    }
    EXPECT_EQ(f.slot->TotalOutcomeMultiplier(), 1);
    ASSERT_EQ(f.slot->Outcomes().size(), 1u);
    ASSERT_EQ(f.slot->OutcomeAnimationMap().size(), 5u);
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_TRUE(f.slot->OutcomeAnimationMap().contains({reel, OrchardBonusSlotView::WinRow}));
        // The letter expected on a reel is the character at the same index, B on reel 0 through O
        // on reel 4.
        EXPECT_EQ(CodeAt(*f.slot, reel, OrchardBonusSlotView::WinRow), std::string(1, "BINGO"[reel]));
    }
    // After a win the anticipation and both frames stay on; the test of misses below expects them
    // to go away.
    EXPECT_TRUE(f.Anticipation().IsAnticipated());
    EXPECT_EQ(f.Anticipation()._slotFrameAnimator->GetInteger("state"), 2);
    EXPECT_TRUE(f.FrameOf(3).ActiveSelf());
    EXPECT_TRUE(f.FrameOf(4).ActiveSelf());
    EXPECT_TRUE(f.Anticipation()._reel5Fx->ActiveSelf());
    f.Shoot("bonus-slot-bingo");
}

// The round's wheel hides the slot while it still lands (the fifth letter's anticipation runs seconds): its
// reels no longer update, so the spin ends at once, Idle and quiet, and the slot spins again once shown.
TEST(OrchardBonusSlotViewTest, ASlotHiddenMidLandingEndsItsSpinAndSpinsAgainOnceShown) {
    BonusSlotFixture f;
    int stops = 0;
    const Core::EventConnection stopped = f.slot->OnStopSpin().Connect([&stops] { ++stops; });
    f.slot->Spin({1, 1, 1, 1, 1});
    // The first three reels land at about 3, 3.5 and 4 s and the anticipated fourth at about 10.3
    // s, so 6 s falls inside the landing phase.
    f.render.driver.RunFor(Core::TimeSpan::FromSeconds(6));
    ASSERT_EQ(f.slot->SlotGameState(), SlotGameState::SpinLanding);
    f.slot->Object().SetActive(false);
    f.render.driver.Step();
    EXPECT_EQ(f.slot->SlotGameState(), SlotGameState::Idle);
    EXPECT_EQ(stops, 0) << "a hidden slot's stop is not the round's";
    f.render.driver.RunFor(Core::TimeSpan::FromSeconds(2));

    f.slot->Object().SetActive(true);
    // Landing sounds recorded during the interrupted spin would otherwise be counted by RunSpin as
    // landings of the new one.
    f.audio->calls.clear();
    f.slot->Spin({0, 0, 0, 0, 0});
    EXPECT_EQ(f.slot->ReelStops(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(f.RunSpin().size(), 5u) << "each reel lands again";
    EXPECT_EQ(f.slot->SlotGameState(), SlotGameState::Idle);
    // The handler has been connected since before the first spin, so a count of 1 shows that the
    // interrupted spin raised no stop and the completed one raised exactly one.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(f.slot->TotalOutcomeMultiplier(), 0);
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_FALSE(f.slot->_reelViews[static_cast<std::size_t>(reel)]->IsSpinning()) << reel;
    }
}

// A reel is anticipated when it is one of the last two and every reel before it holds its letter.
// For stops 1, 1, 1, 0, 1 the fourth reel qualifies, but its own miss rules out the fifth. With a
// miss on the third reel neither qualifies.
TEST(OrchardBonusSlotViewTest, OnlyHeldFirstLettersAnticipateAndAMissLandsWithoutAWin) {
    struct Case {
        std::vector<int> stops;
        std::vector<bool> anticipated;
    };
    const Case cases[] = {
        {{1, 1, 1, 0, 1}, {false, false, false, true, false}},
        {{1, 1, 1, 1, 0}, {false, false, false, true, true}},
        {{1, 1, 0, 1, 1}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        BonusSlotFixture f;
        f.slot->Spin(c.stops);
        for (int reel = 0; reel < 5; ++reel) {
            // Read before the first frame after Spin: which reels are anticipated follows from the
            // requested stops, not from what has landed.
            EXPECT_EQ(f.slot->IsAnticipationOnReel(reel), c.anticipated[static_cast<std::size_t>(reel)])
                << reel;
        }
        f.RunSpin();
        EXPECT_TRUE(f.slot->Outcomes().empty());
        EXPECT_TRUE(f.slot->OutcomeAnimationMap().empty());
        // A miss after anticipation hides it (the frames go 0.25 s later).
        f.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
        EXPECT_FALSE(f.Anticipation().IsAnticipated());
        EXPECT_FALSE(f.FrameOf(3).ActiveSelf());
        EXPECT_FALSE(f.FrameOf(4).ActiveSelf());
    }
}

TEST(OrchardBonusSlotViewTest, TheQualificationBarShowsTheMultiplierAndTheWayToTheNext) {
    BonusSlotFixture f;
    OrchardBonusSlotProgressView& bar = *f.slot->_progressView.Get();
    const float full = bar.ProgressFullWidth();
    // With a full width of zero the width comparisons below would pass without proving anything.
    ASSERT_GT(full, 0);
    auto width = [&bar] { return bar._progressRenderer->Size().x; };
    f.slot->SetQualificationProgress(1, 50);
    EXPECT_EQ(bar._unlockedMultiplierText->Text(), "x1");
    EXPECT_EQ(bar._unlockedText->Text(), "Spin more to increase the multiplier");
    // The bar grows over time, so its width is read after 0.6 s, when it has settled.
    f.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    EXPECT_NEAR(width(), full / 2, 0.01);
    f.slot->SetQualificationProgress(1, 80);
    f.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    f.slot->SetQualificationProgress(1, 30);
    // No frame runs between the drop from 80 to 30 and this check: a shrinking bar jumps to its
    // new width at once.
    EXPECT_NEAR(width(), full * 0.3f, 0.01);
    f.slot->SetQualificationProgress(0, 0);
    EXPECT_EQ(bar._unlockedText->Text(), "Spin more to qualify");
    EXPECT_FLOAT_EQ(width(), 0);
    EXPECT_FALSE(bar._unlockedCompletedState->ActiveSelf());

    // Locked below the bet, unlocked at it, in progress whatever the bet.
    EXPECT_TRUE(bar._lockedState->ActiveSelf());
    f.slot->SetIsBetEligible(true);
    EXPECT_TRUE(bar._unlockedState->ActiveSelf());
    EXPECT_FALSE(bar._lockedState->ActiveSelf());
    f.slot->SetIsBonusInProgress(true);
    EXPECT_TRUE(bar._inProgressState->ActiveSelf());
    EXPECT_FALSE(bar._unlockedState->ActiveSelf());
    // Losing the bet while the round is in progress changes nothing on screen, but it is
    // remembered: once the round ends the bar shows the locked state, not the unlocked one it had
    // before.
    f.slot->SetIsBetEligible(false);
    EXPECT_TRUE(bar._inProgressState->ActiveSelf());
    f.slot->SetIsBonusInProgress(false);
    EXPECT_TRUE(bar._lockedState->ActiveSelf());
}

TEST(OrchardBonusSlotViewTest, FourHeldLettersAndTheBarPicture) {
    BonusSlotFixture f;
    f.slot->SetIsBetEligible(true);
    f.slot->SetQualificationProgress(2, 60);
    f.slot->Spin({1, 1, 1, 1, 0});
    f.RunSpin();
    // Time for the frames of the missed anticipation to disappear, so that they are not in the
    // picture.
    f.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    for (int reel = 0; reel < 4; ++reel) {
        EXPECT_EQ(CodeAt(*f.slot, reel, OrchardBonusSlotView::WinRow), std::string(1, "BINGO"[reel]));
    }
    EXPECT_EQ(CodeAt(*f.slot, 4, OrchardBonusSlotView::WinRow), "Empty");
    f.Shoot("bonus-slot-four-letters");
}

}  // namespace
}  // namespace Tovak::SlotClient
