#pragma once

namespace Tovak::Engine {
class AText;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// Sets a one-line text at its full size, or smaller when at that size it would run out of its rectangle's
// width (a long balance or experience figure on the top bar).
void FitToWidth(Engine::AText& text, float fullSize);

}  // namespace Tovak::Application
