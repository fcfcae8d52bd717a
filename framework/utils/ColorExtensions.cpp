/*
 * Colour helpers that work on copies: a colour is read, changed and written back through its
 * owner's setter, while the tween hands the fade over to the graphic itself.
 */
#include "framework/utils/ColorExtensions.h"

#include "framework/utils/SetPropertyUtils.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/ui/Graphic.h"

namespace Tovak::Framework {

Engine::Color TrySetColorFromString(std::string_view text, Engine::Color defaultColor) {
    return Engine::Color::TryParseHtml(text).value_or(defaultColor);
}

Engine::Color WithA(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

void SetAlpha(Engine::Graphic& graphic, float alpha) {
    graphic.SetColor(WithA(graphic.Color(), alpha));
}

void SetAlpha(Engine::SpriteRenderer& renderer, float alpha) {
    renderer.SetColor(WithA(renderer.Color(), alpha));
}

void StartColorTween(Engine::Ref<Engine::Graphic> graphic, Engine::Color target,
                     std::shared_ptr<Engine::Material> material, float duration) {
    Engine::Graphic* live = graphic.Get();
    // Both an empty reference and a graphic marked destroyed end here, before the material is
    // touched.
    if (live == nullptr || live->IsDestroyed()) {
        return;
    }
    live->SetMaterial(std::move(material));
    live->CrossFadeColor(target, duration, true, true);
}

// Compares the channels exactly, with no tolerance, and returns whether it stored the value; a NaN
// channel never equals itself, so it counts as a change.
bool SetColor(Engine::Color& stored, Engine::Color value) {
    if (stored.r == value.r && stored.g == value.g && stored.b == value.b && stored.a == value.a) {
        return false;
    }
    stored = value;
    return true;
}

}  // namespace Tovak::Framework
