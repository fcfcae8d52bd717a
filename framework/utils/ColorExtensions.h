#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class Graphic;
class Material;
class SpriteRenderer;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The HTML colour of the text (Color::TryParseHtml), or the default when it does not parse.
Engine::Color TrySetColorFromString(std::string_view text, Engine::Color defaultColor);
Engine::Color WithA(Engine::Color color, float alpha);

// The colour's alpha replaced, red, green and blue kept.
void SetAlpha(Engine::Graphic& graphic, float alpha);
void SetAlpha(Engine::SpriteRenderer& renderer, float alpha);

// Nothing for a missing graphic; otherwise sets its material (none: its default) and cross-fades its colour,
// alpha included, to the target over the duration in unscaled time.
void StartColorTween(Engine::Ref<Engine::Graphic> graphic, Engine::Color target,
                     std::shared_ptr<Engine::Material> material, float duration);

}  // namespace Tovak::Framework
