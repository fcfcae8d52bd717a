/*
 * Checks how an animation component plays its states frame by frame: wrap modes, speed, weights,
 * sampling, events, activation and copying. Most tests set up a state, step the fixture's manual
 * clock and compare the object's scale with values worked out from a linear curve. A newly started
 * state shows its starting time on its first frame and advances from the second, so n frames move
 * it by n - 1 steps; the expected numbers rest on this.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/AnimationTesting.h"

namespace Tovak::Engine {
namespace {

using Lines = std::vector<std::string>;
using Testing::EventJournal;
using Testing::frame;
using Testing::SceneFixture;
using Testing::VectorClip;

// A cell's highlight: its scale from 1 to 1.2 over 0.1 s (six frames).
std::shared_ptr<AnimationClip> Highlight() {
    return VectorClip("Highlight", "localScale", AnimationCurve::Linear(0, 1, 0.1f, 1.2f));
}

// An object with an animation component that has the highlight clip and no default clip.
struct Cell {
    // The order of the members matters: Add must have put the clip in before the state is looked
    // up, since State gives null for a name it does not have.
    SceneFixture f;
    SceneObject& object = f.scene.CreateObject("Cell");
    Animation& animation = Add(object);
    AnimationState& state = *animation.State("Highlight");

    static Animation& Add(SceneObject& object) {
        Animation& animation = object.AddComponent<Animation>();
        animation.AddClip(Highlight());
        return animation;
    }
    float Scale() const { return object.Transform().LocalScale().x; }
    // Reads the scale after each step, so the first entry is the pose that the first frame left.
    std::vector<float> Frames(int count) {
        std::vector<float> scales;
        for (int i = 0; i < count; ++i) {
            f.driver.Step();
            scales.push_back(Scale());
        }
        return scales;
    }
};

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected, const char* name) {
    // The lengths must match before the loop indexes both lists; a mismatch ends this helper but
    // not the test that called it.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << name << ", frame " << i;
    }
}

TEST(AnimationTests, APingPongStateAtHalfWeightPulsesBackAndForthUntilPosedStill) {
    Cell cell;
    cell.state.SetNormalizedTime(0);
    cell.state.SetSpeed(1);
    cell.state.SetWrapMode(WrapMode::PingPong);
    cell.state.SetWeight(0.5f);
    cell.state.SetEnabled(true);
    // A step changes the scale by 0.2 / 6, about 0.033, so the peak comes on the seventh frame and
    // the start again on the thirteenth. The scale reaches the full 1.2 although the weight is
    // 0.5: a state alone on a property gives its whole pose.
    ExpectNear(cell.Frames(14),
               {1.000f, 1.033f, 1.067f, 1.100f, 1.133f, 1.167f, 1.200f, 1.167f, 1.133f, 1.100f, 1.067f,
                1.033f, 1.000f, 1.033f},
               "pulse");
    EXPECT_TRUE(cell.animation.IsPlaying("Highlight"));
    // Time is not folded back at the turns: 13 steps of a six-step clip give about 2.167.
    EXPECT_NEAR(cell.state.NormalizedTime(), 13 * frame / 0.1, 1e-4);

    // The still pose: back to the start, sampled once, disabled.
    cell.state.SetNormalizedTime(0);
    // Sampled while still enabled, since Sample shows enabled states; disabling first would leave
    // the scale at the 1.033 of the last frame.
    cell.animation.Sample();
    cell.state.SetEnabled(false);
    EXPECT_FLOAT_EQ(cell.Scale(), 1);
    ExpectNear(cell.Frames(2), {1, 1}, "still");
    EXPECT_FALSE(cell.animation.IsPlaying());
}

TEST(AnimationTests, AStatePlaysForwardOrBackwardAndStopsAtItsEnd) {
    struct Case {
        const char* name;
        float speed;
        float from;
        std::vector<float> scales;
    };
    const std::vector<Case> cases = {
        {"forward", 1, 0, {1.000f, 1.033f, 1.067f, 1.100f, 1.133f, 1.167f, 1.200f, 1.200f}},
        {"backward", -1, 1, {1.200f, 1.167f, 1.133f, 1.100f, 1.067f, 1.033f, 1.000f, 1.000f}},
    };
    for (const Case& c : cases) {
        Cell cell;
        cell.state.SetSpeed(c.speed);
        cell.state.SetNormalizedTime(c.from);
        cell.state.SetWeight(1);
        cell.state.SetEnabled(true);
        // Six frames are five steps, one short of the end, so the state must still be playing. The
        // next two reach the end and go past it.
        std::vector<float> scales = cell.Frames(6);
        EXPECT_TRUE(cell.animation.IsPlaying()) << c.name;
        const std::vector<float> last = cell.Frames(2);
        scales.insert(scales.end(), last.begin(), last.end());
        ExpectNear(scales, c.scales, c.name);
        // Once: the end shown, the state disabled and rewound.
        EXPECT_FALSE(cell.animation.IsPlaying()) << c.name;
        EXPECT_FALSE(cell.state.Enabled()) << c.name;
        EXPECT_FLOAT_EQ(cell.state.Time(), 0) << c.name;
    }
}

TEST(AnimationTests, TheWrapModeDecidesWhatAStateDoesAtItsEnd) {
    struct Case {
        WrapMode wrap;
        float scale;
        bool playing;
        float normalizedTime;
    };
    // Eight frames: 0.1167 s into a 0.1 s clip.
    const float passed = static_cast<float>(7 * frame / 0.1);
    // Seven steps of a six-step clip make passed about 1.167. Loop is then a sixth into its second
    // round, 1 + 0.2 / 6 = 1.033, and PingPong a sixth of the way back, 1.167. Once is rewound to
    // 0, while the other three let their time run on past 1.
    const std::vector<Case> cases = {
        {WrapMode::Once, 1.2f, false, 0},
        {WrapMode::Loop, 1 + 0.2f * (passed - 1), true, passed},
        {WrapMode::PingPong, 1.2f - 0.2f * (passed - 1), true, passed},
        {WrapMode::ClampForever, 1.2f, true, passed},
    };
    for (const Case& c : cases) {
        Cell cell;
        cell.state.SetWrapMode(c.wrap);
        cell.animation.Play("Highlight");
        cell.Frames(8);
        const int wrap = static_cast<int>(c.wrap);
        EXPECT_NEAR(cell.Scale(), c.scale, 1e-3) << wrap;
        EXPECT_EQ(cell.animation.IsPlaying(), c.playing) << wrap;
        EXPECT_NEAR(cell.state.NormalizedTime(), c.normalizedTime, 1e-4) << wrap;
    }
    // A clip's own mode is where its states start; Default falls back to it.
    auto looping = Highlight();
    looping->SetWrapMode(WrapMode::Loop);
    AnimationState state("Looping", looping);
    EXPECT_EQ(state.GetWrapMode(), WrapMode::Loop);
    // Set to another mode first, so that the Loop read after Default can only have come from the
    // clip.
    state.SetWrapMode(WrapMode::Once);
    state.SetWrapMode(WrapMode::Default);
    EXPECT_EQ(state.GetWrapMode(), WrapMode::Loop);
    EXPECT_EQ(AnimationState("Plain", Highlight()).GetWrapMode(), WrapMode::Once);
}

TEST(AnimationTests, PlayStopsTheOtherStatesAndAMissingStateIsAnError) {
    Cell cell;
    // Moves the same property as the highlight, so the scale tells which of the two is showing.
    cell.animation.AddClip(VectorClip("Shrink", "localScale", AnimationCurve::Linear(0, 1, 0.1f, 0.5f)));
    AnimationState& shrink = *cell.animation.State("Shrink");
    EXPECT_EQ(cell.animation.GetClipCount(), 2);

    EXPECT_TRUE(cell.animation.Play("Highlight"));
    cell.Frames(3);
    EXPECT_FLOAT_EQ(cell.state.Weight(), 1);
    EXPECT_TRUE(cell.animation.Play("Shrink"));
    EXPECT_FALSE(cell.animation.IsPlaying("Highlight"));
    EXPECT_FLOAT_EQ(cell.state.Time(), 0);
    EXPECT_TRUE(cell.animation.IsPlaying("Shrink"));
    // The first frame shows the new clip's start, 1, and not the 1.067 that the highlight had
    // reached; the second is one step on, 1 - 0.5 / 6, about 0.917.
    ExpectNear(cell.Frames(2), {1, 1 - 0.5f * static_cast<float>(frame / 0.1)}, "shrink");

    Core::ConsoleCapture console;
    EXPECT_FALSE(cell.animation.Play("Missing"));
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "\"Missing\" could not be played: \"Cell\""));
    EXPECT_EQ(cell.animation.State("Missing"), nullptr);
    // A failed Play leaves the state that was playing as it was.
    EXPECT_TRUE(cell.animation.IsPlaying("Shrink"));

    // Stop rewinds and leaves the pose where it is.
    const float scale = cell.Scale();
    cell.animation.Stop();
    EXPECT_FALSE(cell.animation.IsPlaying());
    EXPECT_FLOAT_EQ(shrink.Time(), 0);
    // The time is back at 0, where the clip would show 1, yet the scale stays at about 0.917:
    // rewinding alone writes no pose.
    ExpectNear(cell.Frames(1), {scale}, "stopped");

    // Play does not rewind: a state placed before it starts there.
    shrink.SetNormalizedTime(1);
    cell.animation.Play("Shrink");
    // 0.5 is the clip's end; a Play that rewound would show 1 here.
    ExpectNear(cell.Frames(1), {0.5f}, "placed");
}

TEST(AnimationTests, SampleShowsTheEnabledStatesAtOnceWithoutAdvancingThem) {
    Cell cell;
    // Moves another property than the highlight does, so the two states share nothing and each
    // gives its full value.
    cell.animation.AddClip(VectorClip("Move", "localPosition", AnimationCurve::Linear(0, 0, 1, 10)));
    AnimationState& move = *cell.animation.State("Move");
    // Posed still at its end, as a daub is.
    cell.state.SetSpeed(1);
    cell.state.SetNormalizedTime(1);
    cell.state.SetWeight(1);
    cell.state.SetEnabled(true);
    move.SetTime(0.5f);
    move.SetWeight(1);
    move.SetEnabled(true);
    cell.animation.Sample();
    cell.state.SetEnabled(false);
    EXPECT_FLOAT_EQ(cell.Scale(), 1.2f);
    // Half a second into a second-long move from 0 to 10 is 5.
    EXPECT_FLOAT_EQ(cell.object.Transform().LocalPosition().x, 5);
    EXPECT_FLOAT_EQ(move.Time(), 0.5f);
    cell.Frames(2);
    EXPECT_FLOAT_EQ(cell.Scale(), 1.2f);
    // Sampling does not use up the first frame: of the two frames, the first still shows 5 and the
    // second adds one step, 10 / 60, about 0.167.
    EXPECT_NEAR(cell.object.Transform().LocalPosition().x, 5 + 10 * frame, 1e-4);
}

TEST(AnimationTests, StatesTakeTheirShareOfThePoseByWeight) {
    Cell cell;
    cell.animation.AddClip(VectorClip("Big", "localScale", AnimationCurve::Constant(0, 1, 3)));
    AnimationState& big = *cell.animation.State("Big");
    // The references to earlier states are used after this, so a state must keep its address when
    // another clip is added.
    cell.animation.AddClip(VectorClip("Small", "localScale", AnimationCurve::Constant(0, 1, 1)));
    AnimationState& small = *cell.animation.State("Small");
    for (AnimationState* state : {&big, &small}) {
        state->SetWrapMode(WrapMode::Loop);
        state->SetEnabled(true);
    }
    big.SetWeight(0.75f);
    small.SetWeight(0.25f);
    // 0.75 * 3 + 0.25 * 1 = 2.5.
    ExpectNear(cell.Frames(1), {2.5f}, "three to one");
    small.SetWeight(0);
    // With the other weight at 0, the 0.75 left counts as the whole: the scale is 3, not 2.25.
    ExpectNear(cell.Frames(1), {3}, "a weight of 0 moves nothing");
    // Speed in lengths per second.
    cell.animation.AddClip(VectorClip("Slow", "localScale", AnimationCurve::Linear(0, 0, 0.5f, 1)));
    AnimationState& slow = *cell.animation.State("Slow");
    slow.SetNormalizedSpeed(1);
    // The clip lasts half a second, so covering one length in each second takes half the normal
    // speed.
    EXPECT_FLOAT_EQ(slow.Speed(), 0.5f);
    EXPECT_FLOAT_EQ(slow.NormalizedSpeed(), 1);
}

TEST(AnimationTests, PlayAutomaticallyStartsTheDefaultClipAtEachActivation) {
    for (const bool automatic : {true, false}) {
        SceneFixture f;
        SceneObject& object = f.scene.CreateObject("Coin");
        // Inactive while it is set up, so that the default clip and the flag are in place before
        // the first activation.
        object.SetActive(false);
        Animation& animation = object.AddComponent<Animation>();
        animation.SetPlayAutomatically(automatic);
        animation.SetClip(Highlight());
        object.SetActive(true);
        f.driver.StepFrames(4);
        AnimationState& state = *animation.State("Highlight");
        // Four frames are three steps, half of the clip: 1.1. Without automatic play nothing moves
        // the scale from 1.
        EXPECT_NEAR(object.Transform().LocalScale().x, automatic ? 1.1f : 1.0f, 1e-4) << automatic;
        object.SetActive(false);
        f.driver.Step();
        object.SetActive(true);
        EXPECT_EQ(animation.IsPlaying(), automatic) << automatic;
        // The time is back at 0 before another frame has run, so the restart does not go on from
        // where the deactivation cut it off.
        EXPECT_FLOAT_EQ(state.Time(), 0) << automatic;
        f.driver.Step();
        // Restarted: shown from its start again.
        EXPECT_FLOAT_EQ(object.Transform().LocalScale().x, 1) << automatic;
    }
    SceneFixture f;
    // Made before the call, to catch the error it reports.
    Core::ConsoleCapture console;
    Animation& bare = f.scene.CreateObject("Bare").AddComponent<Animation>();
    EXPECT_FALSE(bare.Play());
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "\"Bare\" has no default clip"));
}

TEST(AnimationTests, AClipsEventsComeOnceAsItsStatePassesThem) {
    struct Case {
        const char* name;
        float speed;
        float from;
        Lines events;
    };
    const std::vector<Case> cases = {
        {"forward", 1, 0, {"event Middle", "event End"}},
        {"backward, from the end", -1, 1, {"event End", "event Middle"}},
    };
    for (const Case& c : cases) {
        Cell cell;
        cell.object.AddComponent<EventJournal>(cell.f.journal);
        auto clip = Highlight();
        clip->AddEvent(AnimationEvent(0.05f, "Middle"));
        clip->AddEvent(AnimationEvent(0.1f, "End"));
        // Added under its own name, beside the highlight state that the cell already has.
        cell.animation.AddClip(clip, "Flash");
        AnimationState& flash = *cell.animation.State("Flash");
        flash.SetSpeed(c.speed);
        // The backward case starts exactly on the event at 0.1 s, which must still come, and come
        // before the middle one.
        flash.SetNormalizedTime(c.from);
        flash.SetEnabled(true);
        // Eleven steps, about 0.18 s, run well past the clip's 0.1 s, so an event sent a second
        // time would show in the journal.
        cell.Frames(12);
        EXPECT_EQ(cell.f.journal->Take(), c.events) << c.name;
    }
}

TEST(AnimationTests, ACopyHasTheSameClipsWithItsStatesAfresh) {
    SceneFixture f;
    auto prefab = SceneTemplate::Build("Cell", [](SceneObject& root) {
        Animation& animation = root.AddComponent<Animation>();
        animation.SetPlayAutomatically(false);
        animation.AddClip(Highlight(), "Pulse");
        // SetClip also adds the clip as a state, which is why the copy counts two although AddClip
        // ran once.
        animation.SetClip(VectorClip("Idle", "localScale", AnimationCurve::Constant(0, 1, 1)));
    });
    SceneObject& copy = Instantiate(prefab->Root(), f.scene);
    Animation& animation = *copy.GetComponent<Animation>();
    EXPECT_EQ(animation.GetClipCount(), 2);
    // Stops the test here when the state is absent, as the next line dereferences it.
    ASSERT_NE(animation.State("Pulse"), nullptr);
    // A state is found by the name it was added under, while its clip keeps its own name.
    EXPECT_EQ(animation.State("Pulse")->Clip()->Name(), "Highlight");
    EXPECT_EQ(animation.Clip()->Name(), "Idle");
    EXPECT_FALSE(animation.PlayAutomatically());
    EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
}  // namespace Tovak::Engine
