#pragma once

namespace Tovak::Application {

// Where the daily bonus's views register the top bar's daily-bonus button and the premium boost's panel, so
// that the screens place them by address without linking the economy's views.
inline constexpr const char* DailyBonusButtonAddress = "Lobby/dailyBonusView";
inline constexpr const char* PremiumBoostStatePanelAddress = "Overlay/premiumBoostStatePanel";

}  // namespace Tovak::Application
