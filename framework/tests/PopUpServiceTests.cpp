/*
 * Tests the pop-up service's queue from a caller's side. A request takes a slot, opens its pop-up,
 * ends for the caller when the pop-up closes, and gives the slot back only after the close
 * animation, when the next request may open. The tests vary what can disturb that path: locks,
 * immediate requests, slow or failed loads, data still awaited, and subscribers or objects that
 * vanish. Request records how each one ended, and the fixture's clock lets them look just before
 * and just after a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tests/PopUpFixture.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Binders.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Subject.h"

namespace Tovak::Framework {
namespace {

using ::testing::ElementsAre;
using Testing::PopUpFixture;

// Subscribes to a request and records "fired" or "error: <message>" when it ends.
struct Request {
    // Stays empty while the request is pending, and also when its stream completes without a
    // value, since completion is not recorded.
    std::vector<std::string> events;
    Rx::Disposable subscription;

    void Watch(const Rx::Observable<Rx::Unit>& stream) {
        // The handlers keep this, so a Request must stay where it is for as long as it is
        // subscribed.
        subscription = stream.Subscribe([this](Rx::Unit) { events.push_back("fired"); },
                                        [this](std::exception_ptr error) {
                                            try {
                                                // Rethrowing is how the message is reached from an
                                                // exception_ptr. Anything not derived from
                                                // std::exception would pass through this handler.
                                                std::rethrow_exception(error);
                                            } catch (const std::exception& e) {
                                                events.push_back(std::string("error: ") + e.what());
                                            }
                                        });
    }
};

// The close animation is 0.17 s and one frame: just under, nothing; its timer at 0.17 s; the frame after.
void FinishCloseAnimation(PopUpFixture& f) {
    f.Seconds(0.18);
    f.Frames(1);
}

// The opening animation (0.25 s) played to its end, frame by frame.
void OpenAnimation(PopUpFixture& f) {
    // 20 frames of 1/60 s make about 0.33 s, beyond the 15 frames that 0.25 s takes.
    for (int frame = 0; frame < 20; ++frame) {
        f.Seconds(1.0 / 60);
    }
}

TEST(PopUpServiceTests, RequestsQueuedBehindAnOpenPopUpOpenInOrderEachAfterTheCloseAnimation) {
    PopUpFixture f;
    Request a, b, c;
    a.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("A")));
    EXPECT_TRUE(f.IsOpen("A"));
    b.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("B")));
    c.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("C")));
    EXPECT_EQ(f.Find("B"), nullptr);
    // Queued requests do not count as opened: B and C are waiting and the count is still 1.
    EXPECT_EQ(f.service->OpenedCount(), 1);

    f.Find("A")->Close();
    // The caller hears of the close at once, before the animation has played; only the slot waits
    // for it.
    EXPECT_THAT(a.events, ElementsAre("fired"));
    // 0.16 s is just short of the 0.17 s animation, and the 0.02 s added next carries the total to
    // 0.18.
    f.Seconds(0.16);
    EXPECT_EQ(f.Find("B"), nullptr);
    f.Seconds(0.02);
    EXPECT_EQ(f.Find("B"), nullptr) << "the close wait ends one frame after its 0.17 s";
    f.Frames(1);
    EXPECT_TRUE(f.IsOpen("B"));
    EXPECT_EQ(f.Find("C"), nullptr);
    f.Frames(1);
    EXPECT_EQ(f.Find("A"), nullptr) << "the first pop-up is destroyed";

    f.Find("B")->Confirm();
    EXPECT_THAT(b.events, ElementsAre("fired"));
    FinishCloseAnimation(f);
    EXPECT_TRUE(f.IsOpen("C"));
    EXPECT_EQ(f.service->OpenedCount(), 1);
    EXPECT_TRUE(f.console.Contains("[POPUP] Show Tovak.Framework.GenericPopUpView"));
    EXPECT_TRUE(f.console.Contains("[POPUP] Showed Tovak.Framework.GenericPopUpView - 'B'"));
    EXPECT_TRUE(f.console.Contains("[POPUP] Closed Tovak.Framework.GenericPopUpView - 'A'"));
    // One true and false pair for each of the three openings: the loading screen is raised and
    // lowered again every time, never left up.
    EXPECT_THAT(f.loading->waitingCalls, ElementsAre(true, false, true, false, true, false));
}

TEST(PopUpServiceTests, ShowImmediatelyOpensOverAnOpenPopUpAndALockAndCounts) {
    PopUpFixture f;
    Request a, urgent;
    a.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("A")));
    f.service->SetPopUpsLocked(true);
    // The last argument asks for immediate opening, which passes both the queue behind A and the
    // lock. The pop-up is still counted, so the total is 2.
    urgent.Watch(
        f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("Urgent"), {}, true));
    EXPECT_TRUE(f.IsOpen("A"));
    EXPECT_TRUE(f.IsOpen("Urgent"));
    EXPECT_EQ(f.service->OpenedCount(), 2);
}

TEST(PopUpServiceTests, AFailedAssetLoadEndsWithTheNullInstanceErrorAndTheNextOpensAtOnce) {
    PopUpFixture f;
    // The failure arrives only after two frames, which leaves time to see the broken request
    // holding its slot.
    f.catalog->AddFailure("PopUps/Broken", "The bundle is damaged").Frames(2);
    Request a, broken, next;
    a.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("A")));
    broken.Watch(f.service->ShowPopUpFromAssetReference<GenericPopUpView>(
        Engine::AssetReference<Engine::SceneTemplate>("PopUps/Broken")));
    next.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("Next")));
    f.Find("A")->Close();
    FinishCloseAnimation(f);
    EXPECT_EQ(f.Find("Next"), nullptr) << "the broken request holds the slot while it loads";
    // The same two frames bring the error and open Next: a failed load has no close animation to
    // wait for.
    f.Frames(2);
    EXPECT_THAT(broken.events,
                ElementsAre("error: PopUp GenericPopUpView instance is null, possibly failed to load"));
    EXPECT_TRUE(f.IsOpen("Next"));
    EXPECT_EQ(f.service->OpenedCount(), 1);
}

TEST(PopUpServiceTests, AnAssetPopUpOpensWhenLoadedAndItsTemplateIsReleasedWithIt) {
    PopUpFixture f;
    f.catalog->Add<Engine::SceneTemplate>("PopUps/Reward", [] { return PopUpFixture::Template("Reward"); })
        .Frames(2);
    Request reward;
    reward.Watch(f.service->ShowPopUpFromAssetReference<GenericPopUpView>(
        Engine::AssetReference<Engine::SceneTemplate>("PopUps/Reward")));
    EXPECT_EQ(f.Find("Reward"), nullptr);
    f.Frames(2);
    ASSERT_TRUE(f.IsOpen("Reward"));
    // A second load of the same asset is a probe: the pop-up's reference and this one make 2, so a
    // fall to 1 shows that the pop-up's was released.
    auto held = f.assets.LoadAssetAsync<Engine::SceneTemplate>("PopUps/Reward");
    EXPECT_EQ(held.ReferenceCount(), 2);
    f.Find("Reward")->Close();
    FinishCloseAnimation(f);
    EXPECT_EQ(held.ReferenceCount(), 1) << "the pop-up's reference went with it";
    // Gives back the probe's own reference, which the service knows nothing about.
    held.Release();
    EXPECT_EQ(f.service->OpenedCount(), 0);
}

// A pop-up that waits for its data takes its place in the queue when asked for: once its turn has come it
// holds it until the data is there, and a pop-up asked for meanwhile opens only after it has closed. Data
// that never comes (its stream ends empty) or fails gives the turn up unopened.
TEST(PopUpServiceTests, APopUpWaitingForItsDataHoldsItsTurnAndOpensBeforeOnesAskedForMeanwhile) {
    struct Case {
        const char* data;
        // Ends the data's stream: with a value, without one, with an error.
        std::function<void(Rx::Subject<Rx::Unit>&)> end;
        // Whether the album should open. When it does not, its turn passes straight to the pop-up
        // asked for after it.
        bool opens;
        // What the caller has heard just after the data's stream ended. It is empty for "comes"
        // because the album is then open and not yet closed, and for "never comes" because the
        // request ends without a value.
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"comes",
         [](Rx::Subject<Rx::Unit>& data) {
             data.OnNext(Rx::Unit{});
             data.OnCompleted();
         },
         true,
         {}},
        {"never comes", [](Rx::Subject<Rx::Unit>& data) { data.OnCompleted(); }, false, {}},
        {"fails",
         [](Rx::Subject<Rx::Unit>& data) {
             data.OnError(std::make_exception_ptr(std::runtime_error("no album")));
         },
         false,
         {"error: no album"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        PopUpFixture f;
        f.catalog->Add<Engine::SceneTemplate>("PopUps/Album", [] { return PopUpFixture::Template("Album"); });
        Request open, album, other;
        open.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("Pack")));
        Rx::Subject<Rx::Unit> data;
        // The data stream goes in with the request itself. Waiting for it outside and asking
        // afterwards would put the album behind Other.
        album.Watch(f.service->ShowPopUpFromAddress("PopUps/Album", PopUpViewKind::Of<GenericPopUpView>(), {},
                                                    false, Rx::Observable<Rx::Unit>(data)));
        // Closing Pack brings the album's turn. Other is asked for only after that, so it meets a
        // slot already taken by a pop-up that is not showing.
        f.Find("Pack")->Close();
        FinishCloseAnimation(f);
        other.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("Other")));
        // Three frames give the template time to load, leaving the data as the only thing the
        // album still lacks.
        f.Frames(3);
        EXPECT_EQ(f.Find("Album"), nullptr) << "no album before its data";
        EXPECT_EQ(f.Find("Other"), nullptr) << "the album holds its turn while its data comes";
        c.end(data);
        f.Frames(2);
        EXPECT_EQ(f.IsOpen("Album"), c.opens);
        EXPECT_EQ(album.events, c.events);
        if (c.opens) {
            // Only an album that opened keeps Other waiting; in the other two cases Other must
            // already be open here, with no close to finish.
            EXPECT_EQ(f.Find("Other"), nullptr) << "asked for after the album, it waits for it";
            f.Find("Album")->Close();
            FinishCloseAnimation(f);
        }
        EXPECT_TRUE(f.IsOpen("Other"));
        EXPECT_EQ(f.service->OpenedCount(), 1);
    }
}

TEST(PopUpServiceTests, WaitForAllPopUpsCompletesOneFrameAfterTheThirdCloses) {
    PopUpFixture f;
    Request a, b, c, all;
    for (auto [request, name] : {std::pair{&a, "A"}, std::pair{&b, "B"}, std::pair{&c, "C"}}) {
        request->Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template(name)));
    }
    all.Watch(f.service->WaitForAllPopUps());
    // The logged number counts open pop-ups, so it is 1 with B and C queued, yet the wait covers
    // those two as well.
    EXPECT_TRUE(f.console.Contains("Waiting for 1 popup"));
    for (const char* name : {"A", "B"}) {
        f.Find(name)->Close();
        FinishCloseAnimation(f);
        // The extra frame matters: it is the delay after which the wait would end if A or B were
        // wrongly taken for the last.
        f.Frames(1);
        EXPECT_TRUE(all.events.empty()) << name;
    }
    f.Find("C")->Close();
    FinishCloseAnimation(f);
    // C is closed and its animation done, but the wait ends a frame later than that.
    EXPECT_TRUE(all.events.empty());
    f.Frames(1);
    EXPECT_THAT(all.events, ElementsAre("fired"));
}

TEST(PopUpServiceTests, CloseTwiceRunsDoOnCloseAndClosedOnceAndTheBackKeyClosesTheTopPopUp) {
    PopUpFixture f;
    Request a;
    int closes = 0;
    int closedEvents = 0;
    a.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(
        PopUpFixture::Template("A"),
        [&closes](GenericPopUpView& popUp) { popUp.SetDoOnClose([&closes] { ++closes; }); }, false));
    f.Frames(1);
    auto counting =
        f.Find("A")->ClosedAsObservable().Subscribe([&closedEvents](Rx::Unit) { ++closedEvents; });
    ASSERT_EQ(f.closables->closables.size(), 1u);
    f.closables->PressBack();
    // The back key has already closed A, but its animation has not played, so the object is still
    // there to take a second Close(). Neither the action nor the event may run again.
    f.Find("A")->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(closedEvents, 1);
    EXPECT_THAT(a.events, ElementsAre("fired"));
    EXPECT_TRUE(f.closables->closables.empty()) << "a closing pop-up is no longer the back key's target";
    counting.Dispose();
}

TEST(PopUpServiceTests, AConfirmThatDoesNotCloseLeavesThePopUpOpenAndTheCallerWaiting) {
    PopUpFixture f;
    Request a;
    a.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(
        PopUpFixture::Template("A"), [](GenericPopUpView& popUp) { popUp.CloseOnConfirm = false; }, false));
    // Confirm() normally closes, as the queue test above relies on. With CloseOnConfirm off it
    // does not, and the request, which ends with the close, stays pending.
    f.Find("A")->Confirm();
    EXPECT_TRUE(f.IsOpen("A"));
    EXPECT_TRUE(a.events.empty());
    f.Find("A")->Close();
    EXPECT_THAT(a.events, ElementsAre("fired"));
}

TEST(PopUpServiceTests, TwoRequestsReleasedByOneUnlockBothOpen) {
    PopUpFixture f;
    f.service->SetPopUpsLocked(true);
    Request a, b;
    a.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("A")));
    b.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("B")));
    EXPECT_EQ(f.service->OpenedCount(), 0);
    // Both had been held by the lock, not by an open pop-up, so one unlock lets both through and
    // they are open together, unlike requests made one behind the other.
    f.service->SetPopUpsLocked(false);
    EXPECT_TRUE(f.IsOpen("A"));
    EXPECT_TRUE(f.IsOpen("B"));
    EXPECT_EQ(f.service->OpenedCount(), 2);

    // One unlock more than there were locks. A count of -1 would swallow the next lock, bringing
    // it back only to 0.
    f.service->SetPopUpsLocked(false);
    EXPECT_EQ(f.service->LockCount(), 0) << "an unlock at 0 stays at 0";
}

TEST(PopUpServiceTests, APopUpOfTheSceneOpensThroughTheGateAndFreesItAfterItsCloseAnimation) {
    PopUpFixture f;
    // This pop-up is created by the test and handed to the service as an instance, so the service
    // opens it but does not make or load it.
    auto scenePopUp = f.context->Container().InstantiateComponent<GenericPopUpView>(
        *PopUpFixture::Template("Menu"), f.container);
    f.service->Register(scenePopUp.get());
    Request menu, queued;
    menu.Watch(f.service->ShowPopUp<GenericPopUpView>(*scenePopUp));
    EXPECT_TRUE(f.IsOpen("Menu"));
    EXPECT_EQ(f.service->OpenedCount(), 1);
    queued.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("Next")));
    scenePopUp->Close();
    EXPECT_THAT(menu.events, ElementsAre("fired"));
    // The slot obeys the same rule as for a copied pop-up: Next has to wait for the animation of
    // Menu.
    FinishCloseAnimation(f);
    EXPECT_TRUE(f.IsOpen("Next"));
    // Copies made from a template are destroyed after closing; this one must survive and only be
    // closed.
    EXPECT_NE(f.Find("Menu"), nullptr) << "a pop-up of the scene stays for its next opening";
    EXPECT_EQ(f.service->OpenedCount(), 1);
}

// Each way a request can end before or after its pop-up opened leaves the slot free for the next.
TEST(PopUpServiceTests, AbandonedRequestsGiveTheSlotBack) {
    struct Case {
        const char* name;
        // Runs one request up to the point where it is given up. Afterwards no slot may be held,
        // and each case checks its own traces.
        std::function<void(PopUpFixture&, Request&)> abandon;
    };
    const std::vector<Case> cases = {
        {"subscriber leaves during a slow load",
         [](PopUpFixture& f, Request& request) {
             f.catalog
                 ->Add<Engine::SceneTemplate>("PopUps/Slow", [] { return PopUpFixture::Template("Slow"); })
                 .Frames(5);
             request.Watch(f.service->ShowPopUpFromAssetReference<GenericPopUpView>(
                 Engine::AssetReference<Engine::SceneTemplate>("PopUps/Slow")));
             f.Frames(2);
             // Still loading with nothing to see, but the slot is already counted; leaving now has
             // to give it back.
             EXPECT_EQ(f.service->OpenedCount(), 1);
             request.subscription.Dispose();
             EXPECT_TRUE(f.console.Contains("Operation released"));
             // These frames run past the five the load takes, so a late result would have shown up
             // as an unwanted pop-up.
             f.Frames(5);
             EXPECT_EQ(f.Find("Slow"), nullptr);
         }},
        {"Open throws",
         [](PopUpFixture& f, Request& request) {
             request.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(
                 PopUpFixture::Template("Broken"),
                 [](GenericPopUpView&) { throw std::runtime_error("cannot fill"); }, false));
             EXPECT_THAT(request.events, ElementsAre("error: cannot fill"));
             f.Frames(1);
             EXPECT_EQ(f.Find("Broken"), nullptr) << "the instance is destroyed";
         }},
        {"scene unloaded mid-close",
         [](PopUpFixture& f, Request& request) {
             request.Watch(
                 f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("Gone")));
             f.Find("Gone")->Close();
             // 0.05 s is well inside the 0.17 s animation, so the object disappears while its
             // close wait is running. The 0.3 s that follow outlast that wait.
             f.Seconds(0.05);
             f.Find("Gone")->Object().DestroyImmediate();
             f.Seconds(0.3);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PopUpFixture f;
        Request first, next;
        test.abandon(f, first);
        // Checked before the next request, because a slot still held would leave Next queued for
        // good.
        EXPECT_EQ(f.service->OpenedCount(), 0);
        next.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(PopUpFixture::Template("Next")));
        EXPECT_TRUE(f.IsOpen("Next"));
        EXPECT_EQ(f.service->OpenedCount(), 1);
    }
}

// A service an opening binds for itself; the count of those alive.
class Tally final : public Core::IDisposable {
public:
    explicit Tally(std::shared_ptr<int> alive) : alive_(std::move(alive)) { ++*alive_; }
    // The count falls here and not in a destructor, so a test may keep a pointer to a Tally and
    // still see whether its context disposed of it.
    void Dispose() override { --*alive_; }

private:
    std::shared_ptr<int> alive_;
};

// Sits on the pop-up's template, so each copy brings this binding along for its own context.
class TallyInstaller : public Engine::Component, public Di::IInstaller {
public:
    static constexpr bool runsEachFrame = false;
    // Set on the template's component before any opening. The copies share the one counter, so it
    // adds up over all openings.
    std::shared_ptr<int> alive;
    void InstallBindings(Di::Container& container) override {
        // Bound as IDisposable as well as by its own type, because only Dispose() lowers the
        // count. The factory keeps its own copy of the pointer and does not need this component to
        // stay alive.
        container.Bind<Tally, Core::IDisposable>()
            .FromMethod([alive = alive] { return std::make_shared<Tally>(alive); })
            .AsSingle();
    }
};

class TallyUser : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    // Called by injection through the alias below. The test reads the field afterwards to learn
    // which Tally this copy was given.
    void Init(std::shared_ptr<Tally> given) { tally = std::move(given); }
    using Level = Di::Level<TallyUser>;
    using Injection = Di::Method<&TallyUser::Init>;
    std::shared_ptr<Tally> tally;
};

// A pop-up whose template carries an installer is injected from a context of its own for each opening, which
// ends with the pop-up: openings do not pile up in the service's context.
TEST(PopUpServiceTests, APopUpWithInstallersGetsAContextOfItsOwnForEachOpeningThatEndsWithIt) {
    PopUpFixture f;
    auto alive = std::make_shared<int>(0);
    auto popUp = PopUpFixture::Template("Own");
    popUp->Root().AddComponent<TallyInstaller>().alive = alive;
    popUp->Root().AddComponent<TallyUser>();
    // Keeping both pointers stops the second Tally from being allocated at the first one's
    // address, so the comparison at the end is a real one.
    std::vector<std::shared_ptr<Tally>> seen;
    for (int opening = 0; opening < 2; ++opening) {
        Request request;
        request.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(popUp));
        ASSERT_TRUE(f.IsOpen("Own"));
        const std::shared_ptr<Tally>& tally = f.Find("Own")->Object().GetComponent<TallyUser>()->tally;
        ASSERT_NE(tally, nullptr);
        seen.push_back(tally);
        // Exactly 1 in both rounds: a context left over from the first opening would make it 2 in
        // the second.
        EXPECT_EQ(*alive, 1);
        // The service's own context knows no Tally, so the binding went into a context below it.
        EXPECT_EQ(f.context->Container().TryResolve<Tally>(), nullptr);
        f.Find("Own")->Close();
        FinishCloseAnimation(f);
        // The closed pop-up is destroyed one frame after its slot is freed, and its context goes
        // with it.
        f.Frames(1);
        EXPECT_EQ(f.Find("Own"), nullptr);
        EXPECT_EQ(*alive, 0) << "the opening's context ended with its pop-up";
    }
    EXPECT_NE(seen[0], seen[1]);
}

// Where the open pop-ups draw, the dims over the whole screen left out: the panel with what stands out of it
// and shows (a badge over its top edge; not a hidden part, nor a clear one), the boxes of both when one opens
// on top of another, and nothing once they have closed.
TEST(PopUpServiceTests, TheOpenPopUpsContentRectHoldsWhatTheyDrawButTheirDims) {
    PopUpFixture f;
    f.world.SetScreenSize(1080, 1920);
    // Lets a frame pass with the new screen size before anything is measured.
    f.Frames(1);
    EXPECT_FALSE(f.service->OpenPopUpsContentRect().has_value()) << "none open";
    // The generic panel, 900 x 1060 in the screen's middle (y up): 90 to 990 across, 430 to 1490 up.
    auto below = PopUpFixture::Template("A");
    Engine::SceneObject& panel = *below->Root().Find("Panel");
    // Its top is 40 over the panel's: 1490 + 40 = 1530. At 200 wide it stays within the panel's
    // sides, so only the upper edge of the box moves.
    ViewKit::AddImage(ViewKit::PlaceFromTop(panel, "Badge", {0, -40}, {200, 80}), "UI/Panel",
                      Engine::Color::White());
    // If counted, this clear image would lift the box to 1490 + 300 = 1790, and the hidden one
    // after it to 1890. The first check, at 1530, rules out both.
    ViewKit::AddImage(ViewKit::PlaceFromTop(panel, "Clear", {0, -300}, {200, 80}), "UI/Panel",
                      Engine::Color::Clear());
    ViewKit::AddImage(ViewKit::PlaceFromTop(panel, "Hidden", {0, -400}, {200, 80}), "UI/Panel",
                      Engine::Color::White())
        .Object()
        .SetActive(false);
    // Its panel raised to 30 below the screen's top.
    auto onTop = PopUpFixture::Template("Urgent");
    // Raised by 400, the panel reaches from 830 to 1890 on a screen 1920 high.
    onTop->Root().Find("Panel")->TransformAs<Engine::RectTransform>().SetAnchoredPosition({0, 400});
    const auto expectBox = [&](float xMin, float yMin, float xMax, float yMax) {
        const std::optional<Engine::Rect> box = f.service->OpenPopUpsContentRect();
        // Leaves only this lambda when there is no box, so the values below are not read from an
        // empty optional; the test then goes on to its next check.
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(box->XMin(), xMin, 0.5f);
        EXPECT_NEAR(box->YMin(), yMin, 0.5f);
        EXPECT_NEAR(box->XMax(), xMax, 0.5f);
        EXPECT_NEAR(box->YMax(), yMax, 0.5f);
    };

    Request a, urgent;
    a.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(below));
    // Measured after the opening animation has ended, so the box is that of the pop-up at rest.
    OpenAnimation(f);
    {
        SCOPED_TRACE("one pop-up, its badge 40 over the panel's top");
        expectBox(90, 430, 990, 1530);
    }
    urgent.Watch(f.service->ShowPopUpFromTemplate<GenericPopUpView>(onTop, {}, true));
    OpenAnimation(f);
    {
        SCOPED_TRACE("a pop-up on top reaching up to 30 under the screen's top");
        // The box joins both pop-ups: the lower edge of 430 still comes from A, the upper one of
        // 1890 from Urgent.
        expectBox(90, 430, 990, 1890);
    }
    f.Find("Urgent")->Close();
    FinishCloseAnimation(f);
    f.Frames(1);
    {
        SCOPED_TRACE("the pop-up on top closed");
        // Back to the box of A alone, so a closed pop-up leaves nothing behind in the result.
        expectBox(90, 430, 990, 1530);
    }
    f.Find("A")->Close();
    FinishCloseAnimation(f);
    f.Frames(1);
    EXPECT_FALSE(f.service->OpenPopUpsContentRect().has_value()) << "all closed";
}

}  // namespace
}  // namespace Tovak::Framework
