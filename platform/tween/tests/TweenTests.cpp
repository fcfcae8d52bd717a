/*
 * Checks the life of a tween, from its first step through delay, loops and pause to completion or
 * kill, mostly on plain values without a scene object. A Slider supplies the getter and setter,
 * TweenFixture steps the clock by exact amounts, and its log records the order in which callbacks
 * ran; Take empties the log, so each check covers only what happened since the last one. Getters,
 * setters and callbacks refer to local variables, which must therefore live as long as frames are
 * run with their tween.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/tests/TweenFixture.h"

namespace Tovak::Tween {
namespace {

using Lines = std::vector<std::string>;
using Testing::Slider;
using Testing::TweenFixture;

// The values follow from 10 * ease(t) at t = 0.25, 0.5, 0.75 and 1. For OutQuad the first is 10 *
// (1 - 0.75 * 0.75) = 4.375, for InCubic 10 * 0.25^3 = 0.15625.
TEST(TweenTests, ASlideSetsItsEasedValueFrameByFrame) {
    TweenFixture f;
    struct Case {
        Ease ease;
        std::vector<float> values;  // after each eighth of a second
    };
    const std::vector<Case> cases = {
        {Ease::Linear, {2.5f, 5, 7.5f, 10}},
        {Ease::Unset, {4.375f, 7.5f, 9.375f, 10}},  // the default ease, OutQuad
        {Ease::InCubic, {0.15625f, 1.25f, 4.21875f, 10}},
    };
    for (const Case& c : cases) {
        // One fixture serves all cases. The slider dies with the loop body, so its tween has to be
        // over by then; the four steps cover its whole half second.
        Slider slider;
        Tweener tween = slider.To(10, 0.5f).SetEase(c.ease);
        EXPECT_EQ(slider.value, 0) << "nothing moves before the next frame";
        for (float expected : c.values) {
            EXPECT_TRUE(tween.IsActive());
            f.Step(0.125);
            EXPECT_FLOAT_EQ(slider.value, expected) << static_cast<int>(c.ease);
        }
        EXPECT_FALSE(tween.IsActive());
        EXPECT_TRUE(tween.IsComplete());
    }
}

TEST(TweenTests, ATweenStartsFromItsTargetsValueWhenItStartsAndAdvancesByTheTimeSinceItWasMade) {
    TweenFixture f;
    Slider slider;
    Tweener tween = slider.To(10, 1).SetEase(Ease::Linear).SetDelay(0.25f).OnStart(f.log.Note("start"));
    slider.value = 6;  // changed before the start: the tween starts from here
    f.Step(0.125);
    EXPECT_EQ(slider.value, 6);
    EXPECT_TRUE(f.log.Take().empty());
    // Waiting out the delay counts as playing.
    EXPECT_TRUE(tween.IsPlaying());
    f.Step(0.375);  // 0.25 s past the delay
    EXPECT_EQ(f.log.Take(), Lines{"start"});
    // A quarter of the way from 6 to 10 is 7. Starting from the 0 the slider held when the tween
    // was made would give 2.5.
    EXPECT_FLOAT_EQ(slider.value, 7);
    // Elapsed time leaves out the delay: half a second has passed, 0.25 s of it as delay.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.25f);

    // Made during a frame before the Tweens phase: its first step comes in that phase, with no time yet.
    Slider inFrame;
    Tweener made;
    const auto id = f.driver.Loop().AddPhaseHandler(Core::FramePhase::Update, [&] {
        // An empty Tweener is neither active nor complete, so the first frame makes the tween;
        // afterwards one of the two is true and the handler does nothing.
        if (!made.IsActive() && !made.IsComplete()) {
            made = inFrame.To(10, 0.5f).SetEase(Ease::Linear).OnStart(f.log.Note("made"));
        }
    });
    f.Step(0.125);
    EXPECT_EQ(f.log.Take(), Lines{"made"});
    // The clock had already moved for this frame when the tween was made, so it starts without
    // being credited with the 0.125 s. The next frame gives it a quarter of its time, hence 2.5.
    EXPECT_EQ(inFrame.value, 0);
    f.Step(0.125);
    EXPECT_FLOAT_EQ(inFrame.value, 2.5f);
    // The handler refers to locals of this test, so it is taken off the loop before they go.
    f.driver.Loop().RemovePhaseHandler(Core::FramePhase::Update, id);
}

// Even with no duration nothing is written when the tween is made; the end value, the update and
// the completion all come in the first step.
TEST(TweenTests, DurationZeroSetsTheEndAtTheFirstStepAndCompletesThere) {
    TweenFixture f;
    Slider slider;
    Tweener tween = slider.To(10, 0).OnUpdate(f.log.Note("update")).OnComplete(f.log.Note("complete"));
    EXPECT_EQ(slider.value, 0);
    f.Step(0.125);
    EXPECT_EQ(slider.value, 10);
    EXPECT_EQ(f.log.Take(), (Lines{"update", "complete"}));
    EXPECT_FALSE(tween.IsActive());
}

// Unscaled, the tween covers 2.5 in the quarter second. The tween's scale and the game's multiply,
// so 2 and 0.5 cancel out, while unscaled time leaves the game's scale aside even when it is 0.
// Each case has its own loop, so a changed game scale does not reach the next one.
TEST(TweenTests, TimeScalesAndClocks) {
    struct Case {
        const char* name;
        std::function<void(Tweener&, Core::FrameLoop&)> setUp;
        float afterQuarterSecond;
    };
    const std::vector<Case> cases = {
        {"its own time scale", [](Tweener& t, Core::FrameLoop&) { t.SetTimeScale(2); }, 5},
        {"the game's time scale", [](Tweener&, Core::FrameLoop& loop) { loop.SetTimeScale(0.5); }, 1.25f},
        {"both",
         [](Tweener& t, Core::FrameLoop& loop) {
             t.SetTimeScale(2);
             loop.SetTimeScale(0.5);
         },
         2.5f},
        {"paused game time", [](Tweener&, Core::FrameLoop& loop) { loop.SetTimeScale(0); }, 0},
        {"unscaled time runs on with the game paused",
         [](Tweener& t, Core::FrameLoop& loop) {
             t.SetUpdate(Core::TimeKind::Unscaled);
             loop.SetTimeScale(0);
         },
         2.5f},
    };
    for (const Case& c : cases) {
        TweenFixture f;
        Slider slider;
        Tweener tween = slider.To(10, 1).SetEase(Ease::Linear);
        c.setUp(tween, f.driver.Loop());
        f.Steps(2, 0.125);
        EXPECT_FLOAT_EQ(slider.value, c.afterQuarterSecond) << c.name;
    }

    // A time scale changed on the way counts from then on (a speed-up).
    TweenFixture f;
    Slider slider;
    Tweener tween = slider.To(10, 1).SetEase(Ease::Linear);
    f.Step(0.25);
    tween.SetTimeScale(tween.TimeScale() * 3);
    // The first 0.25 s counted once, this one counts three times: 0.25 + 0.75 = 1, exactly the
    // duration.
    f.Step(0.25);
    EXPECT_FLOAT_EQ(slider.value, 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenTests, ASpeedBasedTweenTakesItsDurationFromTheWayToGo) {
    TweenFixture f;
    Slider slider;
    slider.value = 2;
    // The second argument is a speed here. The way from 2 to 12 is 10 units, so the tween lasts 10
    // / 5 = 2 s and stands at 7 after one.
    Tweener tween = slider.To(12, 5).SetSpeedBased().SetEase(Ease::Linear);  // 5 units a second
    f.Step(1);
    EXPECT_FLOAT_EQ(slider.value, 7);
    EXPECT_FLOAT_EQ(tween.Duration(), 2);
    f.Step(1);
    EXPECT_FALSE(tween.IsActive());
}

// With loops of one second, 1.25 s is a quarter into the second loop: 2.5 when restarting, 7.5 on
// the way back, 12.5 when adding up. Going back with OutQuad retraces the way there, so 1.25 s
// gives the value of 0.75 s, 9.375; easing afresh from 10 down to 0 would give 5.625.
TEST(TweenTests, LoopsRestartGoBackAndForthOrAddUp) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        Ease ease;
        std::vector<std::pair<double, float>> values;  // (seconds since the start, value)
        // Counts every loop end passed, including several in a single step: one step of 3.5 s
        // passes three and stops halfway through the fourth loop.
        int stepCompletes;
        bool endsActive;
    };
    const std::vector<Case> cases = {
        {"restart", 2, LoopType::Restart, Ease::Linear, {{0.5, 5}, {1.25, 2.5f}, {2, 10}}, 2, false},
        {"yoyo", 2, LoopType::Yoyo, Ease::Linear, {{0.5, 5}, {1.25, 7.5f}, {2, 0}}, 2, false},
        {"yoyo plays its ease backwards",
         2,
         LoopType::Yoyo,
         Ease::OutQuad,
         {{1.25, 9.375f}, {1.75, 4.375f}},
         1,
         true},
        {"incremental", 3, LoopType::Incremental, Ease::Linear, {{1.25, 12.5f}, {3, 30}}, 3, false},
        {"without end", -1, LoopType::Restart, Ease::Linear, {{5.5, 5}}, 5, true},
        {"one step over several loops", 4, LoopType::Restart, Ease::Linear, {{3.5, 5}}, 3, true},
    };
    for (const Case& c : cases) {
        TweenFixture f;
        Slider slider;
        int stepCompletes = 0;
        Tweener tween = slider.To(10, 1).SetEase(c.ease).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++stepCompletes;
        });
        double now = 0;
        for (const auto& [at, expected] : c.values) {
            f.Step(at - now);
            now = at;
            EXPECT_NEAR(slider.value, expected, 1e-4f) << c.name << " at " << at;
        }
        EXPECT_EQ(stepCompletes, c.stepCompletes) << c.name;
        // The tween's own count must match the number of callbacks, also after it has ended.
        EXPECT_EQ(tween.CompletedLoops(), c.stepCompletes) << c.name;
        EXPECT_EQ(tween.IsActive(), c.endsActive) << c.name;
    }
}

TEST(TweenTests, OneStepRunsTheCallbacksInTheirDocumentedOrderAndTheAwaitersLast) {
    TweenFixture f;
    Slider slider;
    Tweener tween = slider.To(10, 0.5f)
                        .SetLoops(2)
                        .OnStart(f.log.Note("start"))
                        .OnUpdate(f.log.Note("update"))
                        .OnStepComplete(f.log.Note("step"))
                        .OnComplete(f.log.Note("complete"))
                        .OnKill([&] {
                            f.log.Add("kill");
                            EXPECT_FALSE(tween.IsActive());
                        });
    // Kept in a named variable because the coroutine reaches its captures through the lambda
    // object, which must still exist when the wait resumes.
    auto awaitCompletion = [&]() -> Tasks::Task<void> {
        co_await tween.WaitForCompletion();
        f.log.Add("task");
    };
    Tasks::Task<void> awaiter = awaitCompletion();
    (void)tween.OnCompleteAsObservable().Subscribe([&] { f.log.Add("stream value"); },
                                                   [&] { f.log.Add("stream end"); });
    f.Step(0.25);
    EXPECT_EQ(f.log.Take(), (Lines{"start", "update"}));
    // Two loops of 0.5 s end after 1 s, and this step reaches 1.25 s. Crossing both ends gives one
    // update for the whole step but one step callback per loop, then completion, kill and finally
    // those who wait.
    f.Step(1);
    EXPECT_EQ(f.log.Take(),
              (Lines{"update", "step", "step", "complete", "kill", "task", "stream value", "stream end"}));
    EXPECT_TRUE(awaiter.IsCompleted());
}

TEST(TweenTests, KillAndCompleteInTheMiddle) {
    struct Case {
        const char* name;
        std::function<void(Tweener&)> act;
        float value;
        Lines log;
        bool awaitSucceeds;
    };
    // A plain kill leaves the value at 5 and cancels the wait. Kill(true) and Complete both set
    // the end value, run update and complete before kill, and let the wait succeed.
    const std::vector<Case> cases = {
        {"kill stops where it is", [](Tweener& t) { t.Kill(); }, 5, {"kill"}, false},
        {"kill completing first", [](Tweener& t) { t.Kill(true); }, 10, {"update", "complete", "kill"}, true},
        {"complete jumps to the end",
         [](Tweener& t) { t.Complete(); },
         10,
         {"update", "complete", "kill"},
         true},
    };
    for (const Case& c : cases) {
        TweenFixture f;
        Slider slider;
        Tweener tween = slider.To(10, 1).SetEase(Ease::Linear);
        bool succeeded = false;
        bool cancelled = false;
        auto awaitCompletion = [&]() -> Tasks::Task<void> {
            try {
                co_await tween.WaitForCompletion();
                succeeded = true;
            } catch (const Tasks::OperationCanceledException&) {
                cancelled = true;
            }
        };
        Tasks::Task<void> awaiter = awaitCompletion();
        f.Step(0.5);
        // Attached only after the first step, so the log holds nothing but what the act itself
        // causes.
        tween.OnUpdate(f.log.Note("update")).OnComplete(f.log.Note("complete")).OnKill(f.log.Note("kill"));
        c.act(tween);
        EXPECT_FLOAT_EQ(slider.value, c.value) << c.name;
        EXPECT_EQ(f.log.Take(), c.log) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
        // Checked without another step: the waiting task has resumed by the time the act returns.
        EXPECT_EQ(succeeded, c.awaitSucceeds) << c.name;
        EXPECT_EQ(cancelled, !c.awaitSucceeds) << c.name;
        // An ended tween ignores everything and stays where it ended.
        tween.Complete();
        f.Step(0.5);
        EXPECT_FLOAT_EQ(slider.value, c.value) << c.name;
        EXPECT_TRUE(f.log.Take().empty()) << c.name;
    }
}

TEST(TweenTests, CompletingATweenWithoutEndStopsAtTheEndOfItsLoop) {
    TweenFixture f;
    Slider slider;
    Tweener tween = slider.To(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    f.Step(1.5);
    EXPECT_FLOAT_EQ(slider.value, 5);
    // Without a last loop to jump to, the end is that of the running loop. At 1.5 s a yoyo is on
    // its way back, so it ends at 0 rather than 10, and that loop counts as the second completed.
    tween.Complete();
    EXPECT_FLOAT_EQ(slider.value, 0);
    EXPECT_EQ(tween.CompletedLoops(), 2);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenTests, PauseHoldsATweenAndPlayGoesOnFromThere) {
    TweenFixture f;
    Slider slider;
    Tweener tween = slider.To(10, 1).SetEase(Ease::Linear);
    f.Step(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // A whole second passes, enough to finish the tween if the pause did not hold. Play does not
    // make up for it: the next 0.25 s leads from 2.5 to 5.
    f.Steps(4, 0.25);
    EXPECT_FLOAT_EQ(slider.value, 2.5f);
    tween.Play();
    f.Step(0.25);
    EXPECT_FLOAT_EQ(slider.value, 5);
}

// The getter and setter hold a reference to the transform, so the tween must stop before either is
// called on a destroyed one. In all four states, running, delayed, paused or destroyed at the end
// of a frame, the log must show exactly one kill and no completion.
TEST(TweenTests, ATweenOfADestroyedTargetStopsWithoutTouchingItAndFiresKillNotComplete) {
    struct Case {
        const char* name;
        bool immediate;
        bool inDelay;
        bool paused;
    };
    for (const Case c :
         {Case{"deferred destroy", false, false, false}, Case{"destroy at once", true, false, false},
          Case{"destroyed during the delay", true, true, false},
          Case{"destroyed while paused", true, false, true}}) {
        TweenFixture f;
        Engine::SceneObject& object = f.scene.CreateObject("Target");
        Engine::Transform& transform = object.Transform();
        // Taken while the transform exists, so that IsTweening can be asked at the end without
        // going through the destroyed object.
        const TweenTarget target = transform;
        Tweener tween = To([&transform] { return transform.LocalPosition().x; },
                           [&transform](float x) {
                               transform.SetLocalPosition({x, 0, 0});
                           },
                           10, 1)
                            .SetTarget(transform)
                            .SetDelay(c.inDelay ? 0.5f : 0)
                            .OnComplete(f.log.Note("complete"))
                            .OnKill(f.log.Note("kill"));
        f.Step(0.25);
        if (c.paused) {
            tween.Pause();
        }
        if (c.immediate) {
            object.DestroyImmediate();
        } else {
            object.Destroy();
            // A frame of no length lets the deferred destruction happen without moving the tween
            // on.
            f.Step(0);  // destroyed at the end of this frame
        }
        // Two more seconds, longer than the delay and duration together, so a tween still alive
        // would complete and show in the log.
        f.Steps(8, 0.25);  // under AddressSanitizer a touch of the freed object would show
        EXPECT_EQ(f.log.Take(), Lines{"kill"}) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
        EXPECT_FALSE(IsTweening(target)) << c.name;
    }
}

// Calls by target act on its active tweens and return how many there were. Completing a's two ends
// them both, kill callback included, so the following Kill(a) finds none. The tween on b is
// untouched until the end.
TEST(TweenTests, KillCompleteAndLookUpByTarget) {
    TweenFixture f;
    Engine::Transform& a = f.Object("A");
    Engine::Transform& b = f.Object("B");
    Slider first;
    Slider second;
    Slider other;
    Tweener one = first.To(10, 1).SetTarget(a).OnKill(f.log.Note("one killed"));
    Tweener two = second.To(10, 1).SetTarget(a).SetEase(Ease::Linear);
    Tweener three = other.To(10, 1).SetTarget(b).SetEase(Ease::Linear);
    f.Step(0.5);
    EXPECT_TRUE(IsTweening(a));
    EXPECT_EQ(Complete(a), 2);
    EXPECT_EQ(first.value, 10);
    EXPECT_EQ(second.value, 10);
    EXPECT_EQ(f.log.Take(), Lines{"one killed"});
    EXPECT_FALSE(IsTweening(a));
    EXPECT_EQ(Kill(a), 0);

    Slider third;
    // An address can serve as the target where there is no scene object; the same address finds
    // the tween again.
    Tweener four = third.To(10, 1).SetTarget(TweenTarget::Id(&third));
    EXPECT_EQ(Kill(TweenTarget::Id(&third)), 1);
    EXPECT_FALSE(four.IsActive());
    EXPECT_TRUE(three.IsActive());
    // Only the tween on b is left by now. Passing true completes it first, so its value is 10 and
    // not where half a second had brought it.
    EXPECT_EQ(KillAll(true), 1);
    EXPECT_EQ(other.value, 10);
}

TEST(TweenTests, CallbacksMayKillTheirTweenOrStartTheNextOne) {
    TweenFixture f;
    Slider slider;
    Tweener second;
    // The follow-up is made while tweens are being stepped, and unlike one made in the Update
    // phase it must wait for the next frame. It then gets that frame's full 0.125 s, half its
    // duration, and goes from 10 to 5.
    Tweener first = slider.To(10, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        second = slider.To(0, 0.25f).SetEase(Ease::Linear).OnStart(f.log.Note("second started"));
    });
    f.Step(0.25);
    EXPECT_EQ(slider.value, 10);
    EXPECT_TRUE(f.log.Take().empty()) << "a tween made in the Tweens phase starts in the next one";
    f.Step(0.125);
    EXPECT_EQ(f.log.Take(), Lines{"second started"});
    EXPECT_FLOAT_EQ(slider.value, 5);

    // Declared first because its own update callback kills it through this variable. The second
    // tween is still moving the same slider in this frame, so only the log is checked: a kill from
    // within the update must not lead to completion.
    Tweener self;
    self = slider.To(100, 1)
               .OnUpdate([&] { self.Kill(); })
               .OnComplete(f.log.Note("complete"))
               .OnKill(f.log.Note("kill"));
    f.Step(0.125);
    EXPECT_EQ(f.log.Take(), Lines{"kill"});
    EXPECT_FALSE(self.IsActive());
}

TEST(TweenTests, FailuresAreReported) {
    TweenFixture f;
    // In place before the step, so the exceptions thrown during that frame are captured.
    Core::ConsoleCapture console;
    Slider slider;
    Tweener noisy =
        slider.To(10, 1).SetEase(Ease::Linear).OnUpdate([] { throw std::runtime_error("callback broke"); });
    float broken = 0;
    Tweener failing =
        To([&] { return broken; }, [](float) { throw std::runtime_error("setter broke"); }, 10, 1)
            .OnKill(f.log.Note("failing killed"));
    // Both tweens throw in the same frame, and both messages must arrive: one failure does not
    // keep the other tween from being stepped. A failing callback leaves the tween running, while
    // a failing setter kills it with its kill callback.
    f.Step(0.5);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "callback broke"));
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "setter broke"));
    EXPECT_TRUE(noisy.IsActive()) << "a callback that throws does not stop its tween";
    EXPECT_FLOAT_EQ(slider.value, 5);
    EXPECT_FALSE(failing.IsActive()) << "a setter that throws does";
    EXPECT_EQ(f.log.Take(), Lines{"failing killed"});
}

TEST(TweenTests, ACountUpRoundsEachStepAndEndsExactlyOnItsValue) {
    TweenFixture f;
    std::vector<int> shown;
    Tweener countUp =
        Value(334, 1000, 0.5f, [&](int amount) { shown.push_back(amount); }).SetEase(Ease::Linear);
    f.Steps(4, 0.125);
    EXPECT_EQ(shown, (std::vector<int>{501, 667, 834, 1000}));  // 500.5 and 833.5 round away from 0

    // Beyond the range of 32 bits, and so large that neighbouring float values lie 512 apart.
    // Halfway comes out as exactly 5 more only if the blend does not pass through float.
    std::int64_t amount = 5'000'000'000;
    To([&] { return amount; }, [&](std::int64_t a) { amount = a; }, std::int64_t{5'000'000'010}, 0.5f)
        .SetEase(Ease::Linear);
    f.Step(0.25);
    EXPECT_EQ(amount, 5'000'000'005);
}

// Each kind is read halfway. The colour's alpha blends like its other channels, from black's 1 to
// 0, hence 0.5. Snapping rounds each component of a vector by itself.
TEST(TweenTests, ValuesOfEveryKindBlendAndSnapWhenAsked) {
    TweenFixture f;
    Engine::Color color = Engine::Color::Black();
    To([&] { return color; }, [&](Engine::Color c) { color = c; }, Engine::Color(1, 0.5f, 0, 0), 1)
        .SetEase(Ease::Linear);
    Engine::Vector2 point;
    To([&] { return point; }, [&](Engine::Vector2 p) { point = p; }, Engine::Vector2(3, -3), 1)
        .SetEase(Ease::Linear)
        .SetSnapping();
    float snapped = 0;
    To([&] { return snapped; }, [&](float v) { snapped = v; }, 3, 1).SetEase(Ease::Linear).SetSnapping();
    f.Step(0.5);
    EXPECT_EQ(color, Engine::Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(point, Engine::Vector2(2, -2));  // 1.5 and -1.5 rounded
    EXPECT_EQ(snapped, 2);
}

TEST(TweenTests, ACurveEaseSpansItsKeysAndMayOvershoot) {
    TweenFixture f;
    // Keyed from 2 to 4 seconds of curve time: a straight rise to 1.5 at its middle, then back to 1.
    const Engine::AnimationCurve curve({{2, 0, 1.5f, 1.5f}, {3, 1.5f, 1.5f, -0.5f}, {4, 1, -0.5f, -0.5f}});
    Slider slider;
    slider.To(10, 1).SetEase(curve);
    f.Step(0.5);
    EXPECT_NEAR(slider.value, 15, 1e-4f);
    f.Step(0.5);
    EXPECT_NEAR(slider.value, 10, 1e-4f);
}

TEST(TweenTests, AwaitingAnEndedOrEmptyTweenEndsAtOnce) {
    TweenFixture f;
    Slider slider;
    Tweener done = slider.To(10, 0);
    f.Step(0.125);
    int succeeded = 0;
    int cancelled = 0;
    // Takes the handle by value, so the coroutine keeps its own copy and the temporary Tweener()
    // below may go away.
    auto await = [&](Handle handle) -> Tasks::Task<void> {
        try {
            co_await handle.WaitForCompletion();
            ++succeeded;
        } catch (const Tasks::OperationCanceledException&) {
            ++cancelled;
        }
    };
    auto first = await(done);
    auto second = await(Tweener());
    // No step is run in between: a wait on a completed tween succeeds at once, and a wait on an
    // empty one is cancelled at once.
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(cancelled, 1);
    int values = 0;
    (void)done.OnCompleteAsObservable().Subscribe([&] { ++values; });
    (void)Tweener().OnCompleteAsObservable().Subscribe([&] { ++values; });
    // The completed tween still delivers its value to a late subscriber, the empty one delivers
    // none.
    EXPECT_EQ(values, 1);
}

}  // namespace
}  // namespace Tovak::Tween
