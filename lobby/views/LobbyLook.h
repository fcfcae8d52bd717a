#pragma once

#include <memory>

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

// The lobby's own colours beside the game's palette (Framework::ViewKit::Palette), and its drawn pictures.
namespace Tovak::Application::Views::LobbyLook {

inline constexpr Engine::Color Night = Engine::Color::FromBytes(0x16, 0x0A, 0x30);
inline constexpr Engine::Color CardBody = Engine::Color::FromBytes(0x4B, 0x2A, 0x8C);
inline constexpr Engine::Color LiveRed = Engine::Color::FromBytes(0xE5, 0x39, 0x35);
inline constexpr Engine::Color LockGrey = Engine::Color::FromBytes(0x78, 0x72, 0x8C);
inline constexpr Engine::Color Bar = Engine::Color::FromBytes(0x2E, 0x16, 0x5C);

// A smiling face on a soft violet disc: the picture of a host who has none.
std::shared_ptr<Engine::Sprite> EmptyHostSprite();
// A rounded strip (480 x 180) shading from one colour to the other with light diagonal bands.
std::shared_ptr<Engine::Sprite> BannerArt(Engine::Color from, Engine::Color to);
// The pink-to-violet strip: the default banner's art, drawn once.
std::shared_ptr<Engine::Sprite> DefaultBannerSprite();

}  // namespace Tovak::Application::Views::LobbyLook
