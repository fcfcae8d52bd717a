#pragma once

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class Button;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::HostApplication::Views {

class HostAppWinnerItemView;
class HostAppWinnersView;
class HostBallCallsHistoryView;
class HostBingoCallsLeftView;
class HostInfoView;
class HostNextRoundView;

// The host main screen's parts built in code at the 1080 x 1920 reference: each Build takes an object placed
// by the caller (its rectangle sized to the part's width and height) and adds the view and its parts.
namespace HostInfoTemplates {

// The large current ball at the left and the strip of seven after it, newest first.
inline constexpr float BallStripWidth = 1040;
inline constexpr float BallStripHeight = 250;
HostBallCallsHistoryView& BuildHostBallCallsHistoryView(Engine::SceneObject& object);

// The countdown: the seconds large over the unit word.
inline constexpr float NextRoundWidth = 320;
inline constexpr float NextRoundHeight = 220;
HostNextRoundView& BuildHostNextRoundView(Engine::SceneObject& object);

// A winner row: avatar, and beside it the name over "<place> BINGO", on the place's background (gold, silver,
// bronze, then one style for every later place).
inline constexpr float WinnerRowWidth = 460;
inline constexpr float WinnerRowHeight = 72;
HostAppWinnerItemView& BuildHostAppWinnerItemView(Engine::SceneObject& object, bool partnerRoom = false);

// The winners list: its headline over a scrolling grid of winner rows, two a line in place order (the first
// row is the template). Its height for that many whole lines of rows in sight.
inline constexpr float WinnersListWidth = 960;
inline constexpr float WinnerColumnGap = 20;
inline constexpr float WinnerLineGap = 8;
constexpr float WinnersListHeightFor(int lines) {
    return 124 + static_cast<float>(lines) * (WinnerRowHeight + WinnerLineGap) - WinnerLineGap;
}
inline constexpr float WinnersListHeight = WinnersListHeightFor(11);
HostAppWinnersView& BuildHostAppWinnersView(Engine::SceneObject& object, bool partnerRoom = false);

// The bingos-left counter: its two-line label over the count.
inline constexpr float BingosLeftWidth = 210;
inline constexpr float BingosLeftHeight = 150;
HostBingoCallsLeftView& BuildHostBingoCallsLeftView(Engine::SceneObject& object);

// The band under the ball strip: the jackpot senders' and the followers' columns at its left, the gift
// column (HostGiftTemplates) at its right.
inline constexpr float ColumnTop = 450;
inline constexpr float ColumnWidth = 330;
inline constexpr float ColumnHeight = 560;

// The menu button, a 120 x 120 circle 20 from the right edge and 35 from the top. The video-break notice
// and the countdown to the break's end lie one over the other in the ball strip's place right of the next
// round's countdown (the strip is empty during a break), under the counters and above the band.
inline constexpr float MenuButtonSize = 120;
inline constexpr float MenuButtonRight = 20;
inline constexpr float MenuButtonTop = 35;
inline constexpr float BreakNoticeLeft = NextRoundWidth + 40;
inline constexpr float BreakNoticeWidth = 1080 - BreakNoticeLeft - 20;
inline constexpr float BreakNoticeTop = 200;
inline constexpr float BreakNoticeHeight = 140;
inline constexpr float BreakEndTop = BreakNoticeTop + BreakNoticeHeight + 6;
inline constexpr float BreakEndHeight = 100;

// The info panel over the whole screen: the counters and the bingos-left counter across the top, the
// countdown, the jackpot senders' and the followers' columns in the band under the strip, the menu button,
// the loading cover, and the host panel's message boxes (HostViewTemplate).
HostInfoView& BuildHostInfoView(Engine::SceneObject& object);
// The info panel's go-back button, a round 100 x 100 arrow whose top left corner lies `at` from the parent's
// top left (the main screen puts it in the menu's corner: the screen's top row has no room left).
Engine::Button& AddGoBackButton(HostInfoView& view, Engine::SceneObject& parent, Engine::Vector2 at);

}  // namespace HostInfoTemplates

}  // namespace Tovak::HostApplication::Views
