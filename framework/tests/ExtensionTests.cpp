/*
 * Pins down the framework's small helpers, from ordinal suffixes and guarded handler calls to
 * tweens, view lists, the object pool and scroll snapping. Helpers on plain values are called
 * directly, while those that touch scene objects get a fresh SceneFixture for each test. Its world
 * runs on the driver's loop, so tweens advance when the test steps or runs the driver. Several
 * tests destroy an object while a handle, a pool or a tween call still refers to it, to show that
 * the helpers cope with that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tests/LogFixture.h"
#include "framework/utils/CollectionExtensions.h"
#include "framework/utils/ColorExtensions.h"
#include "framework/utils/DelegateExtensions.h"
#include "framework/utils/LayoutExtensions.h"
#include "framework/utils/NumberExtensions.h"
#include "framework/utils/ObjectPool.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "framework/utils/SetPropertyUtils.h"
#include "framework/utils/ViewExtensions.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Framework {
namespace {

using ::testing::ElementsAre;

// A frame loop on a manual clock, a world and one scene.
struct SceneFixture {
    // The order of these members matters: the world is built on the driver's loop and the scene
    // inside the world, and they are torn down the other way round.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Main");
};

// Has no behaviour of its own; the view list and pool tests need just a component type whose
// identity and active state they can follow.
class Row final : public Engine::Component {};

TEST(OrdinalSuffixTest, SuffixesFollowTheLastDigitsExceptTheTeens) {
    // The last two digits decide before the last one: 111 ends in 11 and gives "th", whereas 101
    // ends in 01 and gives "st". The negative cases take "th" too, even -21, whose positive
    // counterpart takes "st".
    const std::pair<int, std::string_view> cases[] = {
        {1, "1st"},     {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},
        {12, "12th"},   {13, "13th"}, {21, "21st"}, {22, "22nd"},   {111, "111th"},
        {112, "112th"}, {0, "0th"},   {-1, "-1th"}, {-21, "-21th"}, {101, "101st"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(ToStringWithOrdinalSuffix(number), text);
    }
}

class DelegateTest : public Testing::LogTest {};

TEST_F(DelegateTest, AnySafeStopsAtTheFirstTrueAndCountsAFailureAsFalse) {
    auto memory = ConfigureMemory();
    std::vector<std::string> calls;
    // The third handler would also return true, so the result alone cannot tell whether the search
    // stopped at the second. The recorded calls can.
    const std::vector<std::function<bool(const int&)>> handlers{
        [&](const int&) -> bool {
            calls.push_back("throws");
            throw std::runtime_error("invalid check failed");
        },
        [&](const int& id) {
            calls.push_back("second");
            return id == 7;
        },
        [&](const int&) {
            calls.push_back("third");
            return true;
        },
    };
    EXPECT_TRUE(AnySafe(handlers, 7));
    EXPECT_THAT(calls, ElementsAre("throws", "second"));
    EXPECT_THAT(memory->Texts(), ElementsAre("ERROR|default|invalid check failed"));
    // With no handlers nothing can be true, so the answer is false.
    EXPECT_FALSE(AnySafe(std::vector<std::function<bool(const int&)>>{}, 7));
}

TEST_F(DelegateTest, InvokeSafeLogsAFailingHandlerAndCallsTheNext) {
    auto memory = ConfigureMemory();
    std::vector<int> calls;
    const std::vector<std::function<void(int)>> handlers{
        [&](int value) { calls.push_back(value); },
        [](int) { throw std::runtime_error("tick handler failed"); },
        [&](int value) { calls.push_back(value * 2); },
    };
    InvokeSafe(handlers, 4);
    // The value 4 goes to the first handler as it is and to the third doubled, so the 8 proves
    // that the failure between them did not end the round.
    EXPECT_THAT(calls, ElementsAre(4, 8));
    EXPECT_THAT(memory->Texts(), ElementsAre("ERROR|default|tick handler failed"));
    // The log entry carries the exception itself besides its text.
    EXPECT_TRUE(memory->Entries()[0].event.exception);
}

TEST(SetPropertyUtilsTest, StoreOnlyWhatDiffers) {
    std::shared_ptr<std::string> stored;
    EXPECT_FALSE(SetClass(stored, std::shared_ptr<std::string>()));
    EXPECT_TRUE(SetClass(stored, std::make_shared<std::string>("a")));
    // This is a new string object with equal content. The result is false because the values
    // pointed to are compared, not the pointers.
    EXPECT_FALSE(SetClass(stored, std::make_shared<std::string>("a")));
    // Going from a value to null counts as a change, while null to null above does not.
    EXPECT_TRUE(SetClass(stored, std::shared_ptr<std::string>()));
    EXPECT_EQ(stored, nullptr);

    bool flag = false;
    EXPECT_FALSE(SetStruct(flag, false));
    EXPECT_TRUE(SetStruct(flag, true));

    // A difference below Color's own tolerance still counts.
    Engine::Color color = Engine::Color::White();
    EXPECT_FALSE(SetColor(color, Engine::Color::White()));
    EXPECT_TRUE(SetColor(color, Engine::Color(1, 1, 1, 0.99999f)));
    // Exact equality shows that the new alpha was really stored and not dismissed as close enough.
    EXPECT_EQ(color.a, 0.99999f);
}

TEST(CollectionExtensionsTest, FindDebugStringsAndAddIfMissing) {
    const std::vector<int> numbers{3, 8, 5, 10};
    // Find returns a pointer to the first match in order, here 8 and not the later 5 or 10, and
    // null when nothing matches. The assertion guards the dereference on the next line.
    ASSERT_NE(Find(numbers, [](int n) { return n > 4; }), nullptr);
    EXPECT_EQ(*Find(numbers, [](int n) { return n > 4; }), 8);
    EXPECT_EQ(Find(numbers, [](int n) { return n > 40; }), nullptr);
    EXPECT_THAT(FindAll(numbers, [](int n) { return n % 2 == 0; }), ElementsAre(8, 10));

    std::map<std::string, int> map;
    EXPECT_EQ(ToDebugString(&map), "{}");
    // The cast supplies the map type, which a bare nullptr would not let the template deduce.
    EXPECT_EQ(ToDebugString(static_cast<const std::map<std::string, int>*>(nullptr)), "null");
    EXPECT_TRUE(AddIfNotExistKey(map, "coins", 5));
    EXPECT_FALSE(AddIfNotExistKey(map, "coins", 9));
    EXPECT_TRUE(AddIfNotExistKey(map, "xp", 2));
    // The value 5 shows that the refused second insertion left the entry alone. The order is that
    // of the map's sorted keys.
    EXPECT_EQ(ToDebugString(&map), "{coins:5,xp:2}");
}

TEST(ColorExtensionsTest, ParseWithDefaultAndAlphaChanges) {
    // The last two digits are alpha: hexadecimal 80 is 128, so alpha becomes 128 / 255, about 0.5.
    EXPECT_EQ(TrySetColorFromString("#FF000080", Engine::Color::White()),
              Engine::Color(1, 0, 0, 128 / 255.0f));
    // Text that is no colour yields the given default instead of an error.
    EXPECT_EQ(TrySetColorFromString("not a colour", Engine::Color::Blue()), Engine::Color::Blue());
    EXPECT_EQ(WithA(Engine::Color::Red(), 0.25f), Engine::Color(1, 0, 0, 0.25f));

    SceneFixture f;
    auto& image = f.scene.CreateObject<Engine::RectTransform>("Image").Object().AddComponent<Engine::Image>();
    image.SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 1));
    SetAlpha(image, 0.5f);
    EXPECT_EQ(image.Color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST(ColorExtensionsTest, AColorTweenSetsTheMaterialAndFadesInUnscaledTime) {
    SceneFixture f;
    auto& image = f.scene.CreateObject<Engine::RectTransform>("Image").Object().AddComponent<Engine::Image>();
    f.driver.Step();
    // Scaled time now stands still, so a tween that depended on it would never reach the target
    // colour.
    f.driver.Loop().SetTimeScale(0);
    StartColorTween(&image, Engine::Color(1, 0, 0, 0.5f), nullptr, 0.5f);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(image.Tint(), (Engine::Color(1, 0, 0, 0.5f)));
    EXPECT_EQ(image.Material(), image.DefaultMaterial());

    // The handle is taken while the graphic is alive, so that the call after its destruction
    // receives a reference to something gone.
    Engine::Ref<Engine::Graphic> gone(&image);
    image.Object().Destroy();
    EXPECT_NO_THROW(StartColorTween(gone, Engine::Color::Blue(), nullptr, 0.5f));
}

TEST(LayoutExtensionsTest, DOMoveTweensTheAnchoredPositionWithTheElementAsTarget) {
    SceneFixture f;
    auto& rect = f.scene.CreateObject<Engine::RectTransform>("Badge");
    // The last argument turns on snapping to whole numbers, so the x of 100.4 ends at 100 and the
    // halfway value must be whole as well.
    DOMove(rect, {100.4f, 50}, 1, true);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    // The tween is found through the element itself, which callers rely on to ask for or stop the
    // movement.
    EXPECT_TRUE(Tween::IsTweening(rect));
    const Engine::Vector2 halfway = rect.AnchoredPosition();
    EXPECT_EQ(halfway.x, std::round(halfway.x));
    // In total 0.5 + 0.6 = 1.1 s have run, just past the duration of one second.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2(100, 50)));
    EXPECT_FALSE(Tween::IsTweening(rect));
}

TEST(SceneObjectExtensionsTest, MissingObjectsAreLeftAlone) {
    SceneFixture f;
    Engine::SceneObject& root = f.scene.CreateObject("Lobby");
    Engine::SceneObject& child = root.CreateChild("Panel");
    Engine::SceneObject& leaf = child.CreateChild<Engine::RectTransform>("Title").Object();
    auto& label = leaf.AddComponent<Engine::Label>();

    EXPECT_EQ(GetPath(&leaf), "/Lobby/Panel/Title");
    EXPECT_EQ(GetPath(&root), "/Lobby");
    SafeSetActive(&child, false);
    EXPECT_FALSE(IsSafeActiveSelf(&child));
    SafeSetActive(Engine::Ref<Engine::Component>(&label), true);
    // Activating the title changes its own flag and leaves the inactive panel above it as it was.
    EXPECT_TRUE(child.ActiveSelf() == false && leaf.ActiveSelf());
    SafeSetText(&label, "Welcome");
    EXPECT_EQ(label.Text(), "Welcome");

    // Both handles are made before the destruction, so the calls below exercise references whose
    // object has gone, next to plain null.
    Engine::Ref<Engine::SceneObject> gone(&leaf);
    Engine::Ref<Engine::AText> goneText(&label);
    leaf.Destroy();
    EXPECT_NO_THROW(SafeSetActive(gone, true));
    EXPECT_NO_THROW(SafeSetText(goneText, "late"));
    EXPECT_FALSE(IsSafeActiveSelf(gone));
    EXPECT_EQ(GetPath(gone), std::nullopt);
    EXPECT_EQ(GetPath(nullptr), std::nullopt);
    EXPECT_FALSE(IsSafeActiveSelf(nullptr));
}

TEST(ViewExtensionsTest, GrowsFromTheTemplateThenDeactivatesTheRest) {
    SceneFixture f;
    Engine::SceneObject& list = f.scene.CreateObject("List");
    Engine::SceneObject& first = list.CreateChild("Row");
    // Moves the template off the origin, so the zero position checked on the copy below cannot
    // simply be inherited from it.
    first.Transform().SetLocalPosition({5, 5, 0});
    std::vector<Row*> views{&first.AddComponent<Row>()};

    // Grows the list from one to three by copying the first view. Each copy is placed under the
    // same parent and named after its index, hence Row1 and Row2.
    ValidateViewsCount(views, 3);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[1]->Object().Name(), "Row1");
    EXPECT_EQ(views[2]->Object().Name(), "Row2");
    EXPECT_EQ(views[2]->Object().Parent(), &list);
    EXPECT_EQ(views[1]->GetTransform().LocalPosition(), Engine::Vector3::Zero());
    for (Row* row : views) {
        EXPECT_TRUE(row->Object().ActiveSelf());
    }

    // Shrinking removes nothing: the views past the first are switched off and stay in the list
    // for later use.
    ValidateViewsCount(views, 1);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_TRUE(views[0]->Object().ActiveSelf());
    EXPECT_FALSE(views[1]->Object().ActiveSelf());
    EXPECT_FALSE(views[2]->Object().ActiveSelf());

    std::vector<Row*> empty;
    // An empty list has no first view to copy, so asking for one is an error.
    EXPECT_THROW(ValidateViewsCount(empty, 1), std::invalid_argument);
}

TEST(ObjectPoolTest, ClearPassesOverADestroyedEntryAndDestroysTheRest) {
    SceneFixture f;
    Engine::SceneObject& holder = f.scene.CreateObject("Tokens");
    int made = 0;
    ObjectPool<Row> pool(
        [&]() -> Row& { return holder.CreateChild("Token" + std::to_string(made++)).AddComponent<Row>(); });
    // All four are taken before any is returned, so the pool has to make four different rows.
    // Braced lists are evaluated from left to right, so rows[1] is Token1.
    std::vector<Row*> rows{&pool.GetObject(), &pool.GetObject(), &pool.GetObject(), &pool.GetObject()};
    for (Row* row : rows) {
        pool.ReturnObject(*row);
        EXPECT_FALSE(row->Object().ActiveSelf());
    }
    // Handles can tell that an object is gone; the raw pointers in rows must not be followed after
    // their object is destroyed.
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    for (Row* row : rows) {
        objects.emplace_back(&row->Object());
    }
    // Destroys an entry that lies in the pool, without the pool being told. Clear then has to pass
    // over it and still reach the entries after it.
    rows[1]->Object().Destroy();
    f.driver.Step();
    ASSERT_TRUE(objects[1].IsMissing());

    pool.Clear();
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_TRUE(objects[0]->IsDestroyed());
    EXPECT_TRUE(objects[2]->IsDestroyed());
    EXPECT_TRUE(objects[3]->IsDestroyed());
}

TEST(ObjectPoolTest, GetObjectReusesTheOldestLiveEntry) {
    SceneFixture f;
    Engine::SceneObject& holder = f.scene.CreateObject("Tokens");
    int made = 0;
    ObjectPool<Row> pool([&]() -> Row& {
        ++made;
        return holder.CreateChild("Token").AddComponent<Row>();
    });
    Row& first = pool.GetObject();
    Row& second = pool.GetObject();
    pool.ReturnObject(first);
    pool.ReturnObject(second);
    // The older entry is now dead, so the pool must skip it and hand out the second.
    first.Object().Destroy();
    f.driver.Step();

    EXPECT_EQ(&pool.GetObject(), &second);
    EXPECT_TRUE(second.Object().ActiveSelf());
    // Nothing is left to reuse, so the factory runs a third time after the two calls at the start.
    pool.GetObject();
    EXPECT_EQ(made, 3);
}

Engine::RectTransform& RectChild(Engine::SceneObject& parent, std::string name, Engine::Vector2 size) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetSizeDelta(size);
    return rect;
}

TEST(SnapToTest, ScrollsTheLeastToShowTheChildWithItsMargin) {
    SceneFixture f;
    Engine::SceneObject& view = f.scene.CreateObject<Engine::RectTransform>("Scroll").Object();
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    Engine::RectTransform& viewport = RectChild(view, "Viewport", {100, 300});
    Engine::RectTransform& content = RectChild(viewport.Object(), "Content", {100, 1000});
    Engine::RectTransform& child = RectChild(content.Object(), "Item", {100, 50});
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);

    // Above the top: the view starts at -200, and the child's top at -150 plus the margin needs
    // -140, so the content moves to 140. Below the bottom: the child ends at -280 - 50 = -330,
    // with the margin -340, which is 40 beyond the lower edge at -300, so the content moves to 40.
    // Touching the margin: -10 + 10 = 0 is just inside and nothing moves.
    struct Case {
        const char* name;
        float contentY;
        float childTop;
        float expectedContentY;
    };
    // Visible span: top T = -contentY, bottom T - 300; margin 10.
    const Case cases[] = {
        {"inside with room", 0, -100, 0},
        {"above the top", 200, -150, 140},
        {"below the bottom", 0, -280, 40},
        {"touching the margin", 0, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The x of 7 is there to show that vertical snapping leaves the horizontal position alone.
        content.SetAnchoredPosition({7, c.contentY});
        child.SetAnchoredPosition({0, c.childTop});
        SnapTo(scroll, child, 10);
        EXPECT_FLOAT_EQ(content.AnchoredPosition().y, c.expectedContentY);
        EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 7);
    }
}

}  // namespace
}  // namespace Tovak::Framework
