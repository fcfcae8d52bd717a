/*
 * Tests how references between scene objects behave when those objects are copied or destroyed.
 * Widget streams must complete when their widget goes and must stay usable afterwards, and a
 * reference held through an interface must follow its component into a copy and notice its
 * destruction. The last test covers the typed access to an object's transform that the others
 * build on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Engine {
namespace {

using Testing::UiFixture;

TEST(WidgetStreamTests, AWidgetsStreamCarriesItsEventsAndEndsWhenTheWidgetIsDestroyed) {
    UiFixture f;
    auto& button = f.canvasObject.CreateChild<RectTransform>("BTN_Play").Object().AddComponent<Button>();
    auto& toggle = f.canvasObject.CreateChild<RectTransform>("TGL_Sound").Object().AddComponent<Toggle>();
    int clicks = 0;
    bool clicksEnded = false;
    std::vector<bool> values;
    bool valuesEnded = false;
    // The first callback receives clicks and the second the end of the stream. Both write to
    // locals by reference; these are declared before the subscriptions and so outlive them.
    Rx::Disposable clicked = button.OnClickAsObservable().Subscribe([&clicks] { ++clicks; },
                                                                    [&clicksEnded] { clicksEnded = true; });
    Rx::Disposable changed = toggle.OnValueChangedAsObservable().Subscribe(
        [&values](bool on) { values.push_back(on); }, [&valuesEnded] { valuesEnded = true; });
    f.driver.Step();
    button.Press();
    // Sets the opposite of the current value, so it is a real change whatever state a toggle
    // starts in.
    toggle.SetIsOn(!toggle.IsOn());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(values.size(), 1u);

    button.Object().DestroyImmediate();
    EXPECT_TRUE(clicksEnded);
    EXPECT_FALSE(valuesEnded);

    // A stream taken from a destroyed widget ends at once and never touches it.
    bool lateEnded = false;
    // This has to come before the next Step: the destroyed button's memory is still there until
    // then, so the reference can still be called through. After the step it must not be used.
    Rx::Disposable late = button.OnClickAsObservable().Subscribe([] {}, [&lateEnded] { lateEnded = true; });
    EXPECT_TRUE(lateEnded);
    f.driver.Step();  // the button's memory is released; disposing its streams touches nothing of it
    clicked.Dispose();
    late.Dispose();

    changed.Dispose();  // disposed first: the widget's end no longer reaches it
    toggle.Object().DestroyImmediate();
    EXPECT_FALSE(valuesEnded);
}

// A view that closes, referred to through the interface only.
class IClosable {
public:
    virtual ~IClosable() = default;
    virtual void Close() = 0;
};

// IClosable is not a Component, so the two bases are separate parts of the object and a pointer to
// one may differ from a pointer to the other.
class ClosableView : public Component, public IClosable {
public:
    void Close() override { ++closed; }
    int closed = 0;
};

struct Closer : Component {
    // Listed in References below by its member pointer, which lets copying find this field and aim
    // it at the copied view.
    Ref<IClosable> target;
    using Level = Di::Level<Closer>;
    using References = Engine::References<&Closer::target>;
};

TEST(WidgetStreamTests, ARefToAnInterfaceFollowsTheComponentThatImplementsItIntoCopies) {
    UiFixture f;
    auto popUp = SceneTemplate::Build("PopUp", [](SceneObject& root) {
        auto& view = root.CreateChild("View").AddComponent<ClosableView>();
        root.AddComponent<Closer>().target = &view;
    });
    // Instantiating a component copies its whole object with the children and returns the matching
    // component of the copy. The view is then looked up under that copy, so the check fails if
    // target still points into the template.
    Closer& copy = Instantiate(*popUp->Root().GetComponent<Closer>(), f.canvasObject);
    auto* copiedView = copy.Object().Find("View")->GetComponent<ClosableView>();
    ASSERT_NE(copiedView, nullptr);
    EXPECT_EQ(copy.target.Get(), static_cast<IClosable*>(copiedView));
    copy.target->Close();
    EXPECT_EQ(copiedView->closed, 1);

    // The reference has to turn null by itself here, as nothing clears it, and it reports that its
    // target went missing.
    copiedView->Object().DestroyImmediate();
    EXPECT_TRUE(copy.target.IsMissing());
    EXPECT_EQ(copy.target.Get(), nullptr);
}

TEST(WidgetStreamTests, ATypedChildGivesItsTransformAndTransformAsChecksTheClass) {
    UiFixture f;
    RectTransform& panel = f.canvasObject.CreateChild<RectTransform>("Panel");
    EXPECT_EQ(&panel.Object().TransformAs<RectTransform>(), &panel);
    EXPECT_EQ(panel.Object().Parent(), &f.canvasObject);
    SceneObject& plain = f.canvasObject.CreateChild("Plain");
    // A child created without a type has a transform of another class, so the typed access throws
    // and does not hand out a wrong reference.
    EXPECT_THROW(plain.TransformAs<RectTransform>(), std::logic_error);
}

}  // namespace
}  // namespace Tovak::Engine
