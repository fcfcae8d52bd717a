#include "room/views/follow/HostFollowViewTemplate.h"

#include <memory>
#include <string>

#include "framework/ui/ToggleFaces.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "room/views/follow/HostFollowView.h"

namespace Tovak::Application::Views {
namespace {

namespace Kit = Framework::ViewKit;

constexpr float PopSeconds = 0.6f;

// An icon over the toggle's right end that shows, swells and shrinks away while its clip plays.
Engine::Animation& PopIcon(Engine::SceneObject& parent, std::string name, const char* sprite,
                           Engine::Color color) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(name);
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetAnchoredPosition({-20, 40});
    rect.SetSizeDelta({90, 90});
    Kit::AddImage(rect, sprite, color, Engine::ImageType::Simple);
    rect.Object().SetActive(false);
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(PopSeconds);
    const Engine::AnimationCurve scale({{0, 0.2f}, {0.2f, 1.3f}, {0.45f, 1}, {PopSeconds, 0}});
    clip->SetCurve("", "localScale.x", scale);
    clip->SetCurve("", "localScale.y", scale);
    clip->SetCurve("", "active", Engine::AnimationCurve({{0, 1}, {PopSeconds - 0.01f, 1}, {PopSeconds, 0}}));
    auto& animation = rect.Object().AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    animation.SetClip(clip);
    return animation;
}

}  // namespace

HostFollowView& HostFollowViewTemplate::Build(Engine::SceneObject& object) {
    auto& view = object.AddComponent<HostFollowView>();
    auto& track = object.CreateChild<Engine::RectTransform>("TGL_Follow");
    track.SetAnchors({0, 0}, {1, 1});
    track.SetSizeDelta({0, 0});
    Engine::Image& hit = Kit::AddImage(track, "UI/Button", Engine::Color(0, 0, 0, 0.25f));

    Engine::RectTransform& off = Kit::Inset(track.Object(), "IMG_Follow", 0);
    Kit::AddImage(off, "UI/Button", Kit::Palette::Pink);
    Engine::RectTransform& offText = Kit::Inset(off.Object(), "TMP_Follow", 24);
    Kit::AddLabel(offText, "+ FOLLOW", 40, Engine::Color::White());

    Engine::RectTransform& on = Kit::Inset(track.Object(), "IMG_Following", 0);
    Kit::AddImage(on, "UI/Button", Kit::Palette::Green);
    Engine::RectTransform& onText = Kit::Inset(on.Object(), "TMP_Following", 24);
    Kit::AddLabel(onText, "FOLLOWING", 40, Engine::Color::White());

    auto& toggle = track.Object().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&hit);
    toggle.SetIsOnWithoutNotify(false);
    view._currentHostFollowToggle = &toggle;
    auto& faces = track.Object().AddComponent<Framework::ToggleFaces>();
    faces.toggle = &toggle;
    faces.onFace = &on.Object();
    faces.offFace = &off.Object();
    faces.Apply();

    view._hostFollowedAnimation = &PopIcon(object, "ANIM_Followed", "Icons/Heart", Kit::Palette::Pink);
    view._hostUnfollowedAnimation = &PopIcon(object, "ANIM_Unfollowed", "Icons/Heart", Kit::Palette::Soft);
    view._postFtueLockedAnimation = &PopIcon(object, "ANIM_Locked", "Icons/Close", Kit::Palette::Gold);
    return view;
}

}  // namespace Tovak::Application::Views
