/*
 * Pins down the numeric conventions of the math types: rotation direction and order, tolerances,
 * edge rules, clamping and the results for degenerate input. Most tests are tables of input and
 * expected value, with the case's name or input printed on failure. The tests share no state, so
 * each can be read and changed alone. Results that pass through trigonometry or blending are
 * compared within a tolerance, and exact equality is kept for values that must not drift.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/testing/Near.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;

TEST(MathTests, RotationsFollowTheEnginesConventions) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 from;
        Vector3 to;
    };
    // The axis {0, 2, 0} is not of unit length and still gives a plain quarter turn. Up to down is
    // the awkward pair for FromToRotation: opposite vectors have no single axis between them, so
    // one has to be chosen.
    const std::vector<Case> cases = {
        {"y turns forward to the right", Quaternion::Euler(0, 90, 0), Vector3::Forward(), Vector3::Right()},
        {"x turns forward down", Quaternion::Euler(90, 0, 0), Vector3::Forward(), Vector3::Down()},
        {"z turns right up", Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up()},
        {"about an axis", Quaternion::AngleAxis(90, {0, 2, 0}), Vector3::Forward(), Vector3::Right()},
        {"looking right", Quaternion::LookRotation(Vector3::Right()), Vector3::Forward(), Vector3::Right()},
        {"looking up with back as up", Quaternion::LookRotation(Vector3::Up(), Vector3::Back()),
         Vector3::Up(), Vector3::Back()},
        {"from up to right", Quaternion::FromToRotation(Vector3::Up(), Vector3::Right()), Vector3::Up(),
         Vector3::Right()},
        {"from up to down", Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()), Vector3::Up(),
         Vector3::Down()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.rotation * c.from, c.to)) << c.name;
    }
    // Left-handed: x cross y is z.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    // Euler angles apply z, then x, then y.
    const Vector3 v(0.3f, -1, 2);
    // In a product the rightmost rotation is applied first, so this reads z, x, y from right to
    // left.
    const Quaternion zxy =
        Quaternion::Euler(0, 60, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 45);
    EXPECT_TRUE(Quaternion::Euler(30, 60, 45) == zxy);
    // Applies the three turns to the vector one at a time, so the order is checked without relying
    // on the quaternion product.
    EXPECT_TRUE(Near(
        Quaternion::Euler(30, 60, 45) * v,
        Quaternion::Euler(0, 60, 0) * (Quaternion::Euler(30, 0, 0) * (Quaternion::Euler(0, 0, 45) * v))));
}

TEST(MathTests, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 given;
        Vector3 read;
    };
    // Negative and oversized angles come back wrapped: -90 as 270, 450 as 90. The tiny negative z
    // must read just below 360 and not as 360 itself.
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{0, -45, 0}, {0, 315, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{0, 0, -0.0001f}, {0, 0, 359.9999f}},
        {{90, 30, 0}, {90, 30, 0}},
        {{-90, 30, 0}, {270, 30, 0}},
        {{350, 190, 10}, {350, 190, 10}},
    };
    for (const Case& c : cases) {
        const Vector3 read = Quaternion::Euler(c.given).EulerAngles();
        EXPECT_TRUE(Near(read, c.read)) << c.given.x << " " << c.given.y << " " << c.given.z;
        // The range is half open: a full turn has to read as 0.
        EXPECT_TRUE(read.x >= 0 && read.x < 360 && read.y >= 0 && read.y < 360 && read.z >= 0 &&
                    read.z < 360);
        // Whatever three angles are read back, they must rebuild the same rotation.
        EXPECT_TRUE(Quaternion::Euler(read) == Quaternion::Euler(c.given));
    }
    // Looking straight up or down, the turn about z goes to y.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 20, 30).EulerAngles(), {90, 350, 0}));
}

TEST(MathTests, RotationsBlendAndCompare) {
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), quarter), 90, 1e-3);
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::Identity(), Quaternion::Slerp(Quaternion::Identity(), quarter, 0.5f)),
        45, 1e-3);
    // Slerp clamps its factor, so 3 acts as 1.
    EXPECT_TRUE(Quaternion::Slerp(Quaternion::Identity(), quarter, 3) == quarter);
    // Unclamped, the blend carries on past its end.
    EXPECT_TRUE(Quaternion::SlerpUnclamped(Quaternion::Identity(), quarter, 2) ==
                Quaternion::Euler(0, 180, 0));
    EXPECT_TRUE(Quaternion::LerpUnclamped(Quaternion::Identity(), quarter, 1) == quarter);
    // Turns by at most the given angle: 30 of the 90 degrees.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(),
                                  Quaternion::RotateTowards(Quaternion::Identity(), quarter, 30)),
                30, 1e-3);
    EXPECT_TRUE(quarter * quarter.Inverse() == Quaternion::Identity());
    // q and -q are the same rotation.
    EXPECT_TRUE(quarter == Quaternion(-quarter.x, -quarter.y, -quarter.z, -quarter.w));
    // A zero axis has no direction to normalize, so the result is no rotation instead of NaN.
    EXPECT_TRUE(Quaternion::AngleAxis(30, Vector3::Zero()) == Quaternion::Identity());
}

TEST(MathTests, VectorsCompareWithinATolerance) {
    // The pair 0.9e-5 and 1.1e-5 brackets the tolerance of 1e-5 from both sides.
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(0.9e-5f, 0, 0));
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(1.1e-5f, 0, 0));
    EXPECT_TRUE(Vector2(1, 1) == Vector2(1, 1.000005f));
    // A zero vector stays zero; dividing by its length would give NaN.
    EXPECT_EQ(Vector3(0, 0, 0).Normalized(), Vector3::Zero());
    // The length is 5, so the parts are 3/5 and 4/5.
    EXPECT_EQ(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    // The step of 3 is longer than the distance of 1, so it stops on the target without passing
    // it.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    EXPECT_NEAR(Vector3::Angle(Vector3::Up(), Vector3(1, 1, 0)), 45, 1e-3);
}

TEST(MathTests, MatricesTransformAndInvert) {
    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to
    // (2, 0, 0), and moves to (3, 2, 3).
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3}));
    // A direction takes the scale and rotation but not the translation.
    EXPECT_TRUE(Near(trs.MultiplyVector({0, 0, 1}), {2, 0, 0}));
    // The full version also divides by w, which is 1 for a matrix built this way, so the two
    // agree.
    EXPECT_TRUE(Near(trs.MultiplyPoint({1, 0, 0}), trs.MultiplyPoint3x4({1, 0, 0})));
    const Matrix4x4 product = trs * trs.Inverse();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(product(r, c), r == c ? 1 : 0, 1e-5);
        }
    }
    EXPECT_EQ(Matrix4x4().Inverse(), Matrix4x4());
}

TEST(MathTests, RectanglesContainAndOverlap) {
    // Given as corner and size, so it spans 10 to 40 in x and 20 to 60 in y.
    const Rect rect(10, 20, 30, 40);
    // The lower edges belong to the rectangle and the upper ones do not, so rectangles side by
    // side never both claim a point.
    EXPECT_TRUE(rect.Contains({10, 20}));
    EXPECT_FALSE(rect.Contains({40, 20}));
    EXPECT_TRUE(rect.Contains({39.9f, 59.9f}));
    EXPECT_EQ(rect.Center(), Vector2(25, 40));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), rect);
    EXPECT_TRUE(rect.Overlaps(Rect(35, 55, 10, 10)));
    // Sharing the edge at x = 40 is not an overlap.
    EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 10, 10)));
    // A negative width puts the other edge at 5, and XMin gives the smaller of the two.
    EXPECT_EQ(Rect(10, 10, -5, 5).XMin(), 5);
}

TEST(MathTests, ScalarHelpers) {
    // Wraps into the range from 0 up to 3, where the remainder from fmod would be -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    // Rises to 3, then comes back by the 1 left over.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    // The shortest signed turn, crossing 360 instead of going 340 degrees the other way.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    // An empty range gives 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 10, 12.5f), 0);
    // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    // Out of range and NaN saturate instead of being undefined.
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    // Rounds towards minus infinity; a plain cast would give -2.
    EXPECT_EQ(Mathf::FloorToInt(-2.5f), -3);
    EXPECT_EQ(Mathf::CeilToInt(1e20f), highest);
    EXPECT_EQ(Mathf::RoundToInt(-INFINITY), lowest);
    EXPECT_EQ(Mathf::FloorToInt(NAN), lowest);
    // The float next to the lowest int on the inside: it must come through exactly and not be
    // saturated.
    EXPECT_EQ(Mathf::RoundToInt(-2147483520.0f), -2147483520);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathTests, PerlinNoiseIsSmoothRepeatableAndWithinZeroToOne) {
    for (int x = -3; x <= 3; ++x) {
        // Gradient noise is zero at whole coordinates, which lands on the middle of the 0 to 1
        // range.
        EXPECT_FLOAT_EQ(Mathf::PerlinNoise(static_cast<float>(x), 7), 0.5f);
    }
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 400; ++i) {
        // Uneven steps in x and y walk through many cells, on both sides of x = 0, without
        // settling on whole coordinates.
        const float x = -5 + i * 0.037f;
        const float y = 3 + i * 0.051f;
        const float value = Mathf::PerlinNoise(x, y);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1);
        // A thousandth of a step may move the value only slightly, which would catch a jump at a
        // cell's border.
        EXPECT_LT(std::fabs(Mathf::PerlinNoise(x + 1e-3f, y) - value), 0.01f);
        EXPECT_EQ(Mathf::PerlinNoise(x, y), value);
        lowest = std::fmin(lowest, value);
        highest = std::fmax(highest, value);
    }
    // A constant 0.5 would pass all the checks in the loop; these two require a real spread.
    EXPECT_LT(lowest, 0.35f);
    EXPECT_GT(highest, 0.65f);
}

TEST(MathTests, HtmlColoursParseOrReportFailure) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // A short form doubles each digit, so the alpha digit 8 means 0x88, or 136. Names ignore case,
    // and "green" is the HTML half-bright one, while Color::Green is "lime". Hex digits without
    // the # are refused, as are other digit counts.
    const std::vector<Case> cases = {
        {"#FFF", Color::White()},
        {"#f00", Color::Red()},
        {"#0F08", Color(0, 1, 0, 136 / 255.0f)},
        {"#336699", Color::FromBytes(0x33, 0x66, 0x99)},
        {"#33669980", Color::FromBytes(0x33, 0x66, 0x99, 0x80)},
        {"red", Color::Red()},
        {"Green", Color::FromBytes(0, 128, 0)},
        {"LIME", Color::Green()},
        {"clear", Color::Clear()},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12", std::nullopt},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"FFFFFF", std::nullopt},
        {"reddish", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Color> parsed = Color::TryParseHtml(c.text);
        EXPECT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
        // Reads the values only if both are present; a mismatch in presence has already been
        // reported above.
        if (parsed && c.color) {
            EXPECT_TRUE(*parsed == *c.color) << c.text;
        }
    }
    EXPECT_EQ(Color::FromBytes(0x33, 0x66, 0x99, 0x80).ToHtmlRGBA(), "33669980");
    // Channels are clamped before conversion: 2 becomes FF and -1 becomes 00, while 0.5 is 127.5
    // and rounds up to 80.
    EXPECT_EQ(Color(2, -1, 0.5f).ToHtmlRGB(), "FF0080");
}

TEST(MathTests, ColoursBlendAndConvertToHsv) {
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 2) == Color::White());
    EXPECT_TRUE(Color::LerpUnclamped(Color::Black(), Color(0.5f, 0.5f, 0.5f), 2) == Color::White());
    EXPECT_TRUE(Color::HSVToRGB(0, 1, 1) == Color::Red());
    EXPECT_TRUE(Color::HSVToRGB(1.0f / 3, 1, 1) == Color::Green());
    // With no saturation the hue has no effect, and the result is a grey of the given value.
    EXPECT_TRUE(Color::HSVToRGB(0.5f, 0, 0.25f) == Color(0.25f, 0.25f, 0.25f));
    const Color::Hsv hsv = Color::RGBToHSV(Color(0.2f, 0.4f, 0.6f));
    // Blue is the largest channel and the spread is 0.4, so the hue is (4 + (0.2 - 0.4) / 0.4) / 6
    // = 3.5 / 6. Saturation is 0.4 / 0.6.
    EXPECT_NEAR(hsv.hue, 7.0 / 12, 1e-5);
    EXPECT_NEAR(hsv.saturation, 2.0 / 3, 1e-5);
    EXPECT_NEAR(hsv.value, 0.6, 1e-5);
    EXPECT_TRUE(Color::HSVToRGB(hsv.hue, hsv.saturation, hsv.value) == Color(0.2f, 0.4f, 0.6f));
}

TEST(MathTests, HsvHuesGoRoundTheSixSectors) {
    // Hue as a share of the circle; a full turn is red again.
    struct Case {
        float hue, saturation, value;
        Color color;
    };
    // The last row lies half-way through the first sector at half saturation: red stays at 1, blue
    // drops to 0.5, and green is midway at 0.75.
    const Case cases[] = {
        {0, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
        {0, 1, 1, Color::Red()},
        {1.0f / 6, 1, 1, Color::Yellow()},
        {1.0f / 3, 1, 1, Color::Green()},
        {2.0f / 3, 1, 1, Color::Blue()},
        {5.0f / 6, 1, 1, Color::Magenta()},
        {1, 1, 1, Color::Red()},
        {1.0f / 12, 0.5f, 1, {1, 0.75f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Color::HSVToRGB(c.hue, c.saturation, c.value) == c.color) << c.hue;
    }
}

TEST(MathTests, CurvesEvaluateCubicHermiteSegments) {
    const float infinity = std::numeric_limits<float>::infinity();
    AnimationCurve looped = AnimationCurve::Linear(0, 0, 1, 1);
    looped.SetPostWrap(CurveWrap::Loop);
    looped.SetPreWrap(CurveWrap::Loop);
    AnimationCurve bounced = AnimationCurve::Linear(0, 0, 1, 1);
    bounced.SetPostWrap(CurveWrap::PingPong);
    AnimationCurve added;
    added.AddKey(Keyframe(2, 20));
    added.AddKey(Keyframe(0, 0));
    // AddKey returns the index where the key landed: time 1 goes between the keys at 0 and 2,
    // which were themselves added in reverse.
    EXPECT_EQ(added.AddKey(Keyframe(1, 10)), 1);
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float value;
    };
    // A leaving slope m adds m/8 half-way through a segment of length 1: slope 2 gives 0.5 + 0.25,
    // and slope 10 gives 0.5 + 1.25, above both keys. An infinite slope makes a step, so the first
    // value holds even at 0.99. Looping takes -0.25 to 0.75, and ping-pong takes 1.25 back to
    // 0.75. No keys give 0, and a single key gives its value at any time.
    const std::vector<Case> cases = {
        {"flat tangents give 3t^2 - 2t^3", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"flat tangents, midway", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"flat tangents, late", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.75f, 0.84375f},
        {"ease over another span", AnimationCurve::EaseInOut(2, 10, 4, 20), 3, 15},
        {"clamped before the first key", AnimationCurve::EaseInOut(0, 0, 1, 1), -1, 0},
        {"clamped after the last key", AnimationCurve::EaseInOut(0, 0, 1, 1), 2, 1},
        {"linear", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.5f, 3},
        {"a leaving slope", AnimationCurve({Keyframe(0, 0, 0, 2), Keyframe(1, 1)}), 0.5f, 0.75f},
        {"a steep slope overshoots", AnimationCurve({Keyframe(0, 0, 0, 10), Keyframe(1, 1)}), 0.5f, 1.75f},
        {"an infinite slope holds the value", AnimationCurve({Keyframe(0, 0, 0, infinity), Keyframe(1, 1)}),
         0.99f, 0},
        {"keys out of order are sorted", AnimationCurve({Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10)}),
         1.5f, 15},
        {"added keys", added, 0.5f, 5},
        {"looped after", looped, 1.25f, 0.25f},
        {"looped before", looped, -0.25f, 0.75f},
        {"ping-pong after", bounced, 1.25f, 0.75f},
        {"no keys", AnimationCurve(), 3, 0},
        {"one key", AnimationCurve({Keyframe(5, 7)}), 0, 7},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5) << c.name;
    }
}

}  // namespace
}  // namespace Tovak::Engine
