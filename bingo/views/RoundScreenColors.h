#pragma once

#include "framework/ui/ViewKit.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/DrawnSprites.h"

namespace Tovak::BingoClient::RoundScreenColors {

// The game's colours.
constexpr Engine::Color Background = Framework::ViewKit::Palette::Background;
constexpr Engine::Color Panel = Framework::ViewKit::Palette::Panel;
constexpr Engine::Color Gold = Framework::ViewKit::Palette::Gold;
constexpr Engine::Color Soft = Framework::ViewKit::Palette::Soft;

// A card: a light panel with cells a shade darker, dark bold numbers.
constexpr Engine::Color CardFace = Framework::ViewKit::Palette::Cell;
constexpr Engine::Color CardRim = Engine::Color::FromBytes(0x5B, 0x3A, 0x9E);
constexpr Engine::Color Cell = Engine::Color::FromBytes(0xEC, 0xE6, 0xF8);
constexpr Engine::Color Number = Framework::ViewKit::Palette::Ink;
constexpr Engine::Color NumberShadow = Engine::Color(0.23f, 0.13f, 0.43f, 0.10f);
constexpr Engine::Color Daubed = Engine::Color::White();
constexpr Engine::Color MissingDaub = Engine::Color::FromBytes(0xFF, 0x70, 0x43);
constexpr Engine::Color Shape = Engine::Color(0.36f, 0.23f, 0.62f, 0.22f);
constexpr Engine::Color Win = Engine::Color::FromBytes(0x2E, 0x7D, 0x32);
constexpr Engine::Color Bad = Engine::Color::FromBytes(0xC6, 0x28, 0x28);
constexpr Engine::Color Dim = Engine::Color(0.13f, 0.06f, 0.26f, 1);
// The bingos-left counter near the round's end.
constexpr Engine::Color Alert = Engine::Color::FromBytes(0xFF, 0x52, 0x52);

// The colour of column 0 (B) to 4 (O), as the balls of the column.
inline Engine::Color ColumnColor(int column) {
    return Engine::DrawnSprites::ColumnColor(1 + 15 * column);
}

}  // namespace Tovak::BingoClient::RoundScreenColors
