/*
 * Plays sequences on the fixture's frame loop and compares two things: the values that sliders
 * hold at given times, and the order in which callbacks wrote to the log. Noted and Timeline build
 * the logged content that several tests share. A test steps the fixture by hand, then takes the
 * log, which also empties it, so a later check sees only what happened since. Most step times are
 * sums of halves, quarters and eighths, which floating point holds exactly, so steps land right on
 * the ends of tweens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/tests/TweenFixture.h"

namespace Tovak::Tween {
namespace {

using Lines = std::vector<std::string>;
using Testing::Log;
using Testing::TweenFixture;

// Linear unless said otherwise, so that the times are easy to follow.
struct Slider : Testing::Slider {
    Slider() { ease = Ease::Linear; }
};

// A tween that writes its start, completion and kill ("a:start"), and its updates when asked.
Tweener Noted(Log& log, Slider& slider, const std::string& name, float end, float duration, bool updates) {
    Tweener tween = slider.To(end, duration)
                        .OnStart(log.Note(name + ":start"))
                        .OnComplete(log.Note(name + ":complete"))
                        .OnKill(log.Note(name + ":kill"));
    // The number of updates depends on how time is cut into frames, so tests that compare logs
    // across different frames leave them out.
    if (updates) {
        tween.OnUpdate(log.Note(name + ":update"));
    }
    return tween;
}

// a from 0 to 1 s, b joined from 0 to 0.5 s, a wait to 1.5 s, a callback there, c from 1.5 to 2 s, a
// callback inserted at 0.25 s and one prepended.
Sequence Timeline(Log& log, Slider& a, Slider& b, Slider& c, bool updates) {
    // Join starts b together with the item appended last, so a and b both begin at 0. A callback
    // takes no time, so inserting or prepending one shifts nothing and the total stays 1 + 0.5 +
    // 0.5 = 2 s.
    return NewSequence()
        .Append(Noted(log, a, "a", 10, 1, updates))
        .Join(Noted(log, b, "b", 10, 0.5f, updates))
        .AppendInterval(0.5f)
        .AppendCallback(log.Note("at 1.5"))
        .Append(Noted(log, c, "c", 10, 0.5f, updates))
        .InsertCallback(0.25f, log.Note("at 0.25"))
        .PrependCallback(log.Note("first"))
        .OnStart(log.Note("seq:start"))
        .OnStepComplete(log.Note("seq:step"))
        .OnComplete(log.Note("seq:complete"))
        .OnKill(log.Note("seq:kill"));
}

TEST(SequenceTests, ContentRunsInTimeOrderAndTheSequencesOwnCallbacksComeAfterIt) {
    TweenFixture f;
    Slider a;
    Slider b;
    Slider c;
    Sequence sequence = Timeline(f.log, a, b, c, true).OnUpdate(f.log.Note("seq:update"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
    // No frame has passed yet, so this one call plays the whole sequence from its start.
    sequence.Complete();
    // Although it is a single jump, time moves from one start or end of a tween to the next: a
    // updates three times, which fits its start at 0, the end of b at 0.5 and its own end at 1.
    // The sequence updates once, as it took one step. The kills wait until the sequence itself has
    // ended and follow the order of the places, not that in which the tweens completed: a before
    // b, though b completed first.
    EXPECT_EQ(f.log.Take(),
              (Lines{"seq:start", "first",        "a:start",  "a:update",   "b:start",    "b:update",
                     "at 0.25",   "a:update",     "b:update", "b:complete", "a:update",   "a:complete",
                     "at 1.5",    "c:start",      "c:update", "c:update",   "c:complete", "seq:update",
                     "seq:step",  "seq:complete", "a:kill",   "b:kill",     "c:kill",     "seq:kill"}));
    EXPECT_EQ(a.value, 10);
    EXPECT_EQ(b.value, 10);
    EXPECT_EQ(c.value, 10);
}

TEST(SequenceTests, TheOrderIsTheSameWhateverTheSteps) {
    // The log of the test above without the updates. It must come out the same for each way of
    // playing below, since callbacks are ordered by their times and not by the frames they fall
    // in.
    const Lines expected = {"seq:start",  "first",  "a:start", "b:start",    "at 0.25",  "b:complete",
                            "a:complete", "at 1.5", "c:start", "c:complete", "seq:step", "seq:complete",
                            "a:kill",     "b:kill", "c:kill",  "seq:kill"};
    struct Case {
        const char* name;
        std::function<void(TweenFixture&, Sequence&)> play;
    };
    // The 130 short frames add up to about 2.17 s, past the end at 2 s, so rounding cannot leave
    // the sequence unfinished; eight frames of 0.25 s land on the end exactly. The frame of 5 s
    // overshoots it, and the last case mixes a normal step with a jump.
    const std::vector<Case> cases = {
        {"frames of 1/60 s", [](TweenFixture& f, Sequence&) { f.Steps(130, 1.0 / 60); }},
        {"frames of 0.25 s", [](TweenFixture& f, Sequence&) { f.Steps(8, 0.25); }},
        {"one long frame", [](TweenFixture& f, Sequence&) { f.Step(5); }},
        {"complete in the middle",
         [](TweenFixture& f, Sequence& s) {
             f.Step(0.75);
             s.Complete();
         }},
    };
    for (const Case& c : cases) {
        TweenFixture f;
        Slider a;
        Slider b;
        Slider cs;
        Sequence sequence = Timeline(f.log, a, b, cs, false);
        c.play(f, sequence);
        EXPECT_EQ(f.log.Take(), expected) << c.name;
        EXPECT_FALSE(sequence.IsActive()) << c.name;
    }
}

TEST(SequenceTests, EachTweenStartsFromWhereTheOnesBeforeLeftItsValue) {
    TweenFixture f;
    Slider x;
    Slider y;
    // With the prepended tween in front, x rises from 0.5 to 1.5 s and falls from 2 to 3 s. y goes
    // to -4 by 0.5 s, to 4 by 1 s, and back to 0 from 1.25 to 1.5 s.
    Sequence sequence = NewSequence()
                            .Append(x.To(10, 1))
                            .Join(y.To(4, 0.5f))
                            .AppendInterval(0.5f)
                            .Append(x.To(0, 1))
                            .Insert(0.75f, y.To(0, 0.25f))
                            .Prepend(y.To(-4, 0.5f));  // everything else now starts 0.5 s later
    EXPECT_FLOAT_EQ(sequence.Duration(), 3);
    // The start values are read when each tween begins, not when it is made. The tween of y to 4
    // was made while y was 0 but starts from -4, and at 1.375 s y is halfway from 4 to 0, at 2.
    const std::vector<std::tuple<double, float, float>> frames = {
        // (time, x, y)
        {0.25, 0, -2}, {0.5, 0, -4}, {1, 5, 4}, {1.375, 8.75f, 2}, {1.5, 10, 0}, {2.5, 5, 0}, {3, 0, 0},
    };
    double now = 0;
    for (const auto& [at, ex, ey] : frames) {
        // Step takes the length of a frame, so the absolute times of the table are turned into
        // differences.
        f.Step(at - now);
        now = at;
        EXPECT_FLOAT_EQ(x.value, ex) << at;
        EXPECT_FLOAT_EQ(y.value, ey) << at;
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST(SequenceTests, LoopsRestartTheContentOrPlayItBackwards) {
    struct Case {
        LoopType type;
        std::vector<std::pair<double, float>> values;
        Lines log;
    };
    // One loop lasts 0.25 + 1 + 0.25 = 1.5 s. At 1.75 s Restart is 0.25 s into its second loop,
    // where x is just starting again from 0. Yoyo runs the second loop backwards: 2 s is 0.5 s
    // back from the end, which is 1 s into the content, where x is 0.75 of the way, 7.5. At 1.5 s
    // both still show the end of the first loop, 10.
    const std::vector<Case> cases = {
        {LoopType::Restart,
         {{0.75, 5}, {1.5, 10}, {1.75, 0}, {2.25, 5}, {3, 10}},
         {"cb", "seq:step", "cb", "seq:step", "seq:complete"}},
        {LoopType::Yoyo,
         {{0.75, 5}, {1.5, 10}, {2, 7.5f}, {2.5, 2.5f}, {3, 0}},
         {"cb", "seq:step", "cb", "seq:step", "seq:complete"}},
    };
    for (const Case& c : cases) {
        TweenFixture f;
        Slider x;
        // A wait, a rise to 10 and a callback after it, twice.
        Sequence sequence = NewSequence()
                                .AppendInterval(0.25f)
                                .Append(x.To(10, 1))
                                .AppendCallback(f.log.Note("cb"))
                                .AppendInterval(0.25f)
                                .SetLoops(2, c.type)
                                .OnStepComplete(f.log.Note("seq:step"))
                                .OnComplete(f.log.Note("seq:complete"));
        double now = 0;
        for (const auto& [at, expected] : c.values) {
            f.Step(at - now);
            now = at;
            EXPECT_FLOAT_EQ(x.value, expected) << static_cast<int>(c.type) << " at " << at;
        }
        // The callback runs once in each loop, also when Yoyo passes it backwards, and the
        // sequence completes only after its second loop.
        EXPECT_EQ(f.log.Take(), c.log) << static_cast<int>(c.type);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST(SequenceTests, KillAndCompleteInTheMiddleByHandleOrByTarget) {
    struct Case {
        const char* name;
        std::function<void(Sequence&, const Engine::Transform&)> act;
        float x;
        Lines log;
    };
    // Every action comes at 0.5 s, with x halfway through a. Killing leaves x at 5 and runs
    // neither the callback nor b, yet b still reports its kill, since a sequence that ends kills
    // each tween in it, started or not. Completing plays the rest, a to 10 and then b back to 0,
    // so x ends at 0. By target the count is 1: the sequence is found, not the tweens inside it.
    const std::vector<Case> cases = {
        {"kill",
         [](Sequence& s, const Engine::Transform&) { s.Kill(); },
         5,
         {"a:kill", "b:kill", "seq:kill"}},
        {"kill by target",
         [](Sequence&, const Engine::Transform& t) { EXPECT_EQ(Kill(t), 1); },
         5,
         {"a:kill", "b:kill", "seq:kill"}},
        {"complete",
         [](Sequence& s, const Engine::Transform&) { s.Complete(); },
         0,
         {"a:complete", "cb", "b:start", "b:complete", "seq:complete", "a:kill", "b:kill", "seq:kill"}},
        {"complete by target",
         [](Sequence&, const Engine::Transform& t) { EXPECT_EQ(Complete(t), 1); },
         0,
         {"a:complete", "cb", "b:start", "b:complete", "seq:complete", "a:kill", "b:kill", "seq:kill"}},
        {"kill completing first",
         [](Sequence& s, const Engine::Transform&) { s.Kill(true); },
         0,
         {"a:complete", "cb", "b:start", "b:complete", "seq:complete", "a:kill", "b:kill", "seq:kill"}},
    };
    for (const Case& c : cases) {
        TweenFixture f;
        Engine::Transform& owner = f.Object("Owner");
        Slider x;
        Sequence sequence = NewSequence()
                                .Append(Noted(f.log, x, "a", 10, 1, false))
                                .AppendCallback(f.log.Note("cb"))
                                .Append(Noted(f.log, x, "b", 0, 1, false))
                                .SetTarget(owner)
                                .OnComplete(f.log.Note("seq:complete"))
                                .OnKill(f.log.Note("seq:kill"));
        f.Step(0.5);
        // Drops what the first half second wrote, such as the start of a, so that only the effects
        // of the action are compared.
        f.log.Take();
        c.act(sequence, owner);
        EXPECT_FLOAT_EQ(x.value, c.x) << c.name;
        EXPECT_EQ(f.log.Take(), c.log) << c.name;
        EXPECT_FALSE(sequence.IsActive()) << c.name;
    }
}

TEST(SequenceTests, ATweenWhoseTargetIsDestroyedStopsAndTheSequenceGoesOn) {
    TweenFixture f;
    Engine::SceneObject& doomed = f.scene.CreateObject("Doomed");
    Engine::Transform& transform = doomed.Transform();
    Slider x;
    // Only the first tween has the transform as its target. The joined one moves a slider and has
    // nothing to do with the doomed object, so it shows whether the sequence keeps playing.
    Sequence sequence = NewSequence()
                            .Append(To([&transform] { return transform.LocalPosition().x; },
                                       [&transform](float v) {
                                           transform.SetLocalPosition({v, 0, 0});
                                       },
                                       10, 1)
                                        .SetTarget(transform)
                                        .OnKill(f.log.Note("doomed:kill"))
                                        .OnComplete(f.log.Note("doomed:complete")))
                            .Join(x.To(10, 1))
                            .OnComplete(f.log.Note("seq:complete"));
    f.Step(0.25);
    // From here on the getter and setter must not run, as they work on a destroyed transform. The
    // tween learns of it through its target, which is why SetTarget is needed beside the lambdas.
    doomed.DestroyImmediate();
    f.Step(0.25);
    // The kill is reported at the step that finds the target gone, without waiting for the end of
    // the sequence, and no completion is reported for this tween.
    EXPECT_EQ(f.log.Take(), Lines{"doomed:kill"});
    EXPECT_TRUE(sequence.IsActive());
    f.Step(0.5);
    EXPECT_EQ(x.value, 10);
    // The doomed tween is not reported a second time when the sequence ends.
    EXPECT_EQ(f.log.Take(), Lines{"seq:complete"});
}

TEST(SequenceTests, NestedSequencesPlayAsOneTween) {
    TweenFixture f;
    Slider x;
    Sequence inner = NewSequence().Append(x.To(10, 0.5f)).Append(x.To(20, 0.5f)).SetLoops(2);
    // The inner sequence counts with both of its loops: 0.5 + 2 * 1 + 0.5 = 3 s.
    Sequence outer = NewSequence().AppendInterval(0.5f).Append(inner).Append(x.To(0, 0.5f));
    EXPECT_FLOAT_EQ(outer.Duration(), 3);
    // At 1.25 s the inner sequence is 0.75 s in, halfway through its rise from 10 to 20. The next
    // step brings it to 1.25 s, a quarter of a second into its second loop and halfway from 0 to
    // 10.
    f.Step(1.25);
    EXPECT_FLOAT_EQ(x.value, 15);
    f.Step(0.5);
    EXPECT_FLOAT_EQ(x.value, 5) << "the inner sequence's second loop starts again from 0";
    f.Step(1.25);
    EXPECT_FLOAT_EQ(x.value, 0);
    EXPECT_FALSE(outer.IsActive());
    // The handle of the inner sequence ends along with the outer one.
    EXPECT_FALSE(inner.IsActive());
}

TEST(SequenceTests, WhatCannotGoInIsRefusedWithAWarning) {
    TweenFixture f;
    Core::ConsoleCapture console;
    Slider x;
    Tweener running = x.To(10, 1);
    // This step starts the first tween, which is what bars it from a sequence; the second is made
    // afterwards and has not started when it is appended.
    f.Step(0.125);
    Tweener placed = x.To(10, 1);
    Sequence sequence = NewSequence().Append(running).Append(placed).Append(placed);
    // Of three appends only the first of the second tween counts, so the length is 1 s; had the
    // others gone in, it would be 3.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "started or is in a sequence"));
    // Contains looks through everything captured so far, so each check starts from an empty
    // console.
    console.Clear();

    Sequence self = NewSequence();
    self.Append(self);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "cannot go into itself"));

    // The first step starts the sequence and thereby fixes its content: the interval appended next
    // is refused and the length stays at 1 s instead of growing to 2.
    f.Step(0.125);
    sequence.AppendInterval(1);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "cannot change once it has started"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);

    // A tween in a sequence is played by it.
    placed.Kill();
    placed.Pause();
    // Neither call took hold; the handle only warned, and the tween stays part of its sequence.
    EXPECT_TRUE(placed.IsActive());
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "its sequence plays it"));
}

}  // namespace
}  // namespace Tovak::Tween
