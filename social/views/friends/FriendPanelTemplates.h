#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class FriendRequestItemView;
class FriendRequestsView;
class SuggestedFriendsView;

// The friends pop-up's panels of requests and suggestions, built in code: a titled panel with rows of an
// avatar disc, the name, and a positive and a negative button; each row's animator has the int "state".
namespace FriendPanelTemplates {

inline constexpr float PanelWidth = 960;
inline constexpr float RowHeight = 130;

// The requests' panel at the top of the parent, its rows made from the row template under its content.
FriendRequestsView& BuildFriendRequestsView(Engine::SceneObject& parent, float top);
FriendRequestItemView& BuildFriendRequestRow(Engine::SceneObject& content);
// The suggestions' panel with its three slots.
SuggestedFriendsView& BuildSuggestedFriendsView(Engine::SceneObject& parent, float top);

}  // namespace FriendPanelTemplates

}  // namespace Tovak::Application
