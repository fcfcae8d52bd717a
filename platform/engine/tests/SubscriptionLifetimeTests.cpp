#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/rx/Subject.h"

namespace Tovak::Engine {
namespace {

using Testing::SceneFixture;

// Hears a subject for as long as it lives; its handler touches the component itself.
class Listener : public Component {
public:
    explicit Listener(Rx::Subject<int> source) : source_(std::move(source)) {}

    std::vector<int> heard;
    bool subscribedInDestroy = false;

protected:
    void OnCreate() override {
        source_.Subscribe([this](int value) { heard.push_back(value); }).AddTo(*this);
    }
    void OnDestroy() override { subscribedInDestroy = source_.HasObservers(); }

private:
    Rx::Subject<int> source_;
};

TEST(SubscriptionLifetimeTests, ASubscriptionAddedToAComponentEndsAtItsDestroyStep) {
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the end of the frame");
        SceneFixture f;
        Rx::Subject<int> source;
        SceneObject& object = f.scene.CreateObject("Listener");
        Listener& listener = object.AddComponent<Listener>(source);
        source.OnNext(1);
        EXPECT_EQ(listener.heard, (std::vector<int>{1}));
        if (immediate) {
            object.DestroyImmediate();
        } else {
            object.Destroy();
        }
        f.driver.Step();  // the component's memory is released here
        EXPECT_FALSE(source.HasObservers());
        source.OnNext(2);  // would reach freed memory if the subscription had outlived it
    }
}

TEST(SubscriptionLifetimeTests, TheComponentsOwnDestroyStepStillHearsAndASceneObjectIsAnOwnerToo) {
    SceneFixture f;
    Rx::Subject<int> source;
    SceneObject& object = f.scene.CreateObject("Listener");
    Listener& listener = object.AddComponent<Listener>(source);
    std::vector<int> heardByObject;
    source.Subscribe([&heardByObject](int value) { heardByObject.push_back(value); }).AddTo(object);
    object.DestroyImmediate();
    EXPECT_TRUE(listener.subscribedInDestroy);
    EXPECT_FALSE(source.HasObservers());
    source.OnNext(3);
    EXPECT_TRUE(heardByObject.empty());

    // An owner that is gone already ends the subscription at once.
    source.Subscribe([&heardByObject](int value) { heardByObject.push_back(value); }).AddTo(object);
    EXPECT_FALSE(source.HasObservers());
}

}  // namespace
}  // namespace Tovak::Engine
