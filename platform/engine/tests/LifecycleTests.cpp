/*
 * Runs small scenes frame by frame and compares the journal written by recording components with
 * the exact sequence of steps expected. Most tests build a fixture, attach recorders, then change
 * activation, parenting or lifetime between frames or from a step's own callback. Taking the
 * journal also empties it, so each comparison covers the steps since the previous one. The
 * fixture's Frame writes a "|" mark before the steps of its frame, which tells steps run inside a
 * call from steps run by the next frame; stepping the driver directly leaves no mark. Later tests
 * use the same frames to check routines, references, creation holds and the teardown of a whole
 * world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/scene/MissingReferenceException.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"

namespace Tovak::Engine {
namespace {

using Lines = std::vector<std::string>;
using ::testing::HasSubstr;
using Testing::Recorder;
using Testing::SceneFixture;

TEST(LifecycleTests, ASceneBuiltInAFewLinesRunsEveryStepInTheEnginesOrder) {
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("Root");
    SceneObject& child = root.CreateChild("Child");
    f.Record(root, "root");
    f.Record(child, "child");
    // Create and Enable have already run here with no frame stepped: on an active object they
    // happen while the component is being added.
    EXPECT_EQ(f.journal->Take(), (Lines{"root:Create", "root:Enable", "child:Create", "child:Enable"}));

    f.driver.Step();
    // The frame goes phase by phase, not object by object: both starts, then both updates, then
    // both late updates.
    EXPECT_EQ(f.journal->Take(), (Lines{"root:Start", "child:Start", "root:Update", "child:Update",
                                        "root:LateUpdate", "child:LateUpdate"}));
    root.SetActive(false);
    f.driver.Step();
    // The frame stepped after the deactivation adds nothing, so the child stops updating along
    // with its parent.
    EXPECT_EQ(f.journal->Take(), (Lines{"root:Disable", "child:Disable"}));
    root.SetActive(true);
    f.driver.Step();
    // Start is absent on purpose: it runs once in a component's life, and enabling again does not
    // repeat it.
    EXPECT_EQ(f.journal->Take(), (Lines{"root:Enable", "child:Enable", "root:Update", "child:Update",
                                        "root:LateUpdate", "child:LateUpdate"}));
    root.Destroy();
    // Destroy only schedules the teardown, so no step has run when it returns.
    EXPECT_TRUE(f.journal->Take().empty());
    f.driver.Step();
    // The doomed objects still get a full frame of updates. Teardown then makes two passes over
    // the tree, disabling parent and child before destroying either.
    EXPECT_EQ(f.journal->Take(), (Lines{"root:Update", "child:Update", "root:LateUpdate", "child:LateUpdate",
                                        "root:Disable", "child:Disable", "root:Destroy", "child:Destroy"}));
    EXPECT_EQ(f.scene.RootCount(), 0u);
}

// Deactivates the object while it has no recorder yet, so recorders added by the caller get no
// Create or Enable until the object is first activated.
SceneObject& Inactive(SceneFixture& f, const char* name) {
    SceneObject& object = f.scene.CreateObject(name);
    object.SetActive(false);
    return object;
}

TEST(LifecycleTests, StepsFollowActivationEnablingAndDestruction) {
    struct Case {
        const char* name;
        std::function<void(SceneFixture&)> run;
        // The complete journal, marks included, so an extra step or a step on the wrong side of a
        // frame fails the case just as a missing one does.
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"an inactive object runs nothing until first activated",
         [](SceneFixture& f) {
             SceneObject& a = Inactive(f, "A");
             f.Record(a, "a");
             f.Frame();
             // Create and Enable come from this call, before the second mark; Start waits for the
             // frame after it.
             a.SetActive(true);
             f.Frame();
         },
         {"|", "a:Create", "a:Enable", "|", "a:Start", "a:Update", "a:LateUpdate"}},
        {"a disabled component is created, and enabled and started only once enabled",
         [](SceneFixture& f) {
             SceneObject& a = Inactive(f, "A");
             Recorder& recorder = f.Record(a, "a");
             // Switched off before the object is ever active, so the activation below yields
             // Create alone.
             recorder.SetEnabled(false);
             a.SetActive(true);
             f.Frame();
             recorder.SetEnabled(true);
             f.Frame();
         },
         {"a:Create", "|", "a:Enable", "|", "a:Start", "a:Update", "a:LateUpdate"}},
        {"an inactive parent holds its children back; activation runs parents first",
         [](SceneFixture& f) {
             SceneObject& parent = Inactive(f, "P");
             // The child's recorder is added before the parent's, so the parent-first order
             // expected below comes from the hierarchy and not from the order of adding.
             f.Record(parent.CreateChild("C"), "c");
             f.Record(parent, "p");
             parent.SetActive(true);
             f.Frame();
         },
         {"p:Create", "p:Enable", "c:Create", "c:Enable", "|", "p:Start", "c:Start", "p:Update", "c:Update",
          "p:LateUpdate", "c:LateUpdate"}},
        {"moving under an inactive parent disables; moving back enables without a second start",
         [](SceneFixture& f) {
             SceneObject& a = f.scene.CreateObject("A");
             SceneObject& hidden = Inactive(f, "Hidden");
             f.Record(a, "a");
             f.Frame();
             // The object stays active itself but now has an inactive ancestor, which is enough to
             // disable it at once, before the next mark.
             a.SetParent(&hidden);
             f.Frame();
             // A null parent makes it a root object again.
             a.SetParent(nullptr);
             f.Frame();
         },
         {"a:Create", "a:Enable", "|", "a:Start", "a:Update", "a:LateUpdate", "a:Disable", "|", "a:Enable",
          "|", "a:Update", "a:LateUpdate"}},
        {"an object activated during the update starts and updates in the next frame",
         [](SceneFixture& f) {
             SceneObject& b = Inactive(f, "B");
             f.Record(b, "b");
             // The activation lands in the middle of the update pass, so b gets Create and Enable
             // there but not even a LateUpdate in that frame. The callback runs again in the
             // second frame, where activating an active object adds no steps.
             f.Record(f.scene.CreateObject("A"), "a").onUpdate = [&b](Recorder&) { b.SetActive(true); };
             f.Frame();
             f.Frame();
         },
         {"a:Create", "a:Enable", "|", "a:Start", "a:Update", "b:Create", "b:Enable", "a:LateUpdate", "|",
          "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
        {"a component added during the update starts and updates in the next frame",
         [](SceneFixture& f) {
             f.Record(f.scene.CreateObject("A"), "a").onUpdate = [&f](Recorder& self) {
                 // An object already has one component of its own, so the count is 2 with only "a"
                 // attached. Adding "c" makes it 3, which keeps the second frame from adding
                 // another.
                 if (self.Object().ComponentCount() == 2) {
                     f.Record(self.Object(), "c");
                 }
             };
             f.Frame();
             f.Frame();
         },
         {"a:Create", "a:Enable", "|", "a:Start", "a:Update", "c:Create", "c:Enable", "a:LateUpdate", "|",
          "c:Start", "a:Update", "c:Update", "a:LateUpdate", "c:LateUpdate"}},
        {"an object destroyed during the update is stepped to the end of the frame, then destroyed",
         [](SceneFixture& f) {
             SceneObject& b = f.scene.CreateObject("B");
             // Holds a Ref and not a plain reference because the callback runs again in the second
             // frame, when B is gone and Get returns null.
             f.Record(f.scene.CreateObject("A"), "a").onUpdate = [target = Ref<SceneObject>(b)](Recorder&) {
                 if (SceneObject* alive = target.Get()) {
                     alive->Destroy();
                 }
             };
             // Attached after A's recorder although B was created first, so a updates before b and
             // the destruction comes before b's own update.
             f.Record(b, "b");
             f.Frame();
             f.Frame();
         },
         {"a:Create", "a:Enable", "b:Create", "b:Enable", "|", "a:Start", "b:Start", "a:Update", "b:Update",
          "a:LateUpdate", "b:LateUpdate", "b:Disable", "b:Destroy", "|", "a:Update", "a:LateUpdate"}},
        {"an object destroyed at once during the update is not stepped again",
         [](SceneFixture& f) {
             SceneObject& b = f.scene.CreateObject("B");
             f.Record(f.scene.CreateObject("A"), "a").onUpdate = [target = Ref<SceneObject>(b)](Recorder&) {
                 if (SceneObject* alive = target.Get()) {
                     // Disable and Destroy run inside this call. b has started in this frame, yet
                     // the update pass skips it from here on.
                     alive->DestroyImmediate();
                 }
             };
             f.Record(b, "b");
             f.Frame();
         },
         {"a:Create", "a:Enable", "b:Create", "b:Enable", "|", "a:Start", "b:Start", "a:Update", "b:Disable",
          "b:Destroy", "a:LateUpdate"}},
        {"an object destroyed before its start runs its destroy steps and never starts",
         [](SceneFixture& f) {
             SceneObject& a = f.scene.CreateObject("A");
             f.Record(a, "a");
             // The pending Start is dropped with the object, and the frame that follows is empty.
             a.DestroyImmediate();
             f.Frame();
         },
         {"a:Create", "a:Enable", "a:Disable", "a:Destroy", "|"}},
        {"children are destroyed with their parent, parents first",
         [](SceneFixture& f) {
             SceneObject& parent = f.scene.CreateObject("P");
             f.Record(parent, "p");
             f.Record(parent.CreateChild("C"), "c");
             // Called before the first frame, yet both objects still start and update, since the
             // teardown comes at the end of that frame.
             parent.Destroy();
             f.Frame();
         },
         {"p:Create", "p:Enable", "c:Create", "c:Enable", "|", "p:Start", "c:Start", "p:Update", "c:Update",
          "p:LateUpdate", "c:LateUpdate", "p:Disable", "c:Disable", "p:Destroy", "c:Destroy"}},
        {"an object never activated is destroyed without steps",
         [](SceneFixture& f) {
             SceneObject& a = Inactive(f, "A");
             f.Record(a, "a");
             // Destroy steps pair with Create: a component that was never created has nothing to
             // undo, so the journal holds the frame mark alone.
             a.Destroy();
             f.Frame();
         },
         {"|"}},
        {"a component destroyed alone leaves its object running",
         [](SceneFixture& f) {
             SceneObject& a = f.scene.CreateObject("A");
             f.Record(a, "keep");
             // Destroys the component and not the object; it too runs on until the end of the
             // frame, while "keep" carries on into the next.
             Destroy(f.Record(a, "gone"));
             f.Frame();
             f.Frame();
         },
         {"keep:Create", "keep:Enable", "gone:Create", "gone:Enable", "|", "keep:Start", "gone:Start",
          "keep:Update", "gone:Update", "keep:LateUpdate", "gone:LateUpdate", "gone:Disable", "gone:Destroy",
          "|", "keep:Update", "keep:LateUpdate"}},
        {"updates run in the order the components were last enabled",
         [](SceneFixture& f) {
             SceneObject& a = f.scene.CreateObject("A");
             Recorder& first = f.Record(a, "first");
             f.Record(a, "second");
             f.Frame();
             // Both steps run at once, and enabling again puts the component at the back of the
             // order. The second frame therefore updates "second" before "first", and the late
             // updates follow the same order.
             first.SetEnabled(false);
             first.SetEnabled(true);
             f.Frame();
         },
         {"first:Create", "first:Enable", "second:Create", "second:Enable", "|", "first:Start",
          "second:Start", "first:Update", "second:Update", "first:LateUpdate", "second:LateUpdate",
          "first:Disable", "first:Enable", "|", "second:Update", "first:Update", "second:LateUpdate",
          "first:LateUpdate"}},
    };
    for (const Case& c : cases) {
        // A new scene and journal for each case, so no steps leak from one case into the next.
        SceneFixture f;
        c.run(f);
        EXPECT_EQ(f.journal->Take(), c.expected) << c.name;
    }
}

TEST(LifecycleTests, AFailingStepIsReportedAndTheOthersStillRun) {
    // Declared before the fixture, so it is destroyed after it and is still capturing while the
    // scene is torn down.
    Core::ConsoleCapture console;
    SceneFixture f;
    SceneObject& a = f.scene.CreateObject("A");
    f.Record(a, "bad").onUpdate = [](Recorder&) { throw std::runtime_error("update broke"); };
    f.Record(a, "good");
    f.driver.StepFrames(2);
    // One report per frame for two frames: a step that throws does not disable its component,
    // which is updated and fails again.
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Error), 2u);
    // The report names the step, the component's type and the object, enough to find the culprit
    // without a debugger.
    EXPECT_TRUE(
        console.Contains(Core::ConsoleLevel::Error, "OnUpdate of Tovak::Engine::Testing::Recorder on \"A\""));
    EXPECT_TRUE(console.Contains("update broke"));
    const Lines lines = f.journal->Take();
    // "good" comes after "bad" in the update order, so it would miss both updates if the exception
    // left the pass.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "good:Update"), 2);
}

TEST(LifecycleTests, AChildListIsNotChangedWhileItIsWalked) {
    Core::ConsoleCapture console;
    SceneFixture f;
    // Being inactive delays the child's Enable until the activation below, which leaves time to
    // install the callback first.
    SceneObject& parent = Inactive(f, "Parent");
    SceneObject& child = parent.CreateChild("Child");
    SceneObject& sibling = parent.CreateChild("Sibling");
    f.Record(child, "child").onEnable = [&](Recorder& self) {
        // The parent's children are being walked: no change to them...
        EXPECT_THROW(parent.CreateChild("Late"), std::logic_error);
        // Each of these three calls would remove the sibling from the list being walked or reorder
        // it.
        EXPECT_THROW(sibling.SetParent(nullptr), std::logic_error);
        EXPECT_THROW(sibling.SetAsFirstSibling(), std::logic_error);
        EXPECT_THROW(sibling.DestroyImmediate(), std::logic_error);
        // ...but an object may fill its own children, and deferred destruction is always allowed.
        self.Object().CreateChild("Own");
        // Only marks the sibling; it leaves the list at the end of the frame, when no walk is
        // under way.
        sibling.Destroy();
        // An uncaught refusal is reported with the step.
        parent.CreateChild("Uncaught");
    };
    // The exception from the last CreateChild stops at the step that raised it: this call returns
    // normally and the console holds the report.
    parent.SetActive(true);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "Cannot change the children of \"Parent\""));
    // Neither "Late" nor "Uncaught" was added, and the sibling still counts until the next frame
    // has torn it down.
    EXPECT_EQ(parent.ChildCount(), 2u);
    f.driver.Step();
    EXPECT_EQ(parent.ChildCount(), 1u);
    // The child called "Own", added to an object whose own list was not being walked.
    EXPECT_EQ(child.ChildCount(), 1u);
}

// Sets a flag when the routine's frame goes, however it goes.
struct FrameEnd {
    explicit FrameEnd(bool& ended) : ended_(ended) {}
    ~FrameEnd() { ended_ = true; }
    // Must refer to something that outlives the routine's frame, because it is written while that
    // frame is being destroyed.
    bool& ended_;
};

// Counts frames in a routine until it is stopped.
class Ticker : public Component {
public:
    int ticks = 0;
    bool frameEnded = false;

    // Gives the id of the new routine, or 0 when the component is not allowed to run one.
    RoutineId Begin() {
        // The captured this lives in the lambda object and not in the coroutine's frame, so that
        // object has to last as long as the routine does.
        return StartRoutine([this]() -> Tasks::Task<> {
            // The loop below never ends by itself, so this local is destroyed only when the
            // suspended frame is torn down from outside.
            const FrameEnd end(frameEnded);
            for (;;) {
                // The wait comes before the count, so Begin adds no tick of its own and two frames
                // give exactly 2.
                co_await Tasks::NextFrame();
                ++ticks;
            }
        });
    }
};

TEST(LifecycleTests, RoutinesRunWhileEnabledAndStopAtDisableAndDestroy) {
    struct Case {
        const char* name;
        std::function<void(Ticker&, RoutineId)> stop;
        // A deferred destruction lets the routine run on to the end of the next frame.
        int ticks;
    };
    // Every case has 2 ticks when it is stopped. The immediate ways keep it at 2; the deferred
    // destruction allows one more frame, hence 3.
    const std::vector<Case> cases = {
        {"component disabled", [](Ticker& ticker, RoutineId) { ticker.SetEnabled(false); }, 2},
        {"object deactivated", [](Ticker& ticker, RoutineId) { ticker.Object().SetActive(false); }, 2},
        {"parent deactivated", [](Ticker& ticker, RoutineId) { ticker.Object().Parent()->SetActive(false); },
         2},
        {"object destroyed", [](Ticker& ticker, RoutineId) { ticker.Object().Destroy(); }, 3},
        {"component destroyed at once", [](Ticker& ticker, RoutineId) { DestroyImmediate(ticker); }, 2},
        {"routine stopped", [](Ticker& ticker, RoutineId routine) { ticker.StopRoutine(routine); }, 2},
        {"all routines stopped", [](Ticker& ticker, RoutineId) { ticker.StopAllRoutines(); }, 2},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        // The ticker sits under a parent so that one case can stop it from above.
        Ticker& ticker = f.scene.CreateObject("Parent").CreateChild("Ticker").AddComponent<Ticker>();
        // Some cases destroy the component, after which the plain reference may dangle. The checks
        // after the stop go through this pointer.
        const std::shared_ptr<Ticker> held = ticker.Object().SharedComponent(ticker);
        const RoutineId routine = ticker.Begin();
        EXPECT_TRUE(ticker.IsRoutineRunning(routine)) << c.name;
        f.driver.StepFrames(2);
        EXPECT_EQ(ticker.ticks, 2) << c.name;
        c.stop(ticker, routine);
        // A routine still alive after these three frames would have reached 5 ticks.
        f.driver.StepFrames(3);
        EXPECT_FALSE(held->IsRoutineRunning(routine)) << c.name;
        EXPECT_EQ(held->ticks, c.ticks) << c.name;
        // Shows that the coroutine's frame was really destroyed, not just left suspended and never
        // resumed.
        EXPECT_TRUE(held->frameEnded) << c.name;
    }
}

TEST(LifecycleTests, RoutinesAreRefusedUnlessActiveAndEnabledAndMayStopThemselves) {
    Core::ConsoleCapture console;
    SceneFixture f;
    SceneObject& hidden = Inactive(f, "Hidden");
    Ticker& idle = hidden.AddComponent<Ticker>();
    // A refused start returns the id 0 and logs an error instead of throwing.
    EXPECT_EQ(idle.Begin(), 0u);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "was not started"));

    // A routine that deactivates its own object, and one that destroys it at once, run on to their next
    // suspension and are never resumed.
    for (const bool destroy : {false, true}) {
        Ticker& self = f.scene.CreateObject("Self").AddComponent<Ticker>();
        const std::shared_ptr<Ticker> held = self.Object().SharedComponent(self);
        // Lives outside the routine, so it can be read after the routine's frame is gone.
        int after = 0;
        self.StartRoutine([&self, &after, destroy]() -> Tasks::Task<> {
            co_await Tasks::NextFrame();
            if (destroy) {
                self.Object().DestroyImmediate();
            } else {
                self.Object().SetActive(false);
            }
            // Reached although the routine has just been cancelled: running code is not
            // interrupted, and the stop takes effect at the next wait.
            ++after;
            co_await Tasks::NextFrame();
            ++after;
        });
        // The first frame resumes the routine and the second would resume it again, so a routine
        // that survived would leave 2 here and not 1.
        f.driver.StepFrames(3);
        EXPECT_EQ(after, 1) << destroy;
        // Both ways end the routine, but only one ends the component.
        EXPECT_EQ(held->IsDestroyed(), destroy);
    }

    Ticker& failing = f.scene.CreateObject("Failing").AddComponent<Ticker>();
    // The exception escapes after a suspension, so it surfaces inside the frame and not in
    // StartRoutine. It is logged at the Exception level, unlike a failing update, which is logged
    // as an Error.
    failing.StartRoutine([]() -> Tasks::Task<> {
        co_await Tasks::NextFrame();
        throw std::runtime_error("routine broke");
    });
    f.driver.Step();
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "routine broke"));
}

TEST(LifecycleTests, ReferencesToDestroyedObjectsAndComponentsReadAsMissing) {
    SceneFixture f;
    SceneObject& parent = f.scene.CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    Recorder& recorder = f.Record(child, "child");
    const Ref<SceneObject> parentRef = parent;
    const Ref<SceneObject> childRef = child;
    const Ref<Recorder> recorderRef = recorder;
    // Converted to the base type while the target is alive; it must follow the same target into
    // being missing.
    const Ref<Component> asComponent = recorderRef;
    // Keeps the component's memory past the teardown, for the checks at the end.
    const std::shared_ptr<Recorder> held = child.SharedComponent(recorder);

    parent.Destroy();
    // Still there until the frame's destruction phase, but already said to be going.
    EXPECT_EQ(childRef.Get(), &child);
    EXPECT_EQ(recorderRef->name, "child");
    EXPECT_TRUE(parent.IsDestroyed());
    // Only the parent was passed to Destroy; the mark covers its children and their components at
    // once.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_TRUE(recorder.IsDestroyed());

    f.driver.Step();
    // The memory is released by now (the sanitizer would catch a read of it): the references read as
    // missing, through their liveness tokens alone.
    for (const bool missing :
         {parentRef.IsMissing(), childRef.IsMissing(), recorderRef.IsMissing(), asComponent.IsMissing()}) {
        EXPECT_TRUE(missing);
    }
    // Get and the conversion to bool report a missing target quietly, while the arrow and Value
    // throw.
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_FALSE(recorderRef);
    // Two references to the same destroyed component stay equal, even with different static types.
    EXPECT_TRUE(recorderRef == asComponent);
    EXPECT_THAT([&] { recorderRef->name; }, ::testing::ThrowsMessage<MissingReferenceException>(
                                                HasSubstr("The referenced object has been destroyed")));
    EXPECT_THROW(Ref<SceneObject>().Value(), MissingReferenceException);
    // An empty reference never had a target, so it is not missing, although Value refuses it with
    // the same exception.
    EXPECT_FALSE(Ref<SceneObject>().IsMissing());
    // A component kept by its shared pointer keeps its memory, not its object.
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(held->name, "child");
    EXPECT_THROW(held->Object(), MissingReferenceException);
    EXPECT_EQ(f.scene.RootCount(), 0u);
}

// Reads a reference to another component in its own destroy step.
class Peer : public Component {
public:
    Ref<Recorder> other;
    // Shared with the test, which reads the result after this component has been released.
    std::shared_ptr<std::string> seen = std::make_shared<std::string>();

protected:
    // The null check has to come first, since the arrow throws on a missing reference.
    void OnDestroy() override { *seen = other.Get() == nullptr ? "missing" : other->name; }
};

// A component whose destroy step has run reads as missing to the steps of those torn down after it (an
// earlier sibling's object goes first), not as a component whose object is gone.
TEST(LifecycleTests, AComponentTornDownReadsAsMissingToTheStepsAfterIt) {
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("Root");
    // Created first, so it is torn down first: its destroy step has run by the time the peer's
    // does.
    Recorder& first = f.Record(root.CreateChild("First"), "first");
    Peer& peer = root.CreateChild("Second").AddComponent<Peer>();
    peer.other = first;
    // Copied before the destruction, because the peer itself cannot be read afterwards.
    const std::shared_ptr<std::string> seen = peer.seen;
    f.driver.Step();
    root.Destroy();
    f.driver.Step();
    EXPECT_EQ(*seen, "missing");
}

TEST(LifecycleTests, AComponentMayDestroyItsObjectFromInsideItsOwnStep) {
    SceneFixture f;
    SceneObject& a = f.scene.CreateObject("A");
    std::string nameAfter;
    f.Record(a, "a").onUpdate = [&nameAfter](Recorder& self) {
        // Runs Disable and Destroy before returning, in the middle of the update. The journal
        // therefore shows them right after a:Update, with no LateUpdate.
        self.Object().DestroyImmediate();
        // Its own memory lasts to the end of the frame.
        nameAfter = self.name;
        // The link to the object is already cut, although the component's own fields can still be
        // read.
        EXPECT_THROW(self.Object(), MissingReferenceException);
    };
    f.driver.Step();
    EXPECT_EQ(nameAfter, "a");
    EXPECT_EQ(f.journal->Take(),
              (Lines{"a:Create", "a:Enable", "a:Start", "a:Update", "a:Disable", "a:Destroy"}));
}

TEST(LifecycleTests, AHeldSceneCatchesUpWhenTheHoldEnds) {
    SceneFixture f;
    {
        // The hold lasts to the closing brace; recorders added under it get no steps, even though
        // their objects are active.
        const Scene::CreationHold hold(f.scene);
        SceneObject& a = f.scene.CreateObject("A");
        f.Record(a, "a");
        f.Record(a.CreateChild("B"), "b");
        // A whole frame passes with the hold in place and leaves only its mark.
        f.Frame();
    }
    f.Frame();
    // The delayed Create and Enable steps stand before the second mark: the end of the hold runs
    // them itself, parent first, and the next frame goes on with Start.
    EXPECT_EQ(f.journal->Take(), (Lines{"|", "a:Create", "a:Enable", "b:Create", "b:Enable", "|", "a:Start",
                                        "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST(LifecycleTests, EndingTheWorldRunsTheDisableAndDestroyStepsOfEveryObject) {
    // Declared before the world, which uses its loop, so the loop outlives the world and can still
    // be stepped after it.
    Core::TestDriver driver;
    auto journal = std::make_shared<Testing::Journal>();
    auto world = std::make_unique<World>(driver.Loop());
    Ref<Recorder> second;
    {
        Scene& first = world->CreateScene("First");
        first.CreateObject("A").AddComponent<Recorder>("a", journal);
        SceneObject& hidden = world->CreateScene("Second").CreateObject("B");
        second = &hidden.AddComponent<Recorder>("b", journal);
        // Deactivated only after its recorder has been created and enabled, so Disable is already
        // behind it and Destroy is still owed.
        hidden.SetActive(false);
    }
    driver.Step();
    // Drops the steps so far, leaving only those of the teardown to compare.
    journal->Take();
    world.reset();
    // The scene created second goes first. b gets no second Disable, while the still active a gets
    // both steps.
    EXPECT_EQ(journal->Take(), (Lines{"b:Destroy", "a:Disable", "a:Destroy"}));
    EXPECT_TRUE(second.IsMissing());
    // The loop must run on without touching anything of the world that has gone.
    driver.Step();
}

}  // namespace
}  // namespace Tovak::Engine
