/*
 * Builds an egg picture under a given parent: three stacked eggs, one per rarity, with two looping
 * scale clips. The new objects and the animation are handed to an EggRarityController, which later
 * chooses the egg and plays the clips by name. The picture stays hidden until SetEggRarity
 * activates it.
 */
#include "collections/eggs/views/EggPictureTemplate.h"

#include <memory>
#include <utility>

#include "collections/eggs/views/EggRarityController.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::EggPictureTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr Color Silver = Color::FromBytes(0xC9, 0xD1, 0xDE);

// A looping scale clip over the egg: a slow sway while it incubates, a hop once it is ready.
std::shared_ptr<Engine::AnimationClip> ScaleClip(const char* name, float length, float peak) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    // The curve starts and ends at 1, so the loop repeats without a jump. With length 1.6 and peak
    // 1.06 the scale reaches 1.06 at 0.8 and is back at 1 at 1.6.
    const Engine::AnimationCurve curve(
        {Engine::Keyframe(0, 1), Engine::Keyframe(length / 2, peak), Engine::Keyframe(length, 1)});
    for (const char* axis : {"x", "y"}) {
        clip->SetCurve("", std::string("localScale.") + axis, curve);
    }
    clip->SetWrapMode(Engine::WrapMode::Loop);
    return clip;
}

}  // namespace

EggRarityController& Build(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                           Engine::Vector2 size) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    auto& view = rect.Object().AddComponent<EggRarityController>();
    // The order matters: entries 0, 1 and 2 are assigned below to the view's plain, silver and
    // gold eggs.
    const std::pair<const char*, Color> eggs[] = {
        {"IMG_PlainEgg", Kit::Palette::Cell}, {"IMG_SilverEgg", Silver}, {"IMG_GoldEgg", Kit::Palette::Gold}};
    // The shine sits on the egg's upper left, in proportion to the egg.
    const Engine::Vector2 shineAt{size.x / 3, -size.y / 3.5f};
    // For a 60 by 70 picture the shine's centre is 20 right and 20 down from the top left corner,
    // and its size is 13.2 by 16.8.
    const Engine::Vector2 shineSize{size.x * 0.22f, size.y * 0.24f};
    Engine::SceneObject* made[3] = {};
    for (int index = 0; index < 3; ++index) {
        // Anchors from corner to corner with no extra size make each egg fill the picture's
        // rectangle.
        RectTransform& egg =
            Kit::Place(rect.Object(), eggs[index].first, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Kit::AddImage(egg, "UI/Circle", eggs[index].second, Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        Kit::AddImage(Kit::Place(egg.Object(), "IMG_Shine", {0, 1}, {0, 1}, {0.5f, 0.5f}, shineAt, shineSize),
                      "UI/Circle", Color(1, 1, 1, 0.7f), Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        made[index] = &egg.Object();
    }
    view._plainEgg = made[0];
    view._silverEgg = made[1];
    view._goldEgg = made[2];
    auto& animation = rect.Object().AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    // The names come from the controller's own constants, so its Play calls find these clips.
    animation.AddClip(ScaleClip(EggRarityController::InProgressClip, 1.6f, 1.06f));
    animation.AddClip(ScaleClip(EggRarityController::ReadyClip, 0.6f, 1.14f));
    view._animation = &animation;
    rect.Object().SetActive(false);
    return view;
}

}  // namespace Tovak::Application::Views::EggPictureTemplate
