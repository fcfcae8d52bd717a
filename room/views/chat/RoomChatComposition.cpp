#include "room/views/chat/RoomChatComposition.h"

#include <memory>

#include "platform/di/Container.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/views/chat/AChatView.h"
#include "room/views/chat/ChatHudView.h"
#include "room/views/chat/ChatMutePlayerView.h"
#include "room/views/chat/ChatTemplates.h"
#include "room/views/chat/TouchInputService.h"

namespace Tovak::Application::Views::RoomChatComposition {
namespace {

// A child anchored at the canvas's top left: its lower left corner `left` across and `top + height` down.
Engine::RectTransform& AtTopLeft(Engine::SceneObject& canvas, const char* name, float left, float top,
                                 Engine::Vector2 size) {
    auto& rect = canvas.CreateChild<Engine::RectTransform>(name);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({left, -(top + size.y)});
    return rect;
}

}  // namespace

ChatView& Build(Engine::Scene& scene, Engine::SceneObject& canvas) {
    Engine::RectTransform& panel =
        AtTopLeft(canvas, PanelName, 0, PanelTop, {PanelWidth, PanelHeight});
    ChatView& view = ChatTemplates::BuildChatView(panel.Object());
    Engine::RectTransform& player =
        AtTopLeft(canvas, PlayerPanelName, (1080 - ChatTemplates::PlayerPanelWidth) / 2, PanelTop + PanelHeight + 20,
                  {ChatTemplates::PlayerPanelWidth, ChatTemplates::PlayerPanelHeight});
    view._chatMutePlayerView = &ChatTemplates::BuildChatMutePlayerView(player.Object(), false);
    Engine::RectTransform& hud = AtTopLeft(canvas, HudName, HudLeft, HudTop, {HudSize, HudSize});
    ChatTemplates::BuildChatHudView(hud.Object());
    scene.CreateObject(TouchInputName).AddComponent<TouchInputService>();
    return view;
}

void BindTouchInput(Di::Container& container) {
    container.Bind<ITouchInputService>()
        .FromMethod([](const Di::InjectContext&) {
            const Engine::World* world = Engine::World::Current();
            TouchInputService* swipes = world != nullptr ? world->FindObjectOfType<TouchInputService>() : nullptr;
            // The component lives with its scene, as the scene's context does: the handle does not own it.
            return std::shared_ptr<ITouchInputService>(std::shared_ptr<ITouchInputService>(), swipes);
        })
        .AsSingle();
}

}  // namespace Tovak::Application::Views::RoomChatComposition
