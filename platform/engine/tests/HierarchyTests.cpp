/*
 * Tests the scene's object tree through a SceneFixture: finding objects by path, sibling order,
 * active state, layers and tags, transforms, reparenting and component lookup. The tests share no
 * objects, as each builds its own small tree in a new fixture. Transform values are chosen so that
 * the expected results can be worked out by hand from the parents' position, rotation and scale.
 * Where an effect is looked for only after a frame, the test steps the fixture's driver first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Engine {
namespace {

using Testing::SceneFixture;

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* object : objects) {
        names.push_back(object->Name());
    }
    return names;
}

TEST(HierarchyTests, ObjectsAreFoundByPathAndKeepTheirSiblingOrder) {
    SceneFixture f;
    SceneObject& screen = f.scene.CreateObject("Screen_Bingo");
    SceneObject& boosters = screen.CreateChild("GRP_Boosters");
    SceneObject& first = boosters.CreateChild("Booster");
    // A second child with the same name is allowed; a lookup by path then returns the earlier one.
    boosters.CreateChild("Booster");
    SceneObject& last = boosters.CreateChild("Last");

    EXPECT_EQ(f.scene.FindRoot("Screen_Bingo"), &screen);
    EXPECT_EQ(screen.Find("GRP_Boosters/Booster"), &first);
    EXPECT_EQ(screen.Find(""), &screen);
    EXPECT_EQ(screen.Find("GRP_Boosters/Missing"), nullptr);
    EXPECT_EQ(last.Path(), "Screen_Bingo/GRP_Boosters/Last");
    EXPECT_EQ(&last.Root(), &screen);
    EXPECT_TRUE(last.IsChildOf(screen));
    EXPECT_FALSE(screen.IsChildOf(last));

    last.SetAsFirstSibling();
    EXPECT_EQ(Names(boosters.Children()), (std::vector<std::string>{"Last", "Booster", "Booster"}));
    // An index past the end is clamped: among three children, 99 becomes 2.
    first.SetSiblingIndex(99);
    EXPECT_EQ(first.SiblingIndex(), 2u);
    last.SetAsLastSibling();
    EXPECT_EQ(Names(boosters.Children()), (std::vector<std::string>{"Booster", "Booster", "Last"}));
    EXPECT_EQ(&boosters.Child(0), &boosters.Child(0).Parent()->Child(0));

    // A new root goes behind the existing ones, so it has to be moved to come first. Roots are
    // ordered like siblings.
    f.scene.CreateObject("Second root").SetAsFirstSibling();
    EXPECT_EQ(Names(f.scene.Roots()), (std::vector<std::string>{"Second root", "Screen_Bingo"}));
    // "Last" lies below the screen, so this would close the tree into a ring; it is refused with
    // an exception.
    EXPECT_THROW(screen.SetParent(&last), std::logic_error);
}

TEST(HierarchyTests, ActiveInHierarchyFollowsEveryParent) {
    SceneFixture f;
    SceneObject& a = f.scene.CreateObject("A");
    SceneObject& b = a.CreateChild("B");
    SceneObject& c = b.CreateChild("C");
    struct Case {
        bool a, b, c;
        bool bInHierarchy, cInHierarchy;
    };
    for (const Case& k : {Case{true, true, true, true, true}, Case{false, true, true, false, false},
                          Case{true, false, true, false, false}, Case{true, true, false, true, false}}) {
        // The same three objects are reused for all cases, so each case sets every flag again. In
        // the last one C is off by itself, which leaves B active in the hierarchy.
        a.SetActive(k.a);
        b.SetActive(k.b);
        c.SetActive(k.c);
        EXPECT_EQ(b.ActiveInHierarchy(), k.bInHierarchy);
        EXPECT_EQ(c.ActiveInHierarchy(), k.cInHierarchy);
        // An object keeps its own flag while a parent is off, so it comes back as it was when the
        // parent is turned on.
        EXPECT_EQ(c.ActiveSelf(), k.c);
    }
}

TEST(HierarchyTests, LayersAndTagsAreSetAndChecked) {
    Core::ConsoleCapture console;
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("Root");
    SceneObject& child = root.CreateChild("Child");
    root.SetLayerRecursively(5);
    EXPECT_EQ(child.Layer(), 5);
    // An invalid layer does not throw: the error is logged with the object's path, and the layer
    // stays at the 5 set before.
    child.SetLayer(32);
    EXPECT_EQ(child.Layer(), 5);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "Layer 32 of \"Root/Child\""));
    EXPECT_TRUE(root.CompareTag("Untagged"));
    root.SetTag("MainCamera");
    EXPECT_TRUE(root.CompareTag("MainCamera"));
}

TEST(HierarchyTests, WorldValuesComposeAlongTheParents) {
    SceneFixture f;
    SceneObject& parent = f.scene.CreateObject("Parent");
    parent.Transform().SetLocalPosition({10, 0, 0});
    parent.Transform().SetLocalEulerAngles({0, 90, 0});
    parent.Transform().SetLocalScale({2, 2, 2});
    SceneObject& child = parent.CreateChild("Child");
    Transform& t = child.Transform();
    // The parent's scale turns (1, 0, 0) into (2, 0, 0), its rotation makes that (0, 0, -2), and
    // its position adds (10, 0, 0), giving (10, 0, -2). Any other order of these steps gives a
    // different result.
    t.SetLocalPosition({1, 0, 0});
    t.SetLocalEulerAngles({0, 0, 30});
    t.SetLocalScale({3, 3, 3});

    // Turning 90 degrees about y takes right to back.
    EXPECT_EQ(t.Position(), Vector3(10, 0, -2));
    EXPECT_EQ(t.EulerAngles(), Vector3(0, 90, 30));
    // Scales multiply along the parents, 2 * 3 = 6 on each axis.
    EXPECT_EQ(t.LossyScale(), Vector3(6, 6, 6));
    EXPECT_EQ(t.Parent(), &parent.Transform());
    const Vector3 point(0.5f, -2, 7);
    EXPECT_EQ(t.InverseTransformPoint(t.TransformPoint(point)), point);
    EXPECT_EQ(t.TransformDirection(Vector3::Forward()), t.Forward());
    EXPECT_EQ(t.InverseTransformVector(t.TransformVector(point)), point);
    // Setting a world position runs the same steps backwards: (0, 0, 0) less the parent's position
    // is (-10, 0, 0), turned back it is (0, 0, -10), and divided by the scale of 2 it is (0, 0,
    // -5).
    t.SetPosition({0, 0, 0});
    EXPECT_EQ(t.Position(), Vector3(0, 0, 0));
    EXPECT_EQ(t.LocalPosition(), Vector3(0, 0, -5));

    // Euler angles read back in [0, 360).
    t.SetLocalEulerAngles({-90, 0, 0});
    EXPECT_EQ(t.LocalEulerAngles(), Vector3(270, 0, 0));
    t.SetLocalRotation(Quaternion::Identity());
    // Without a space argument the turn is about the object's own axes, so it is multiplied on the
    // right of the rotation. The quarter turn about z takes up to left as seen from the parent.
    t.Rotate({0, 0, 90});
    EXPECT_EQ(t.Up(), parent.Transform().Rotation() * Vector3::Left());
    // A turn in world space goes on the left instead, before the parent's rotation in the product;
    // swapping the sides would give another orientation.
    t.Rotate({0, 90, 0}, Space::World);
    EXPECT_EQ(t.Rotation(),
              Quaternion::Euler(0, 90, 0) * parent.Transform().Rotation() * Quaternion::Euler(0, 0, 90));
}

TEST(HierarchyTests, ReparentingKeepsTheWorldValuesOrTheLocalOnes) {
    SceneFixture f;
    SceneObject& from = f.scene.CreateObject("From");
    from.Transform().SetLocalPosition({10, 0, 0});
    from.Transform().SetLocalScale({2, 2, 2});
    SceneObject& to = f.scene.CreateObject("To");
    to.Transform().SetLocalEulerAngles({0, 0, 90});
    SceneObject& moved = from.CreateChild("Moved");
    // Under From this is the world position 10 + 2 * 1 = 12 and 2 * 1 = 2, so (12, 2, 0).
    moved.Transform().SetLocalPosition({1, 1, 0});

    // By default the world values are kept, and the local ones are recomputed to cancel the 90
    // degree turn of the new parent.
    moved.SetParent(&to);
    EXPECT_EQ(moved.Transform().Position(), Vector3(12, 2, 0));
    EXPECT_EQ(moved.Transform().LossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(moved.Transform().EulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(moved.Parent(), &to);
    EXPECT_EQ(from.ChildCount(), 0u);

    // With false the local values are kept instead. Under To the local position was (2, -12, 0),
    // and without a parent that becomes the world position as well.
    moved.SetParent(nullptr, false);
    EXPECT_EQ(moved.Transform().LocalPosition(), moved.Transform().Position());
    EXPECT_EQ(f.scene.RootCount(), 3u);
}

class Widget : public Component {};
// Button derives from Widget, so a search for Widget has to find Buttons too.
class Button : public Widget {};

TEST(HierarchyTests, ComponentsAreFoundOnTheObjectBelowItAboveItAndInTheLoadedScenes) {
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("Root");
    SceneObject& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    Button& hiddenButton = hidden.AddComponent<Button>();
    SceneObject& shown = root.CreateChild("Shown");
    Widget& widget = shown.AddComponent<Widget>();
    Button& button = shown.AddComponent<Button>();

    EXPECT_EQ(shown.GetComponent<Widget>(), &widget);
    // The transform is a component like the others and comes first, so a search for the base class
    // returns it.
    EXPECT_EQ(shown.GetComponent<Component>(), &shown.Transform());
    EXPECT_EQ(shown.GetComponents<Widget>(), (std::vector<Widget*>{&widget, &button}));
    // The hidden button comes earlier in the tree, but objects that are not active are skipped
    // unless true is passed.
    EXPECT_EQ(root.GetComponentInChildren<Button>(), &button);
    EXPECT_EQ(root.GetComponentInChildren<Button>(true), &hiddenButton);
    EXPECT_EQ(root.GetComponentsInChildren<Button>(true), (std::vector<Button*>{&hiddenButton, &button}));
    // The new object lies below the inactive one, whose button is therefore passed over; the next
    // line finds it by including inactive objects.
    EXPECT_EQ(hidden.CreateChild("Deep").GetComponentInParent<Button>(), nullptr);
    EXPECT_EQ(hidden.Child(0).GetComponentInParent<Button>(true), &hiddenButton);
    EXPECT_EQ(&shown.GetOrAddComponent<Button>(), &button);
    EXPECT_EQ(root.GetComponent<Button>(), nullptr);
    // This button on the root matters below: it is the first Widget found in the world and the
    // third Button in the count.
    root.GetOrAddComponent<Button>();
    EXPECT_NE(root.GetComponent<Button>(), nullptr);

    Scene& second = f.world.CreateScene("Second");
    Widget& later = second.CreateObject("Other").AddComponent<Widget>();
    EXPECT_EQ(f.world.FindObjectOfType<Widget>(), root.GetComponent<Button>());
    // Results follow the order of the scenes, so the widget in the second scene comes last.
    EXPECT_EQ(f.world.FindObjectsOfType<Widget>().back(), &later);
    EXPECT_EQ(f.world.FindObjectsOfType<Button>(true).size(), 3u);
    EXPECT_EQ(f.world.FindScene("Second"), &second);
    EXPECT_EQ(later.Object().Scene()->Name(), "Second");
    // Creating a scene does not make it the active one.
    EXPECT_EQ(&f.world.ActiveScene(), &f.scene);
}

// Stands for the UI's rect transform.
class BoxTransform : public Transform {
public:
    Vector2 size;
};

TEST(HierarchyTests, ATransformSubclassTakesThePlainTransformsPlace) {
    SceneFixture f;
    SceneObject& plain = f.scene.CreateObject("Plain");
    plain.Transform().SetLocalPosition({4, 5, 6});
    // The reference is taken before the swap, to show later that the old transform is really gone.
    const Ref<Transform> old = &plain.Transform();
    // Adding a subclass of Transform replaces the existing one and takes over its local values;
    // the object does not end up with two, as the component count shows.
    BoxTransform& box = plain.AddComponent<BoxTransform>();
    EXPECT_EQ(&plain.Transform(), &box);
    EXPECT_EQ(box.LocalPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(plain.ComponentCount(), 1u);
    // The old transform is checked after a frame has passed, not straight after the swap.
    f.driver.Step();
    EXPECT_TRUE(old.IsMissing());

    SceneObject& made = plain.CreateChild<BoxTransform>("Box").Object();
    EXPECT_NE(made.GetComponent<BoxTransform>(), nullptr);
    // An object cannot be without a transform, so destroying it alone is refused.
    EXPECT_THROW(Destroy(made.Transform()), std::logic_error);
}

}  // namespace
}  // namespace Tovak::Engine
