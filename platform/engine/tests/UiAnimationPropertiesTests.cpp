/*
 * Checks that animation curves reach UI and sprite properties by name. The tests put components on
 * a panel or its child icon and move them with an Animation or Animator on the panel; a curve's
 * path is "" for the panel itself and "Icon" for the child. The first test poses a clip at one
 * instant, while the others step the driver and compare every frame as a line of text. Those lines
 * count on steps of a sixtieth of a second, so a 0.1 s clip takes six.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/AnimationTesting.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine {
namespace {

using Lines = std::vector<std::string>;
using Testing::Fixed;
using Testing::UiFixture;
using Testing::VectorClip;

// "(1.00, 0.50, 0.50, 1.00)"
std::string Shown(Color c) {
    // Two decimals hide float rounding, so that frames can be compared as text.
    return "(" + Fixed(c.r, 2) + ", " + Fixed(c.g, 2) + ", " + Fixed(c.b, 2) + ", " + Fixed(c.a, 2) + ")";
}

// A panel on a canvas, with a child "Icon"; both have rect transforms.
struct Panel {
    // Members are built in the order declared and the later ones use the earlier: rect needs the
    // canvas, iconRect the panel's object. Reordering them would use a reference before it is
    // bound.
    UiFixture f;
    RectTransform& rect = UiFixture::AddRect(f.canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {0.5f, 0.5f}, {0, 0}, {400, 300});
    SceneObject& object = rect.Object();
    // The rect cases below ask for values other than these (position 0, size 64, pivot 0.5), so a
    // curve that misses the icon shows up.
    RectTransform& iconRect =
        UiFixture::AddRect(object, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    SceneObject& icon = iconRect.Object();
};

// Nothing registers these: they are there from the registry's first use.
TEST(UiAnimationPropertiesTests, ClipsMoveTheUiAndSpritePropertiesWithoutAnyRegistration) {
    // One property to move. Adding and reading are split, as add runs before the clip is posed and
    // the reader it returns runs after. expected differs from value where the component limits
    // what it is given.
    struct Case {
        const char* name;
        const char* property;
        float value;
        // Adds what the clip moves to the icon and reads it back.
        std::function<std::function<float()>(SceneObject&)> add;
        float expected;
    };
    // Makes a reader for one channel: 0 is r, 1 is g, 2 is b and other numbers give a. The
    // component is held by reference, so its colour is read at the time of the call; channel is
    // copied because the parameter ends with colorOf.
    auto colorOf = [](auto& component, int channel) {
        return [&component, channel] {
            const Color c = component.Color();
            return channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a;
        };
    };
    // Property names carry no component type: "color.a" moves a label in one case and a sprite
    // renderer in another, whichever is on the icon.
    const std::vector<Case> cases = {
        {"canvas group", "alpha", 0.25f,
         [](SceneObject& o) {
             auto& group = o.AddComponent<CanvasGroup>();
             return [&group] { return group.Alpha(); };
         },
         0.25f},
        {"clamped by the canvas group", "alpha", 1.5f,
         [](SceneObject& o) {
             auto& group = o.AddComponent<CanvasGroup>();
             return [&group] { return group.Alpha(); };
         },
         1},
        {"image", "color.g", 0.5f, [&](SceneObject& o) { return colorOf(o.AddComponent<Image>(), 1); }, 0.5f},
        {"label", "color.a", 0.25f, [&](SceneObject& o) { return colorOf(o.AddComponent<Label>(), 3); },
         0.25f},
        {"raw image", "color.b", 0.75f,
         [&](SceneObject& o) { return colorOf(o.AddComponent<RawImage>(), 2); }, 0.75f},
        {"plain graphic", "color.r", 0.5f,
         [&](SceneObject& o) { return colorOf(o.AddComponent<Graphic>(), 0); }, 0.5f},
        {"sprite renderer", "color.a", 0.5f,
         [&](SceneObject& o) { return colorOf(o.AddComponent<SpriteRenderer>(), 3); }, 0.5f},
        {"image fill", "fillAmount", 0.4f,
         [](SceneObject& o) {
             auto& image = o.AddComponent<Image>();
             return [&image] { return image.FillAmount(); };
         },
         0.4f},
        {"anchored x", "anchoredPosition.x", -120,
         [](SceneObject& o) { return [&o] { return o.TransformAs<RectTransform>().AnchoredPosition().x; }; },
         -120},
        {"anchored y", "anchoredPosition.y", 80,
         [](SceneObject& o) { return [&o] { return o.TransformAs<RectTransform>().AnchoredPosition().y; }; },
         80},
        {"width", "sizeDelta.x", 200,
         [](SceneObject& o) { return [&o] { return o.TransformAs<RectTransform>().SizeDelta().x; }; }, 200},
        {"height", "sizeDelta.y", 10,
         [](SceneObject& o) { return [&o] { return o.TransformAs<RectTransform>().Size().y; }; }, 10},
        {"pivot x", "pivot.x", 0.25f,
         [](SceneObject& o) { return [&o] { return o.TransformAs<RectTransform>().Pivot().x; }; }, 0.25f},
        {"pivot y", "pivot.y", 1,
         [](SceneObject& o) { return [&o] { return o.TransformAs<RectTransform>().Pivot().y; }; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel per case keeps the components of one case off the icon of the next. read
        // refers into this panel, so it must be called before the panel goes.
        Panel panel;
        const std::function<float()> read = c.add(panel.icon);
        auto clip = std::make_shared<AnimationClip>("Move");
        // Posed at 0.5 s, halfway, a line from 0 to twice the value gives the value itself: for
        // -120 it runs to -240. For 1.5 it runs to 3 and gives 1.5, which the canvas group limits
        // to 1.
        clip->SetCurve("Icon", c.property, AnimationCurve::Linear(0, 0, 1, 2 * c.value));
        Testing::Pose(panel.object.AddComponent<Animation>(), clip, 0.5f);
        EXPECT_NEAR(read(), c.expected, 1e-4);
    }

    // The channels of a colour or a vector that no curve moves keep their values.
    Panel panel;
    auto& image = panel.icon.AddComponent<Image>();
    // Four different values, so that a channel swapped or overwritten would show. Only blue may
    // change, from 0.6 to 1, and in the position only y, from 9 to -5.
    image.SetColor(Color(0.2f, 0.4f, 0.6f, 0.8f));
    panel.iconRect.SetAnchoredPosition({7, 9});
    auto clip = std::make_shared<AnimationClip>("Partly");
    clip->SetCurve("Icon", "color.b", AnimationCurve::Constant(0, 1, 1));
    clip->SetCurve("Icon", "anchoredPosition.y", AnimationCurve::Constant(0, 1, -5));
    Testing::Pose(panel.object.AddComponent<Animation>(), clip, 0.5f);
    EXPECT_EQ(image.Color(), Color(0.2f, 0.4f, 1, 0.8f));
    EXPECT_TRUE(Testing::Near(panel.iconRect.AnchoredPosition(), {7, -5}));
}

TEST(UiAnimationPropertiesTests, AClipFadesACanvasGroupInAndTintsAnImageFrameByFrame) {
    Panel panel;
    auto& group = panel.object.AddComponent<CanvasGroup>();
    auto& image = panel.icon.AddComponent<Image>();
    auto clip = std::make_shared<AnimationClip>("FadeIn");
    clip->SetCurve("", "alpha", AnimationCurve::Linear(0, 0, 0.1f, 1));
    // Red and alpha get no curve, so a change in the drawn alpha can come only from the group.
    for (const char* channel : {"color.g", "color.b"}) {
        clip->SetCurve("Icon", channel, AnimationCurve::Linear(0, 1, 0.1f, 0));
    }
    auto& animation = panel.object.AddComponent<Animation>();
    animation.AddClip(clip);
    ASSERT_TRUE(animation.Play("FadeIn"));

    Lines frames;
    // The first frame shows the clip at time 0, the seventh its end at 0.1 s and the eighth that
    // the values hold. In the second, green is 1 - 1/6 = 0.83 and the drawn alpha 1 x 0.17.
    for (int i = 0; i < 8; ++i) {
        panel.f.driver.Step();
        // The group's alpha, the image's colour, and what is drawn: its colour with the group's alpha.
        frames.push_back(Fixed(group.Alpha(), 2) + " " + Shown(image.Color()) + " " +
                         Shown(image.DrawnColor()));
    }
    EXPECT_EQ(frames, (Lines{
                          "0.00 (1.00, 1.00, 1.00, 1.00) (1.00, 1.00, 1.00, 0.00)",
                          "0.17 (1.00, 0.83, 0.83, 1.00) (1.00, 0.83, 0.83, 0.17)",
                          "0.33 (1.00, 0.67, 0.67, 1.00) (1.00, 0.67, 0.67, 0.33)",
                          "0.50 (1.00, 0.50, 0.50, 1.00) (1.00, 0.50, 0.50, 0.50)",
                          "0.67 (1.00, 0.33, 0.33, 1.00) (1.00, 0.33, 0.33, 0.67)",
                          "0.83 (1.00, 0.17, 0.17, 1.00) (1.00, 0.17, 0.17, 0.83)",
                          // The clip's end after 0.1 s: it stops there and the values stay.
                          "1.00 (1.00, 0.00, 0.00, 1.00) (1.00, 0.00, 0.00, 1.00)",
                          "1.00 (1.00, 0.00, 0.00, 1.00) (1.00, 0.00, 0.00, 1.00)",
                      }));
    EXPECT_FALSE(animation.IsPlaying());
}

// A pop-up's controller: hidden (scale 0, transparent), opening on "state" 1 over 0.1 s (scaling up and
// fading in), closing on "state" 0 over 0.05 s (shrinking to 0.8 and fading out).
std::shared_ptr<AnimatorController> FadingPopUpController() {
    // Each of the three clips moves both scale and alpha, so no state depends on what the one
    // before it left behind.
    auto hidden = VectorClip("PopUpHidden", "localScale", AnimationCurve::Constant(0, 0, 0));
    hidden->SetCurve("", "alpha", AnimationCurve::Constant(0, 0, 0));
    auto open = VectorClip("PopUpOpen", "localScale", AnimationCurve::Linear(0, 0, 0.1f, 1));
    open->SetCurve("", "alpha", AnimationCurve::Linear(0, 0, 0.1f, 1));
    auto close = VectorClip("PopUpClose", "localScale", AnimationCurve::Linear(0, 1, 0.05f, 0.8f));
    close->SetCurve("", "alpha", AnimationCurve::Linear(0, 1, 0.05f, 0));

    auto controller = std::make_shared<AnimatorController>("PopUp");
    controller->AddParameter("state", AnimatorControllerParameterType::Int);
    AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
    // Hidden is added first and is the state the controller starts in. It has no transition for 0,
    // so the pop-up stays hidden until "state" becomes 1.
    layer.AddState("Hidden", hidden)
        .AddTransition("Open")
        .AddCondition(AnimatorConditionMode::Equals, 1, "state");
    layer.AddState("Open", open)
        .AddTransition("Close")
        .AddCondition(AnimatorConditionMode::Equals, 0, "state");
    // There is no way back to Hidden: a closed pop-up rests here at scale 0.8 and alpha 0, and
    // "state" 1 opens it again.
    layer.AddState("Close", close)
        .AddTransition("Open")
        .AddCondition(AnimatorConditionMode::Equals, 1, "state");
    return controller;
}

TEST(UiAnimationPropertiesTests, APopUpControllerScalesAndFadesInAndOut) {
    Panel panel;
    auto& group = panel.object.AddComponent<CanvasGroup>();
    // The title has no curve of its own, so its drawn alpha shows whether the parent's group
    // reaches it.
    auto& title = panel.icon.AddComponent<Label>();
    Animator& animator = panel.object.AddComponent<Animator>(FadingPopUpController());
    Lines frames;
    auto frameShown = [&] {
        panel.f.driver.Step();
        std::string state = "?";
        for (const char* name : {"Hidden", "Open", "Close"}) {
            if (animator.GetCurrentAnimatorStateInfo(0).IsName(name)) {
                state = name;
            }
        }
        // The state, the pop-up's scale, its group's alpha and the alpha its title is drawn with.
        frames.push_back(state + " " + Fixed(panel.rect.LocalScale().x, 2) + " " + Fixed(group.Alpha(), 2) +
                         " " + Fixed(title.DrawnColor().a, 2));
    };

    frameShown();
    animator.SetInteger("state", 1);
    // The new state shows in the next frame, at clip time 0. Six more frames reach 1.00, and the
    // eighth shows that it holds.
    for (int i = 0; i < 8; ++i) {
        frameShown();
    }
    animator.SetInteger("state", 0);
    // Closing takes 0.05 s, three frames after the one at time 0: scale loses 0.2 / 3 in each
    // (0.93, 0.87, 0.80) and alpha a third. The fifth frame shows that both hold.
    for (int i = 0; i < 5; ++i) {
        frameShown();
    }
    EXPECT_EQ(frames, (Lines{
                          "Hidden 0.00 0.00 0.00",
                          "Open 0.00 0.00 0.00",
                          "Open 0.17 0.17 0.17",
                          "Open 0.33 0.33 0.33",
                          "Open 0.50 0.50 0.50",
                          "Open 0.67 0.67 0.67",
                          "Open 0.83 0.83 0.83",
                          "Open 1.00 1.00 1.00",
                          "Open 1.00 1.00 1.00",
                          "Close 1.00 1.00 1.00",
                          "Close 0.93 0.67 0.67",
                          "Close 0.87 0.33 0.33",
                          "Close 0.80 0.00 0.00",
                          "Close 0.80 0.00 0.00",
                      }));
}

}  // namespace
}  // namespace Tovak::Engine
