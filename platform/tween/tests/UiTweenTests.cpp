/*
 * Drives tweens on UI and sprite components through a simulated scene and compares the values read
 * back with figures worked out by hand. A test builds a fixture, sets a start value, makes a tween
 * and then advances time with Step, since the expected numbers depend on the exact sum of the
 * steps. The table-driven tests build a new fixture per case, so no tween, log entry or destroyed
 * component carries over to the next. The later tests turn from values to lifetime: which tweens a
 * component counts as its own, and what their callbacks report when they are killed, completed or
 * lose their component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/tests/TweenFixture.h"
#include "platform/tween/ui/GraphicTweens.h"
#include "platform/tween/ui/RectTransformTweens.h"

namespace Tovak::Tween {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using Lines = std::vector<std::string>;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

// Alpha is compared along with the three colour channels, so a fade that disturbed the colour, or
// a colour tween that left alpha behind, would fail here too.
void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
    EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

// An overlay canvas with a panel (a canvas group, 400 x 300 at the centre) holding an image and a label, and
// a sprite renderer on an object of its own.
struct UiTweenFixture : Testing::TweenFixture {
    // Members are initialised in the order they are declared, after the base that supplies the
    // scene. The canvas object must therefore stay above the panel, and the panel above the image
    // and label that hang from it. All of them are references to things the scene holds, so a test
    // that destroys one must not use that member afterwards.
    Engine::SceneObject& canvasObject = scene.CreateObject<RectTransform>("Canvas").Object();
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::CanvasScaler& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    RectTransform& panel = Child(canvasObject, "Panel", {400, 300});
    Engine::CanvasGroup& group = panel.Object().AddComponent<Engine::CanvasGroup>();
    // The image sits on a child of the panel, not on the panel itself. That lets the group's alpha
    // reach it while its tweens still count as the image's and not the panel's.
    Engine::Image& image = Child(panel.Object(), "Icon", {64, 64}).Object().AddComponent<Engine::Image>();
    Engine::Label& label =
        Child(panel.Object(), "TMP_Title", {300, 80}).Object().AddComponent<Engine::Label>();
    Engine::SpriteRenderer& sprite = scene.CreateObject("Token").AddComponent<Engine::SpriteRenderer>();

    // Uses no member of the fixture, so the member initialisers can call it while the fixture is
    // still being built.
    static RectTransform& Child(Engine::SceneObject& parent, std::string name, Vector2 size) {
        auto& rect = parent.CreateChild<RectTransform>(std::move(name));
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST(UiTweenTests, AnAnchoredSlideMovesFrameByFrameAndSnapsToWholeUnitsWhenAsked) {
    for (const bool snapping : {false, true}) {
        SCOPED_TRACE(snapping ? "snapped" : "smooth");
        UiTweenFixture f;
        f.panel.SetAnchoredPosition({20, -300});
        Tweener slide = DOAnchorPos(f.panel, {20, 0}, 0.5f, snapping);  // the default ease, OutQuad
        // OutQuad covers 1 - (1 - t)^2 of the way. A step of 0.125 is a quarter of the 0.5
        // duration, so the first frame covers 0.4375 of the 300 units and leaves y at -168.75,
        // which snaps to -169. The next two cover 0.75 and 0.9375, giving -75 and -18.75. Snapping
        // rounds what is written in a frame and does not build up from frame to frame.
        const std::vector<float> expected =
            snapping ? std::vector<float>{-169, -75, -19, 0} : std::vector<float>{-168.75f, -75, -18.75f, 0};
        for (const float y : expected) {
            f.Step(0.125);
            ExpectNear(f.panel.AnchoredPosition(), {20, y});
            // The rectangle follows: its centre sits at the anchored position under the centred anchors.
            EXPECT_NEAR(f.panel.LocalPosition().y, y, 1e-4);
        }
        // Four steps of 0.125 add up to exactly 0.5 in binary, so the last step lands on the end
        // with no rounding left over.
        EXPECT_TRUE(slide.IsComplete());
    }
}

TEST(UiTweenTests, SizesPivotsAndSingleAxesMoveOnlyWhatTheyName) {
    // A case makes one tween and reads back the whole vector, both axes. The axis that a
    // single-axis tween does not name is thereby checked to have kept its start value.
    struct Case {
        const char* name;
        std::function<Tweener(RectTransform&)> make;
        std::function<Vector2(const RectTransform&)> read;
        Vector2 halfway;
        Vector2 end;
    };
    auto anchored = [](const RectTransform& r) { return r.AnchoredPosition(); };
    auto sizeDelta = [](const RectTransform& r) { return r.SizeDelta(); };
    auto pivot = [](const RectTransform& r) { return r.Pivot(); };
    // From the anchored position (10, 20), the size delta (400, 300) and the pivot (0.5, 0.5).
    const std::vector<Case> cases = {
        {"DOAnchorPosX",
         [](RectTransform& r) { return DOAnchorPosX(r, 30, 1); },
         anchored,
         {20, 20},
         {30, 20}},
        {"DOAnchorPosY",
         [](RectTransform& r) { return DOAnchorPosY(r, -20, 1); },
         anchored,
         {10, 0},
         {10, -20}},
        {"DOAnchorPosX snapped",
         [](RectTransform& r) { return DOAnchorPosX(r, 15, 1, true); },
         anchored,
         {13, 20},  // 12.5 rounds away from 0
         {15, 20}},
        {"DOSizeDelta",
         [](RectTransform& r) {
             return DOSizeDelta(r, {200, 301}, 1);
         },
         sizeDelta,
         {300, 300.5f},
         {200, 301}},
        {"DOSizeDelta snapped",
         [](RectTransform& r) {
             // Halfway the height is 300.5, which snaps to 301, already the end value; the width
             // is at 300 and needs no rounding.
             return DOSizeDelta(r, {200, 301}, 1, true);
         },
         sizeDelta,
         {300, 301},
         {200, 301}},
        {"DOPivot",
         [](RectTransform& r) {
             return DOPivot(r, {0, 1}, 1);
         },
         pivot,
         {0.25f, 0.75f},
         {0, 1}},
        {"DOPivotX", [](RectTransform& r) { return DOPivotX(r, 1, 1); }, pivot, {0.75f, 0.5f}, {1, 0.5f}},
        {"DOPivotY", [](RectTransform& r) { return DOPivotY(r, 0, 1); }, pivot, {0.5f, 0.25f}, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTweenFixture f;
        f.panel.SetAnchoredPosition({10, 20});
        // Linear makes the halfway figures plain averages. Under the default OutQuad, half the
        // time would cover 0.75 of the way, and DOAnchorPosX from 10 to 30 would read 25 instead
        // of 20. The returned handle is dropped here, and the tween runs on without it.
        c.make(f.panel).SetEase(Ease::Linear);
        f.Step(0.5);
        ExpectNear(c.read(f.panel), c.halfway);
        f.Step(0.5);
        ExpectNear(c.read(f.panel), c.end);
        // A tween that has reached its end no longer counts for its target.
        EXPECT_FALSE(IsTweening(f.panel));
    }
}

TEST(UiTweenTests, ColoursAndFadesOfGraphicsSpritesAndCanvasGroups) {
    // The start colour goes to the image, the label and the sprite alike, so a case need not say
    // which of them it uses. The canvas group case depends on white: the drawn colour then shows
    // the group's alpha unmixed, (1, 1, 1, 0.5) halfway.
    struct Case {
        const char* name;
        Color start;
        std::function<Tweener(UiTweenFixture&)> make;
        std::function<Color(UiTweenFixture&)> read;
        Color halfway;
        Color end;
    };
    const Color teal(0.2f, 0.4f, 0.6f, 1);
    auto imageColor = [](UiTweenFixture& f) { return f.image.Color(); };
    auto labelColor = [](UiTweenFixture& f) { return f.label.Color(); };
    auto spriteColor = [](UiTweenFixture& f) { return f.sprite.Color(); };
    // What the image is drawn with: its colour with the group's alpha.
    auto imageDrawn = [](UiTweenFixture& f) { return f.image.DrawnColor(); };
    // The halfway colours are channel averages of start and end. For the sprite, teal (0.2, 0.4,
    // 0.6, 1) towards (1, 1, 1, 0) gives (0.6, 0.7, 0.8, 0.5). The fades change alpha alone, so 1
    // towards 0.5 reads 0.75 beside an unchanged teal.
    const std::vector<Case> cases = {
        {"DOColor of an image", Color::White(),
         [](UiTweenFixture& f) { return DOColor(f.image, Color(1, 0, 0, 0.5f), 1); }, imageColor,
         Color(1, 0.5f, 0.5f, 0.75f), Color(1, 0, 0, 0.5f)},
        {"DOFade of a label keeps its colour", teal, [](UiTweenFixture& f) { return DOFade(f.label, 0, 1); },
         labelColor, Color(0.2f, 0.4f, 0.6f, 0.5f), Color(0.2f, 0.4f, 0.6f, 0)},
        {"DOColor of a sprite renderer", teal,
         [](UiTweenFixture& f) { return DOColor(f.sprite, Color(1, 1, 1, 0), 1); }, spriteColor,
         Color(0.6f, 0.7f, 0.8f, 0.5f), Color(1, 1, 1, 0)},
        {"DOFade of a sprite renderer", teal, [](UiTweenFixture& f) { return DOFade(f.sprite, 0.5f, 1); },
         spriteColor, Color(0.2f, 0.4f, 0.6f, 0.75f), Color(0.2f, 0.4f, 0.6f, 0.5f)},
        {"DOFade of a canvas group", Color::White(), [](UiTweenFixture& f) { return DOFade(f.group, 0, 1); },
         imageDrawn, Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTweenFixture f;
        f.image.SetColor(c.start);
        f.label.SetColor(c.start);
        f.sprite.SetColor(c.start);
        c.make(f).SetEase(Ease::Linear);
        f.Step(0.5);
        ExpectNear(c.read(f), c.halfway);
        f.Step(0.5);
        ExpectNear(c.read(f), c.end);
    }

    // Ends beyond 0 to 1 are taken as 0 or 1, so the way there takes the whole duration.
    UiTweenFixture f;
    // Both starts lie at the far side from their ends, which makes the limit visible halfway.
    // Without it, alpha from 0 to 2 would already be 1 at half time, and the fill from 1 to -1
    // would already be 0; with it, both read 0.5.
    f.group.SetAlpha(0);
    f.image.SetFillAmount(1);
    DOFade(f.group, 2, 1).SetEase(Ease::Linear);
    DOFillAmount(f.image, -1, 1).SetEase(Ease::Linear);
    f.Step(0.5);
    EXPECT_FLOAT_EQ(f.group.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(f.image.FillAmount(), 0.5f);
    f.Step(0.5);
    EXPECT_FLOAT_EQ(f.group.Alpha(), 1);
    EXPECT_FLOAT_EQ(f.image.FillAmount(), 0);
}

TEST(UiTweenTests, KillAndCompleteByTargetFindTheTweensOfTheirComponent) {
    UiTweenFixture f;
    f.panel.SetAnchoredPosition({0, -300});
    // A slide-in with a pop of the scale: both are the panel's.
    DOAnchorPos(f.panel, {0, 0}, 1)
        .SetEase(Ease::Linear)
        .OnComplete(f.log.Note("slide complete"))
        .OnKill(f.log.Note("slide killed"));
    DOScale(f.panel, 2, 1).SetEase(Ease::Linear).OnKill(f.log.Note("scale killed"));
    // This one belongs to the image, although the image is a child of the panel, so killing by the
    // panel must leave it alone.
    DOFade(f.image, 0, 1)
        .SetEase(Ease::Linear)
        .OnComplete(f.log.Note("fade complete"))
        .OnKill(f.log.Note("fade killed"));
    f.Step(0.25);
    EXPECT_TRUE(IsTweening(f.panel));

    // The count covers the slide and the scale, which are of different kinds but share the panel
    // as target. Killing calls OnKill in the order the tweens were made and does not call
    // OnComplete, so "slide complete" is missing from the log.
    EXPECT_EQ(Kill(f.panel), 2);
    EXPECT_EQ(f.log.Take(), (Lines{"slide killed", "scale killed"}));
    f.Step(0.25);
    ExpectNear(f.panel.AnchoredPosition(), {0, -225});  // left where it was
    // A quarter of the way from 1 to 2, reached before the kill; the step after it adds nothing.
    EXPECT_FLOAT_EQ(f.panel.LocalScale().x, 1.25f);
    EXPECT_FALSE(IsTweening(f.panel));
    EXPECT_FLOAT_EQ(f.image.Color().a, 0.5f);  // the image's own tween goes on

    // Completing jumps to the end value at once, with no step in between, and calls OnComplete
    // before OnKill. The log holds just these two lines because the earlier Take emptied it.
    EXPECT_EQ(Complete(f.image), 1);
    EXPECT_FLOAT_EQ(f.image.Color().a, 0);
    EXPECT_EQ(f.log.Take(), (Lines{"fade complete", "fade killed"}));
    EXPECT_FALSE(IsTweening(f.image));
}

TEST(UiTweenTests, AGraphicDestroyedMidTweenEndsItsTweenWithoutBeingTouched) {
    struct Case {
        const char* name;
        std::function<void(UiTweenFixture&)> destroy;
        bool deferred;
    };
    const std::vector<Case> cases = {
        {"the image at once", [](UiTweenFixture& f) { Engine::DestroyImmediate(f.image); }, false},
        {"the image at the end of the frame", [](UiTweenFixture& f) { Engine::Destroy(f.image); }, true},
        {"the image's object", [](UiTweenFixture& f) { f.image.Object().DestroyImmediate(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTweenFixture f;
        // Taken while the image is alive, so the question at the end can be asked by target
        // without going through the reference to a destroyed image.
        const TweenTarget target = f.image;
        Tweener fade = DOColor(f.image, Color(1, 0, 0, 0), 1)
                           .OnComplete(f.log.Note("fade complete"))
                           .OnKill(f.log.Note("fade killed"));
        // Has no callbacks, so the log says nothing of it; the check by target at the end is what
        // shows that this second tween ended too.
        DOFillAmount(f.image, 0, 1);
        Tweener title = DOFade(f.label, 0, 1).SetEase(Ease::Linear).OnComplete(f.log.Note("title complete"));
        f.Step(0.25);
        c.destroy(f);
        if (c.deferred) {
            // A frame of no length lets the pending destruction happen without moving the tweens
            // on in time.
            f.Step(0);
        }
        // With the 0.25 before, this makes 1.25 seconds, past the duration of 1. The label's fade
        // thus finishes, which shows that the loss of the image did not stop other tweens, and an
        // image fade that had survived would have logged its completion.
        f.Steps(4, 0.25);  // under AddressSanitizer a touch of the freed image would show
        EXPECT_EQ(f.log.Take(), (Lines{"fade killed", "title complete"}));
        EXPECT_FALSE(fade.IsActive());
        EXPECT_FALSE(IsTweening(target));
        EXPECT_FLOAT_EQ(f.label.Color().a, 0);
    }
}

}  // namespace
}  // namespace Tovak::Tween
