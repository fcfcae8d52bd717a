/*
 * Calls a range of scene, reference, subject and container functions from a worker thread and
 * checks that each throws with its own message. The targets are set up on the test's thread and
 * examined there again afterwards, to show that the refused calls changed nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/MainThread.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/rx/Subject.h"

namespace Tovak::Engine {
namespace {

using Testing::SceneFixture;

class Marker : public Component {};
struct Service {};

// Main-thread-only calls made from a worker thread are refused, each with a message naming the call,
// and leave what they would have changed alone.
TEST(MainThreadCheckTests, MainThreadOnlyCallsFromAWorkerThreadAreRefusedWithTheirMessage) {
    SceneFixture f;
    SceneObject& object = f.scene.CreateObject("Panel");
    Ref<SceneObject> ref = object;
    Rx::Subject<int> subject;
    std::vector<int> heard;
    Rx::Disposable subscription = subject.Subscribe([&heard](int value) { heard.push_back(value); });
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Scene");
    context->Container().Bind<Service>().FromInstance(std::make_shared<Service>());

    struct Case {
        const char* message;
        std::function<void()> call;
    };
    // Each message is the start of the full exception text, which is compared whole.
    const std::vector<Case> cases = {
        {"Ref::Get", [&] { (void)ref.Get(); }},
        {"SceneObject::SetActive", [&] { object.SetActive(false); }},
        {"SceneObject::CreateChild", [&] { object.CreateChild("Child"); }},
        {"SceneObject::AddComponent", [&] { object.AddComponent<Marker>(); }},
        {"SceneObject::Destroy", [&] { object.Destroy(); }},
        {"A subject's delivery", [&] { subject.OnNext(1); }},
        {"The container", [&] { (void)context->Container().Resolve<Service>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string refused;
        // The exception has to be caught on the worker, since one escaping a std::thread ends the
        // process. Joining before the text is read keeps the two threads from touching it
        // together.
        std::thread worker([&] {
            try {
                c.call();
            } catch (const Core::WrongThreadException& error) {
                refused = error.what();
            }
        });
        worker.join();
        EXPECT_EQ(refused, std::string(c.message) + " was called from a thread other than the main thread");
    }
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.ChildCount(), 0u);
    // The one component every object starts with; no Marker was added.
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_TRUE(heard.empty());
    // A destruction that had been queued despite the refusal would take effect in this frame and
    // leave the reference missing.
    f.driver.Step();
    EXPECT_EQ(ref.Get(), &object);
    subscription.Dispose();
}

}  // namespace
}  // namespace Tovak::Engine
