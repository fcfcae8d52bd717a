/*
 * Builds the stream of later bingos in code: the view with its two markers, and two item templates
 * that differ only in name and colours. Item puts everything visible under one child, which the
 * clip from FloatUp moves and fades. The texts start empty and are filled by
 * BingoCallRegularView's SetData when an item is used.
 */
#include "bingo/views/info/BingoCallsRegularTemplate.h"

#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/info/BingoCallsRegularView.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

namespace {

namespace Colors = RoundScreenColors;
using Engine::AnimationCurve;
using Engine::Keyframe;

// Rises and fades over the stream's float length.
std::shared_ptr<Engine::AnimatorController> FloatUp() {
    const float length = BingoCallsRegularView::FloatLength;
    auto clip = std::make_shared<Engine::AnimationClip>("RegularFloat");
    clip->SetLength(length);
    // Moves the inner group and not the root, because the view sets the root's position to a
    // random spot for every call.
    clip->SetCurve("GRP_Float", "localPosition.y", AnimationCurve::EaseInOut(0, -0.2f, length, 0.5f));
    // At a length of 1.6 seconds the item fades in until 0.2, stays opaque until 1.2 and is gone
    // at 1.6. The length must stay above 0.6 to keep the keys in order.
    const AnimationCurve fade(
        {Keyframe(0, 0), Keyframe(0.2f, 1), Keyframe(length - 0.4f, 1), Keyframe(length, 0)});
    // These paths start at the object with the animator and must match the child names given in
    // Item; a child renamed there has to be renamed here.
    for (const char* path : {"GRP_Float/IMG_Place", "GRP_Float/TMP_Place", "GRP_Float/TMP_Name"}) {
        clip->SetCurve(path, "color.a", fade);
    }
    auto controller = std::make_shared<Engine::AnimatorController>("BingoCallRegular");
    controller->AddLayer("Base Layer").AddState("Float", clip);
    return controller;
}

std::shared_ptr<Engine::SceneTemplate> Item(const char* name, Engine::Color pill, Engine::Color text) {
    return Engine::SceneTemplate::Build(name, [pill, text](Engine::SceneObject& root) {
        auto& item = root.AddComponent<BingoCallRegularView>();
        Engine::SceneObject& body = root.CreateChild("GRP_Float");
        WorldShapes::AddSprite(body, "IMG_Place", "Card/Badge", pill, {-0.9f, 0}, 8, {0.8f, 0.45f});
        item._placeText = &WorldShapes::AddText(body, "TMP_Place", "", 2.6f, Colors::Number, {-0.9f, 0}, 9);
        item._nameText = &WorldShapes::AddText(body, "TMP_Name", "", 2.8f, text, {0.35f, 0}, 9);
        auto& animator = root.AddComponent<Engine::Animator>();
        animator.SetController(FloatUp());
        // SetData sets the playing speed through this reference; without it the clip would ignore
        // the speed of the call.
        item._animator = &animator;
    });
}

}  // namespace

BingoCallsRegularView& BuildBingoCallsRegular(Engine::SceneObject& object) {
    auto& view = object.AddComponent<BingoCallsRegularView>();
    for (const auto& [name, x] : {std::pair{"Marker_Left", -3.2f}, std::pair{"Marker_Right", 3.2f}}) {
        Engine::SceneObject& marker = object.CreateChild(name);
        // The sign of x decides which marker reference is filled, so exactly one of the two
        // offsets has to be negative.
        marker.Transform().SetLocalPosition({x, 0, 0});
        (x < 0 ? view._leftMarker : view._rightMarker) = &marker.Transform();
    }
    view._otherTemplate = Item("BingoCallRegular", Colors::Soft, Engine::Color::White());
    view._playerTemplate = Item("BingoCallRegularPlayer", Colors::Gold, Colors::Gold);
    return view;
}

}  // namespace Tovak::BingoClient
