#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient::PaytableTemplates {

// A paying symbol as the paytable shows it: its code and the machine's sprite of it.
struct PaytableSymbol {
    std::string code;
    std::string sprite;
};

// The most symbols the pays page holds.
inline constexpr std::size_t MaxRules = 10;

// The paytable pop-up on the 1080 x 1920 canvas: a dimmed backdrop and a panel with the title, a close cross,
// and three pages: the symbols' pays (up to MaxRules, two columns), and the pay lines, twenty to a page, as
// small 5 x 3 grids; the previous and next arrows and the done button, which confirms (and so closes) it.
std::shared_ptr<Engine::SceneTemplate> PopUp(const std::vector<PaytableSymbol>& symbols);

}  // namespace Tovak::SlotClient::PaytableTemplates
