#pragma once

namespace Tovak::Engine {
class AText;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// A player's name on one line at its full size, or smaller when at that size it would be wider than the
// width (in the text's units) its row leaves it.
void FitName(Engine::AText& text, float fullSize, float maxWidth);

}  // namespace Tovak::SlotClient
