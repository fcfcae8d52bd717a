#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class OrchardBonusFanfareView;
class OrchardBonusScratchView;
class OrchardBonusTitleView;
class OrchardBonusWheelView;
class OrchardBonusWinnersView;

// The bonus round's screens, built in code in world units on the 10.1 x 18 view of the room's camera, each
// hidden until its animator's "state" is 1:
// - the title banner at the top, its ribbon shining (a SpriteShineFXController);
// - the wheel of twelve wedges with its pointer above and the won wedge repeated under it;
// - the scratch card phase: time, picks and score over a card of 5 x 3 cells, the dauber, and three
//   friend slots under the card;
// - the reward fanfare: the final card replayed over the score, COLLECT under it;
// - the winners board: five rows (avatar, name, level, score) and its close button.
namespace OrchardBonusRoundTemplates {

constexpr int CardColumns = 5;
constexpr int CardRows = 3;
constexpr int FriendSlots = 3;
constexpr int WheelWedges = 12;
constexpr int WinnerRows = 5;

OrchardBonusTitleView& Title(Engine::SceneObject& parent);
// The title ribbon's shine ("shineOffset" of its SpriteShineFXController, which clips may move): from
// ShineSweepStart to ShineSweepEnd in ShineSweepSeconds, then at rest, every ShineSweepPeriod seconds.
constexpr float ShineSweepStart = -0.3f;
constexpr float ShineSweepEnd = 1.3f;
constexpr float ShineSweepSeconds = 1.2f;
constexpr float ShineSweepPeriod = 2.4f;
OrchardBonusWheelView& Wheel(Engine::SceneObject& parent);
OrchardBonusScratchView& Scratch(Engine::SceneObject& parent);
OrchardBonusFanfareView& Fanfare(Engine::SceneObject& parent);
OrchardBonusWinnersView& Winners(Engine::SceneObject& parent);

}  // namespace OrchardBonusRoundTemplates

}  // namespace Tovak::SlotClient
