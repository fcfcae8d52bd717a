#pragma once

namespace Tovak::Engine {
class RectMask2D;
class RectTransform;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class ChatHudView;
class ChatMutePlayerView;
class ChatView;
class HostModeChatView;
class NewcomersView;

// The room chat's views built in code at the 1080 x 1920 reference: each Build takes an object placed by the
// caller (its rectangle sized to the view's Width and Height) and adds the view and its parts.
namespace ChatTemplates {

// Makes `view` a chat list's scrolling area: its "Content", the scroll rect over it, a thin scrollbar at its
// right whose handle shows where the list stands (the list follows the newest line while the bar is at that
// end) and the mask that clips the rows, which it returns.
Engine::RectMask2D& AddScrollArea(Engine::SceneObject& view);
// Behind a chat row's name line (its rectangle as wide as the name): a nameplate of each kind the players
// wear, in its own colour, all hidden; the row shows the sender's (ChatItemViewsHolder::SetNameplate).
void AddNameplates(Engine::SceneObject& nameLine);

// The chat panel: the list of lines over a dark glass, the input with its cooldown and lock hints, and the
// tab that slides the panel out to the left and back. Its pivot sits at its lower left.
inline constexpr float PanelWidth = 720;
inline constexpr float PanelHeight = 900;
ChatView& BuildChatView(Engine::SceneObject& object);

// The host-mode chat (no input lock, newcomers' lines in yellow) with its clear pop-up over the screen.
HostModeChatView& BuildHostModeChatView(Engine::SceneObject& object, Engine::SceneObject& popUpParent);

// The newcomers of the host's room.
NewcomersView& BuildNewcomersView(Engine::SceneObject& object);

// The sender panel a row's tap opens.
inline constexpr float PlayerPanelWidth = 860;
inline constexpr float PlayerPanelHeight = 300;
ChatMutePlayerView& BuildChatMutePlayerView(Engine::SceneObject& object, bool moderatorMode);

// The HUD's chat badge that steps aside during the lucky daub.
inline constexpr float HudSize = 120;
ChatHudView& BuildChatHudView(Engine::SceneObject& object);

}  // namespace ChatTemplates

}  // namespace Tovak::Application::Views
