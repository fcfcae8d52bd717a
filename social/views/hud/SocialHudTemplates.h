#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class FriendsIconView;
namespace Views {
class FriendInviteView;
}  // namespace Views

// The social icons of the top bar, built in code: each a 100 x 100 button placed at the top of its parent
// (the bar's icons holder), hidden until its view's rules show it.
namespace SocialHudTemplates {

inline constexpr float IconSize = 100;

// The friends icon: a purple disc with two smiles, a gold one for unseen invites with the count on a pink
// badge, and a pink mark for new friends.
FriendsIconView& BuildFriendsIcon(Engine::SceneObject& parent);
// The older invite icon, a pink disc with a heart, `top` down its parent.
Views::FriendInviteView& BuildFriendInviteIcon(Engine::SceneObject& parent, float top);

}  // namespace SocialHudTemplates

}  // namespace Tovak::Application
