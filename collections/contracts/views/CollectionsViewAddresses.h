#pragma once

// The addresses of the collections' views that other features' screens load.
namespace Tovak::Application::CollectionsViewAddresses {

// The hot round's start show over the round screen's cards.
inline constexpr const char* StartAnimation = "Game/collectionStartAnimationView";
// The collections button's parts over a bar's COLLECTIONS button: the tap that opens the album, the eggs'
// badge and the incubation timer.
inline constexpr const char* BarIcon = "Hud/collectionsIconView";
// The same parts over the lobby's bottom bar's COLLECTIONS, whose own button keeps the tap that opens the
// album: the eggs' badge and the incubation timer.
inline constexpr const char* BottomBarIcon = "Lobby/collectionsIconView";
// The moments' parts over the lobby's bottom bar's MOMENTS, whose own button keeps the tap that opens the
// album: the info line, the album's countdown and the new badge.
inline constexpr const char* MomentsLobbyButton = "Lobby/momentsLobbyButton";
// The incubator panel that the album's incubator holder loads.
inline constexpr const char* EggIncubatorPanel = "Collections/eggIncubatorPanel";
// The wild-egg panel that the album's wild-egg holder loads while a wild egg's animal is picked; its view
// answers IWildEggPanel.
inline constexpr const char* WildEggPanel = "Collections/wildEggPanel";
// The top bar's egg badge, shown while an egg is ready to open.
inline constexpr const char* EggsNotificationBadge = "Hud/eggsNotificationView";
// The lobby's egg icon in its icon column, shown while an egg is ready to open.
inline constexpr const char* EggsLobbyIcon = "Lobby/eggRewardView";
// The top bar's place that egg tokens land on; its view is a FlyingTokenTargetView.
inline constexpr const char* EggsTokenTarget = "Hud/eggsFlyingTokenTarget";

}  // namespace Tovak::Application::CollectionsViewAddresses
