#pragma once

namespace Tovak::Engine {
class SceneObject;
struct Vector3;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class OrchardBonusSlotView;

// The bonus slot's look, built in code: a small cabinet of five reels whose symbols are the letters B, I, N,
// G, O on gold discs and "Empty" a faint disc, the gold frames of the fourth and fifth reels and their
// sparks, the frame around the slot, and the qualification bar under it with its locked, unlocked and
// in-progress texts.
namespace OrchardBonusSlotTemplates {

// The machine's reels shrunk to this.
constexpr float Scale = 0.45f;

OrchardBonusSlotView& Build(Engine::SceneObject& parent, Engine::Vector3 at);

}  // namespace OrchardBonusSlotTemplates

}  // namespace Tovak::SlotClient
