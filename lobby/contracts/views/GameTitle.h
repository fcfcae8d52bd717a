#pragma once

namespace Tovak::Application::Views {

// The game's name as its first screens draw it: the log-in, loading and hosts' start screens, the same name
// the game's own texts give it.
inline constexpr const char* GameTitle = "CORVEL BINGO";
// The title's font size that keeps the name inside the screens' 1000-unit title box.
inline constexpr float GameTitleSize = 110;

}  // namespace Tovak::Application::Views
