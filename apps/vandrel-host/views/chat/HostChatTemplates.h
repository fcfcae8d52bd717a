#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::HostApplication::Views {

class HostChatView;
class HostConfirmationView;
class HostPlayerInfoView;
class PlayerEventChatListView;
class PlayerEventsChatView;

// The host's chat views built in code at the 1080 x 1920 reference: each Build takes an object placed by the
// caller (its rectangle sized to the view's width and height) and adds the view and its parts.
namespace HostChatTemplates {

// A chat list over a dark glass under its title, as wide as its object; `receiveMessageType` is
// HostChatView's chat or join type.
inline constexpr float PanelWidth = 660;
inline constexpr float PanelHeight = 1000;
HostChatView& BuildHostChatView(Engine::SceneObject& object, const char* title, int receiveMessageType);
// The newcomers list as the main screen places it, at the chat's right over the player events: room for one
// join line whole.
inline constexpr float NewcomersWidth = 340;
inline constexpr float NewcomersHeight = 275;

// The player panel with its picture, name, id, copy and moderation buttons and notices.
inline constexpr float PlayerPanelWidth = 1000;
inline constexpr float PlayerPanelHeight = 560;
HostPlayerInfoView& BuildHostPlayerInfoView(Engine::SceneObject& object);

// The player-events list under its title on the object, with the host chat's row as its template.
PlayerEventChatListView& BuildPlayerEventChatListView(Engine::SceneObject& object, const char* title);

// The player-events chat: that list, with the last and the previous message's rows over its top (hidden until
// a message comes; nothing feeds them yet).
PlayerEventsChatView& BuildPlayerEventsChatView(Engine::SceneObject& object);

// The confirmation, placed over the player panel and as large.
inline constexpr float ConfirmationWidth = PlayerPanelWidth;
inline constexpr float ConfirmationHeight = PlayerPanelHeight;
HostConfirmationView& BuildHostConfirmationView(Engine::SceneObject& object);

}  // namespace HostChatTemplates

}  // namespace Tovak::HostApplication::Views
