/*
 * Drives two small lobby views through the scene fixture. A ShowView subclass leaves its remove
 * step pending until the test completes a subject, so update requests can pile up while one is
 * running. The notifications pop-up is put together by hand and its button clicked once. In both
 * tests the view is added before the fixture starts, and the checks follow from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "lobby/views/ShowView.h"
#include "lobby/views/bottom/NotificationsPopupView.h"
#include "lobby/views/tests/LobbySceneFixture.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application::Testing {
namespace {

// A strip whose remove step ends when the test says so.
class SlowShowView final : public Views::ShowView {
public:
    using Level = Di::Level<SlowShowView, Views::ShowView>;
    std::vector<std::string> steps;
    Rx::Subject<Rx::Unit> removed;

protected:
    Rx::Observable<Rx::Unit> RemoveStep() override {
        steps.emplace_back("remove");
        // Each update needs a fresh subject: one that has already completed would end the next
        // remove step as soon as it was subscribed to.
        removed = Rx::Subject<Rx::Unit>();
        return removed;
    }
    Rx::Observable<Rx::Unit> SpawnStep() override {
        steps.emplace_back("spawn");
        return Rx::Observable<>::ReturnUnit();
    }
};

TEST(ShowView, TheFirstUpdateInitialisesAndUpdatesAskedMeanwhileRunOnceAfter) {
    LobbySceneFixture f;
    auto& view = f.canvasObject.CreateChild<Engine::RectTransform>("Shows").Object().AddComponent<SlowShowView>();
    f.Start();
    EXPECT_TRUE(view.Initialized());
    EXPECT_TRUE(view.steps.empty()) << "the first update only marks the view";
    // The first request starts the remove step, which stays pending; the other two arrive
    // meanwhile and fold into a single rerun.
    view.RequestUpdate();
    view.RequestUpdate();
    view.RequestUpdate();
    EXPECT_EQ(view.steps, std::vector<std::string>{"remove"});
    view.removed.OnNext(Rx::Unit());
    view.removed.OnCompleted();
    EXPECT_EQ(view.steps, (std::vector<std::string>{"remove", "spawn", "remove"})) << "one more, not two";
    // The rerun has replaced the subject by now, so the error fails the second requested update.
    // The count of three takes in the initialising update, the completed one and this one.
    view.removed.OnError(std::make_exception_ptr(std::runtime_error("no shows")));
    EXPECT_EQ(view.CompletedUpdates(), 3) << "a failing update ends too, logged";
    view.RequestUpdate();
    // A fourth step proves that the failure did not leave the view waiting for ever.
    EXPECT_EQ(view.steps.size(), 4u);
}

TEST(NotificationsPopupView, ItsButtonTurnsNotificationsOffAndCloses) {
    LobbySceneFixture f;
    auto& root = f.canvasObject.CreateChild<Engine::RectTransform>("Notifications").Object();
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    auto& off = root.CreateChild<Engine::RectTransform>("BTN_Off").Object();
    auto& button = off.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&off.AddComponent<Engine::Image>());
    auto& view = root.AddComponent<Views::NotificationsPopupView>();
    view._disableNotificationsBtn = &button;
    f.Start();
    int disabled = 0;
    const Core::EventConnection connection = view.DisableNotifications().Connect([&] { ++disabled; });
    view.Open();
    button.OnClick().Raise();
    EXPECT_EQ(disabled, 1);
    EXPECT_TRUE(view.IsClosed());
    EXPECT_EQ(f.audio->calls.back(), "PlaySound(ButtonTap, 0, 1)");
}

}  // namespace
}  // namespace Tovak::Application::Testing
