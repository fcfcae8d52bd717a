/*
 * Builds pieces of the machine's scene in code: pictures, texts, buttons and animator controllers.
 * Most helpers add a child or a component to the object they are given and return a reference to
 * the new component, which the caller can go on adjusting and which stays with its scene object.
 * Sliced builds on Picture, and Button goes onto a face that must already have its final colour.
 * StateController touches no scene object and returns a controller to share.
 */
#include "slots/room/views/SlotShapes.h"

#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/WorldText.h"
#include "slots/room/views/SlotReelTemplates.h"

namespace Tovak::SlotClient::SlotShapes {

Engine::SpriteRenderer& Picture(Engine::SceneObject& parent, const char* name, std::string_view sprite,
                                Engine::Vector3 at, int order, Engine::Color color) {
    Engine::SceneObject& object = parent.CreateChild(name);
    object.Transform().SetLocalPosition(at);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    // A program-drawn sprite wins over a symbol sprite of the same name; the templates are asked
    // only when Find gives null.
    std::shared_ptr<Engine::Sprite> drawn = Engine::DrawnSprites::Find(sprite);
    renderer.SetSprite(drawn != nullptr ? drawn : SlotReelTemplates::Sprite(sprite));
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    return renderer;
}

Engine::SpriteRenderer& Sliced(Engine::SceneObject& parent, const char* name, std::string_view sprite,
                               Engine::Vector3 at, Engine::Vector2 size, int order, Engine::Color color) {
    Engine::SpriteRenderer& renderer = Picture(parent, name, sprite, at, order, color);
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSize(size);
    return renderer;
}

Engine::WorldText& Text(Engine::SceneObject& parent, const char* name, std::string text, float size,
                        Engine::Color color, Engine::Vector3 at, int order) {
    Engine::SceneObject& object = parent.CreateChild(name);
    object.Transform().SetLocalPosition(at);
    auto& label = object.AddComponent<Engine::WorldText>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetStyle(Engine::FontStyle::Bold);
    label.SetWordWrapping(false);
    label.SetSortingOrder(order);
    return label;
}

std::shared_ptr<Engine::AnimatorController> StateController(
    std::string name,
    const std::vector<std::pair<std::string, std::shared_ptr<const Engine::AnimationClip>>>& states) {
    auto controller = std::make_shared<Engine::AnimatorController>(std::move(name));
    // Starts at 0, so the first state in the list is the one picked until "state" is set to
    // something else.
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int, 0);
    auto& layer = controller->AddLayer("Base Layer");
    for (std::size_t i = 0; i < states.size(); ++i) {
        layer.AddState(states[i].first, states[i].second);
        // The condition stays true after the state is entered, so going to itself is turned off;
        // otherwise the state could be entered afresh over and over. The place in the list is the
        // number: with {idle, win}, 0 picks idle and 1 picks win, so reordering the list changes
        // what callers' numbers mean.
        layer.AddAnyStateTransition(states[i].first)
            .AddCondition(Engine::AnimatorConditionMode::Equals, static_cast<float>(i), "state")
            .SetCanTransitionToSelf(false);
    }
    return controller;
}

Framework::SpriteRendererButton& Button(Engine::SpriteRenderer& face) {
    // Read first: a new button takes the renderer and shows its own normal colour at once.
    const Engine::Color normal = face.Color();
    auto& button = face.Object().AddComponent<Framework::SpriteRendererButton>();
    // Starts from the button's own block, so colours not assigned below keep their values.
    Engine::ColorBlock colors = button.colors();
    colors.normalColor = normal;
    colors.highlightedColor = normal;
    colors.selectedColor = normal;
    // Darkens the face, blue a little less: white (1, 1, 1) becomes (0.45, 0.45, 0.5). Alpha is 1
    // even for a translucent face.
    colors.disabledColor = Engine::Color(normal.r * 0.45f, normal.g * 0.45f, normal.b * 0.5f, 1);
    colors.fadeDuration = 0;
    button.SetColors(colors);
    button.SetTargetSpriteRenderer(&face);
    return button;
}

}  // namespace Tovak::SlotClient::SlotShapes
