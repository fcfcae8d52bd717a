// The arc the moments' cards fan along, and the layout that places children on it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "collections/moments/views/Path2D.h"
#include "collections/moments/views/PathLayoutGroup.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Distribution = PathLayoutGroup::DistributionMethod;

// By plain geometry the radius is chord² / (8 x sagitta) + sagitta / 2, here 4/8 + 1/2 = 1, and
// the length is radius times angle, so pi. The chord is centred on the origin and the points run
// from its left end at 0 to its right end at 1.
TEST(Arc2DTest, AChordOfTwoWithASagittaOfOneIsAHalfCircle) {
    Engine::Testing::SceneFixture f;
    Arc2D& arc = f.scene.CreateObject("Arc").AddComponent<Arc2D>();
    arc.chord = 2;
    arc.sagitta = 1;
    const float pi = std::numbers::pi_v<float>;
    EXPECT_FLOAT_EQ(arc.GetRadius(), 1);
    EXPECT_FLOAT_EQ(arc.GetAngle(), pi);
    EXPECT_FLOAT_EQ(arc.GetLength(), pi);
    EXPECT_EQ(arc.GetCenter(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(arc.GetPoint(0), Engine::Vector3(-1, 0, 0));
    EXPECT_EQ(arc.GetPoint(0.5F), Engine::Vector3(0, 1, 0));
    EXPECT_EQ(arc.GetPoint(1), Engine::Vector3(1, 0, 0));
    // Bulging down, the arc runs the other way; more than half a circle when the sagitta passes half the
    // chord.
    arc.sagitta = -1;
    EXPECT_EQ(arc.GetPoint(0), Engine::Vector3(1, 0, 0));
    EXPECT_EQ(arc.GetPoint(0.5F), Engine::Vector3(0, -1, 0));
    // The radius is now 4/16 + 1 = 1.25 and the centre lies above the chord, so the arc covers
    // more than half a circle while its top still sits at the sagitta.
    arc.sagitta = 2;
    EXPECT_GT(arc.GetAngle(), pi);
    EXPECT_EQ(arc.GetPoint(0.5F), Engine::Vector3(0, 2, 0));
}

TEST(Arc2DTest, ASagittaBelowEightTimesTheSmallestFloatIsStraight) {
    Engine::Testing::SceneFixture f;
    Arc2D& arc = f.scene.CreateObject("Arc").AddComponent<Arc2D>();
    arc.chord = 300;
    // Zero and seven times the smallest denormal both lie under the limit, so neither may reach a
    // division by the sagitta. On the straight chord a quarter of the way is -150 + 0.25 x 300 =
    // -75.
    for (float sagitta : {0.0F, 7 * std::numeric_limits<float>::denorm_min()}) {
        arc.sagitta = sagitta;
        EXPECT_FLOAT_EQ(arc.GetLength(), 300);
        EXPECT_EQ(arc.GetPoint(0.25F), Engine::Vector3(-75, 0, 0));
    }
    // A sagitta above epsilon's tiny cousin but far below epsilon already bends the arc.
    arc.sagitta = 1e-6F;
    EXPECT_GT(arc.GetLength(), 299.0F);
    // The radius here is about 1.1e10, where neighbouring floats lie hundreds of units apart. The
    // test therefore asks for a finite height and a length near the chord, not for exact values.
    EXPECT_TRUE(std::isfinite(arc.GetPoint(0.25F).y));
}

class PathLayoutGroupTest : public ::testing::Test {
protected:
    // Builds a new fan on each call, with the arc and the layout on the same object. Nothing is
    // placed yet: the test sets the rule first and then calls SetChildren() or steps a frame.
    PathLayoutGroup& Layout(int children, float sagitta = 0) {
        Engine::SceneObject& root = f.scene.CreateObject("Fan");
        Arc2D& arc = root.AddComponent<Arc2D>();
        arc.chord = 300;
        arc.sagitta = sagitta;
        for (int i = 0; i < children; ++i) {
            root.CreateChild("Card" + std::to_string(i));
        }
        return root.AddComponent<PathLayoutGroup>();
    }
    // Rounds to a thousandth so that the positions can be compared exactly with whole numbers.
    // Inactive children are included.
    static std::vector<float> Xs(const PathLayoutGroup& layout) {
        std::vector<float> xs;
        const Engine::SceneObject& root = layout.Object();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            xs.push_back(std::round(root.Child(i).Transform().LocalPosition().x * 1000) / 1000);
        }
        return xs;
    }

    Engine::Testing::SceneFixture f;
};

TEST_F(PathLayoutGroupTest, ThreeChildrenOnAStraightChordOf300SitByTheRule) {
    struct Row {
        Distribution rule;
        float spacing;
        std::vector<float> xs;
    };
    // Around gives each of the three children a third of the chord and sets it in the middle of
    // its share, at 1/6, 1/2 and 5/6. Between puts the outer two on the ends. Fixed centres the
    // row; a spacing of 200 would need 400 of the 300 available, so the children end up 100 apart
    // instead.
    const Row rows[] = {
        {Distribution::FillSpaceAround, 0, {-100, 0, 100}},
        {Distribution::FillSpaceBetween, 0, {-150, 0, 150}},
        {Distribution::Fixed, 50, {-50, 0, 50}},
        {Distribution::Fixed, 200, {-100, 0, 100}},
    };
    for (const Row& row : rows) {
        PathLayoutGroup& layout = Layout(3);
        layout.distributionMethod = row.rule;
        layout.spacing = row.spacing;
        layout.SetChildren();
        EXPECT_EQ(Xs(layout), row.xs) << static_cast<int>(row.rule) << " spacing " << row.spacing;
    }
}

TEST_F(PathLayoutGroupTest, AnInactiveChildTakesNoShareAnOffsetWrapsAndTheCurveScales) {
    PathLayoutGroup& layout = Layout(3);
    // Two active children share the chord and sit at 0.25 and 0.75, which is -75 and 75. The curve
    // is read at those same points and gives scales of 1.25 and 1.75.
    layout.Object().Child(1).SetActive(false);
    layout.scaleCurve = Engine::AnimationCurve::Linear(0, 1, 1, 2);
    layout.SetChildren();
    const Engine::Transform& first = layout.Object().Child(0).Transform();
    const Engine::Transform& last = layout.Object().Child(2).Transform();
    EXPECT_FLOAT_EQ(first.LocalPosition().x, -75);
    EXPECT_FLOAT_EQ(last.LocalPosition().x, 75);
    EXPECT_FLOAT_EQ(first.LocalScale().x, 1.25F);
    EXPECT_FLOAT_EQ(last.LocalScale().y, 1.75F);

    // 0.75 + 0.5 wraps to 0.25.
    layout.timeOffset = 0.5F;
    layout.SetChildren();
    EXPECT_FLOAT_EQ(last.LocalPosition().x, -75);
    // A lone child sits in the middle, offset included.
    layout.Object().Child(2).SetActive(false);
    layout.timeOffset = 0;
    layout.SetChildren();
    EXPECT_FLOAT_EQ(first.LocalPosition().x, 0);
}

// SetChildren() is not called here: stepping the driver must place the children, including one
// added between two frames. The third card moves the second from the right end to the middle,
// where the height equals the sagitta of 40.
TEST_F(PathLayoutGroupTest, ACardFanFollowsTheArcEveryFrame) {
    PathLayoutGroup& layout = Layout(2, 40);
    layout.distributionMethod = Distribution::FillSpaceBetween;
    f.driver.Step();
    EXPECT_EQ(layout.Object().Child(0).Transform().LocalPosition(), Engine::Vector3(-150, 0, 0));
    layout.Object().CreateChild("Card2");
    f.driver.Step();
    EXPECT_EQ(layout.Object().Child(1).Transform().LocalPosition(), Engine::Vector3(0, 40, 0));
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
