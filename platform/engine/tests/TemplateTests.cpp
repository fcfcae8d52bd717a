/*
 * Builds templates, copies them with Instantiate and checks what a copy takes over, what it gets
 * anew and when its components run. The component types at the top carry references of several
 * shapes, and their References lists name the fields that have to follow the copy. Timing is read
 * from the fixture's journal, where recorders write one line per event, so the tests compare whole
 * sequences and not single flags. The later tests cover copies that fail half way, run-time state
 * such as subjects and events, and the lifetime of a template's own objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace Tovak::Engine {
namespace {

using Lines = std::vector<std::string>;
using Testing::Recorder;
using Testing::SceneFixture;

class TemplateLabel : public Component {
public:
    std::string text;
};

// A plain struct, not a component, that holds references. It has its own Level and References
// because ListView keeps it inside an optional: the list there names only the featured field, and
// this one names the references within it.
struct Entry {
    Ref<TemplateLabel> label;
    Ref<SceneObject> icon;
    using Level = Di::Level<Entry>;
    using References = Engine::References<&Entry::label, &Entry::icon>;
};

// Holds one of each shape a reference can take here: to a component, to an object, to something
// outside the template, in a vector, in an optional struct and to itself. The refreshes and
// pageSize fields hold no references, so they are absent from References.
class ListView : public Component {
public:
    Ref<TemplateLabel> title;
    Ref<SceneObject> content;
    Ref<TemplateLabel> outside;
    std::vector<Ref<TemplateLabel>> items;
    std::optional<Entry> featured;
    Ref<ListView> self;
    NotCopied<int> refreshes;
    int pageSize = 0;
    using Level = Di::Level<ListView>;
    using References = Engine::References<&ListView::title, &ListView::content, &ListView::outside,
                                          &ListView::items, &ListView::featured, &ListView::self>;
};

// A derived component lists only the reference it adds; its Level names ListView as the base. The
// first test checks both counter and the inherited title, so a break in that chain would show as a
// reference that still points into the template.
class CountedListView : public ListView {
public:
    Ref<TemplateLabel> counter;
    using Level = Di::Level<CountedListView, ListView>;
    using References = Engine::References<&CountedListView::counter>;
};

TEST(TemplateTests, ACopysReferencesPointIntoTheCopyAndOutsideReferencesStay) {
    SceneFixture f;
    TemplateLabel& outside = f.scene.CreateObject("Header").AddComponent<TemplateLabel>();
    // The header label is a scene object made before the template and captured by reference. It
    // lies outside the copied tree, so the copy must keep pointing at this very label, while the
    // references made below must move to the copy's own objects.
    auto list = SceneTemplate::Build("List", [&outside](SceneObject& root) {
        auto& view = root.AddComponent<CountedListView>();
        view.title = &root.CreateChild("Title").AddComponent<TemplateLabel>();
        SceneObject& content = root.CreateChild("Content");
        content.SetLayer(5);
        content.SetTag("Items");
        content.Transform().SetLocalPosition({1, 2, 3});
        view.content = content;
        for (const char* name : {"Item0", "Item1"}) {
            view.items.push_back(&content.CreateChild(name).AddComponent<TemplateLabel>());
        }
        // The two flags are set on different levels: the object Item1 is inactive and its label
        // component is disabled. Each is checked on its own below, so a copy that carried over
        // only one of them would fail.
        content.Child(1).SetActive(false);
        view.items[1]->SetEnabled(false);
        view.featured = Entry{view.items[0], content.Child(0)};
        view.self = &view;
        // Both references now name the same label, one from the derived level and one from the
        // base. In the copy they must again be equal to each other.
        view.counter = view.title;
        view.outside = &outside;
        *view.refreshes = 5;
        view.pageSize = 20;
    });
    SceneObject& parent = f.scene.CreateObject("Canvas");

    SceneObject& copy = Instantiate(list->Root(), parent);
    auto& view = *copy.GetComponent<CountedListView>();
    const auto& original = *list->Root().GetComponent<CountedListView>();
    EXPECT_EQ(&copy.Parent()->Transform(), &parent.Transform());
    EXPECT_EQ(view.title.Get(), copy.Find("Title")->GetComponent<TemplateLabel>());
    EXPECT_EQ(view.content.Get(), copy.Find("Content"));
    ASSERT_EQ(view.items.size(), 2u);
    EXPECT_EQ(view.items[0].Get(), copy.Find("Content/Item0")->GetComponent<TemplateLabel>());
    EXPECT_EQ(view.items[1].Get(), copy.Find("Content/Item1")->GetComponent<TemplateLabel>());
    // The entry's label was the template's first item, so after the copy it must equal the copy's
    // first item. This shows that the optional's contents were remapped to the same new object as
    // the vector's element.
    EXPECT_EQ(view.featured->label, view.items[0]);
    EXPECT_EQ(view.featured->icon.Get(), copy.Find("Content/Item0"));
    EXPECT_EQ(view.self.Get(), &view);
    EXPECT_EQ(view.counter, view.title);
    EXPECT_EQ(view.outside.Get(), &outside);
    // The template's counter was set to 5, but NotCopied gives the copy a freshly made int, which
    // is 0. The plain pageSize next to it is copied as 20.
    EXPECT_EQ(*view.refreshes, 0);
    EXPECT_EQ(view.pageSize, 20);
    // The template itself is untouched.
    EXPECT_EQ(original.title.Get(), list->Root().Find("Title")->GetComponent<TemplateLabel>());
    EXPECT_EQ(*original.refreshes, 5);
    // Names, flags, layers, tags and local values come along.
    const SceneObject& content = *copy.Find("Content");
    EXPECT_EQ(content.Layer(), 5);
    EXPECT_EQ(content.Tag(), "Items");
    EXPECT_EQ(content.Transform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(content.Child(1).ActiveSelf());
    EXPECT_FALSE(view.items[1]->Enabled());
    EXPECT_TRUE(view.items[0]->Enabled());
}

// A template of two recording objects; copies rename their recorders "copy" and "child" before creation.
struct PrefabFixture : SceneFixture {
    // The initializer calls Record through this, which works because the SceneFixture base is
    // constructed before this member. The recorders' names differ from those that Copy gives, so a
    // line written by the template itself would stand out in the journal.
    std::shared_ptr<SceneTemplate> prefab = SceneTemplate::Build("Prefab", [this](SceneObject& root) {
        Record(root, "template");
        Record(root.CreateChild("Child"), "template child");
    });

    // The callback runs on the finished tree before any component is created. It writes "before"
    // as a marker and renames the recorders, so the later lines prove that creation already sees
    // the prepared values.
    SceneObject& Copy() {
        return Instantiate(prefab->Root(), scene, [this](SceneObject& copy) {
            journal->Add("before");
            copy.GetComponent<Recorder>()->name = "copy";
            copy.Child(0).GetComponent<Recorder>()->name = "child";
        });
    }
};

// In the expected lists "|" marks the place where Frame was called. Lines before it were written
// directly by the copying or activating call, lines after it by the frame's own steps.
TEST(TemplateTests, ACopyIsCreatedAfterItsPreparationAndStartsInTheNextUpdate) {
    struct Case {
        const char* name;
        std::function<void(PrefabFixture&)> run;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"an active template",
         [](PrefabFixture& f) {
             f.Copy();
             f.Frame();
         },
         {"before", "copy:Create", "copy:Enable", "child:Create", "child:Enable", "|", "copy:Start",
          "child:Start", "copy:Update", "child:Update", "copy:LateUpdate", "child:LateUpdate"}},
        {"an inactive template",
         [](PrefabFixture& f) {
             // The inactive copy passes a whole frame without a line. Its creation is put off
             // until SetActive, which then runs Create and Enable for parent and child within the
             // call.
             f.prefab->Root().SetActive(false);
             SceneObject& copy = f.Copy();
             f.Frame();
             copy.SetActive(true);
         },
         {"before", "|", "copy:Create", "copy:Enable", "child:Create", "child:Enable"}},
        {"a template with an inactive child",
         [](PrefabFixture& f) {
             // Only the root is created by Copy; the child's two lines come from activating it on
             // the next line but one, as a child that is inactive at the copy has not been created
             // yet.
             f.prefab->Root().Child(0).SetActive(false);
             SceneObject& copy = f.Copy();
             copy.Child(0).SetActive(true);
         },
         {"before", "copy:Create", "copy:Enable", "child:Create", "child:Enable"}},
        {"an active template copied during an update",
         [](PrefabFixture& f) {
             // The flag lives inside the mutable lambda, so it keeps its value between updates.
             // The first Update finds false and makes the copy; the second frame finds true and
             // does nothing. The copy is created in the middle of the first frame but gets no
             // Start, Update or LateUpdate in it. In the second frame both Starts come before the
             // first Update.
             bool spawned = false;
             f.Record(f.scene.CreateObject("Spawner"), "spawner").onUpdate = [&f,
                                                                              spawned](Recorder&) mutable {
                 if (!std::exchange(spawned, true)) {
                     f.Copy();
                 }
             };
             f.Frame();
             f.Frame();
         },
         {"spawner:Create",  "spawner:Enable",     "|",
          "spawner:Start",   "spawner:Update",     "before",
          "copy:Create",     "copy:Enable",        "child:Create",
          "child:Enable",    "spawner:LateUpdate", "|",
          "copy:Start",      "child:Start",        "spawner:Update",
          "copy:Update",     "child:Update",       "spawner:LateUpdate",
          "copy:LateUpdate", "child:LateUpdate"}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, since the runs change the prefab's active flags and fill
        // the journal.
        PrefabFixture f;
        c.run(f);
        EXPECT_EQ(f.journal->Take(), c.expected) << c.name;
    }
}

// Passing a component copies the whole object that carries it and returns the matching component
// of the copy. The new object becomes the parent's last child, here index 1, and keeps the name
// "Item" without a suffix.
TEST(TemplateTests, TheComponentOverloadReturnsTheCopysComponent) {
    SceneFixture f;
    SceneObject& list = f.scene.CreateObject("List");
    TemplateLabel& first = list.CreateChild("Item").AddComponent<TemplateLabel>();
    first.text = "first";
    // A live object is copied the same way as a template (a list grows by copies of its first item).
    TemplateLabel& second = Instantiate(first, list);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.text, "first");
    EXPECT_EQ(&second.Object(), &list.Child(1));
    EXPECT_EQ(list.Child(1).Name(), "Item");
}

class Handle : public Component {
public:
    // Declaring the copy constructor below removes the implicit default one, which AddComponent
    // needs to place the component in the template.
    Handle() = default;
    Handle(const Handle& other) : Component(other) { throw std::logic_error("a handle is not copied"); }
};

// The two halves fail at different points: in the first a component's copy constructor throws, in
// the second the preparation callback does, when the tree is already copied. In both the exception
// reaches the caller and the parent has no child left. The step and the empty journal at the end
// show that the discarded recorder is not run later either.
TEST(TemplateTests, AFailedCopyLeavesNothingBehind) {
    SceneFixture f;
    SceneObject& parent = f.scene.CreateObject("Parent");
    auto locked = SceneTemplate::Build("Locked", [](SceneObject& root) {
        root.CreateChild("Inner").AddComponent<TemplateLabel>();
        root.AddComponent<Handle>();
    });
    EXPECT_THAT([&] { Instantiate(locked->Root(), parent); },
                ::testing::ThrowsMessage<std::logic_error>(::testing::HasSubstr("a handle is not copied")));
    EXPECT_EQ(parent.ChildCount(), 0u);

    auto plain = SceneTemplate::Build("Plain", [&f](SceneObject& root) { f.Record(root, "copy"); });
    EXPECT_THROW(Instantiate(plain->Root(), parent,
                             [](SceneObject&) -> void { throw std::runtime_error("injection failed"); }),
                 std::runtime_error);
    EXPECT_EQ(parent.ChildCount(), 0u);
    f.driver.Step();
    EXPECT_TRUE(f.journal->Take().empty());
}

// A view's run-time state as members: what one copy tells, only that copy's subscribers hear.
class CounterView : public Component {
public:
    Rx::Subject<int> clicked;
    Rx::ReactiveProperty<int> count{0};
    Rx::ReactiveCollection<std::string> lines;
    Rx::ReactiveDictionary<std::string, int> scores;
    Rx::Disposable subscription;
    NotCopied<Core::Event<int>> changed;
};

// The handlers capture this, so an instance has to stay where it was built. The subscriptions are
// declared last and therefore destroyed first, before the vectors that the handlers write to.
struct Heard {
    std::vector<int> clicks;
    std::vector<int> counts;
    std::vector<int> lineCounts;
    Rx::CompositeDisposable subscriptions;

    explicit Heard(CounterView& view) {
        view.clicked.Subscribe([this](int value) { clicks.push_back(value); }).AddTo(subscriptions);
        view.count.Subscribe([this](int value) { counts.push_back(value); }).AddTo(subscriptions);
        view.lines.ObserveCountChanged()
            .Subscribe([this](int value) { lineCounts.push_back(value); })
            .AddTo(subscriptions);
    }
};

TEST(TemplateTests, CopiesOfATemplateShareNoRunTimeState) {
    SceneFixture f;
    SceneObject& parent = f.scene.CreateObject("Parent");
    // Declared before the template, so the counter outlives the disposable that refers to it.
    int templateDisposals = 0;
    auto prefab = SceneTemplate::Build("Counter", [&templateDisposals](SceneObject& root) {
        CounterView& view = root.AddComponent<CounterView>();
        view.count.SetValue(5);
        view.lines.Add("configured");
        view.scores.Add("configured", 1);
        view.subscription = Rx::Disposable::Create([&templateDisposals] { ++templateDisposals; });
    });
    auto& original = *prefab->Root().GetComponent<CounterView>();
    // Subscribed before the copies are made. If a copy shared a subject or event with the
    // template, what the copy raises below would end up in these lists.
    Heard templateHeard(original);
    std::vector<int> templateChanges;
    const Core::EventConnection connection =
        original.changed->Connect([&templateChanges](int value) { templateChanges.push_back(value); });

    auto& first = *Instantiate(prefab->Root(), parent).GetComponent<CounterView>();
    auto& second = *Instantiate(prefab->Root(), parent).GetComponent<CounterView>();
    // The copies start from the template's values.
    EXPECT_EQ(first.count.Value(), 5);
    EXPECT_EQ(first.lines.Items(), std::vector<std::string>{"configured"});
    EXPECT_TRUE(first.subscription.IsEmpty());
    EXPECT_TRUE(first.changed->Empty());
    Heard firstHeard(first);
    Heard secondHeard(second);

    first.clicked.OnNext(1);
    first.count.SetValue(6);
    first.lines.Add("first");
    first.scores.Add("first", 2);
    first.changed->Raise(1);
    second.clicked.OnNext(2);
    // The copy's disposable is empty, so this must not run the template's action; the count of
    // disposals stays 0.
    first.subscription.Dispose();

    EXPECT_EQ(firstHeard.clicks, std::vector<int>{1});
    // A property tells its current value on subscription, hence 5 before 6. The collection reports
    // only changes: one configured line plus the added one gives the single count 2, and the
    // second copy's list stays empty.
    EXPECT_EQ(firstHeard.counts, (std::vector<int>{5, 6}));
    EXPECT_EQ(firstHeard.lineCounts, std::vector<int>{2});
    EXPECT_EQ(secondHeard.clicks, std::vector<int>{2});
    EXPECT_EQ(secondHeard.counts, std::vector<int>{5});
    EXPECT_TRUE(secondHeard.lineCounts.empty());
    EXPECT_EQ(second.lines.Count(), 1);
    EXPECT_EQ(second.scores.Items(), (std::map<std::string, int>{{"configured", 1}}));
    EXPECT_EQ(original.scores.Count(), 1);
    EXPECT_TRUE(templateHeard.clicks.empty());
    EXPECT_EQ(templateHeard.counts, std::vector<int>{5});
    EXPECT_TRUE(templateHeard.lineCounts.empty());
    EXPECT_TRUE(templateChanges.empty());
    EXPECT_EQ(templateDisposals, 0);
    // Outside a copy, a handle still shares: a subject handed to a subscriber is the view's own.
    Rx::Subject<int> shared = first.clicked;
    shared.OnNext(3);
    EXPECT_EQ(firstHeard.clicks, (std::vector<int>{1, 3}));
}

TEST(TemplateTests, ATemplatesObjectsRunNothingAndGoWithTheTemplate) {
    SceneFixture f;
    auto prefab = SceneTemplate::Create("Prefab");
    f.Record(prefab->Root(), "template");
    SceneObject& child = prefab->Root().CreateChild("Child");
    // A weak view of the child that can still be asked after the template is gone, when the plain
    // reference above would dangle.
    const Ref<SceneObject> childRef = child;
    f.Record(child, "template child");
    // Switching a scene object off and on would create and enable its components; in a template
    // the journal must stay empty.
    child.SetActive(false);
    child.SetActive(true);
    f.driver.Step();
    EXPECT_TRUE(f.journal->Take().empty());
    EXPECT_EQ(prefab->Root().Scene(), nullptr);
    EXPECT_THROW(prefab->Root().SetParent(&f.scene.CreateObject("Scene object")), std::logic_error);

    // Dropping the template releases its objects. The recorders were never created, so they write
    // no destroy lines either.
    prefab.reset();
    EXPECT_TRUE(childRef.IsMissing());
    EXPECT_TRUE(f.journal->Take().empty());
}

}  // namespace
}  // namespace Tovak::Engine
