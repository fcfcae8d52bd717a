/*
 * Recolours the dot's image when the page item view on the same object raises its activate or
 * disable event; without that view the image keeps its own colour.
 */
#include "lobby/views/banners/PageDotLook.h"

#include "framework/ui/PaginatorView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Application::Views {

void PageDotLook::OnCreate() {
    auto* dot = Object().GetComponent<Framework::ABasePageItemView>();
    if (dot == nullptr) {
        return;
    }
    *_on = dot->ActivateItemEvent().Connect([this] { Tint(_lit); });
    *_off = dot->DisableItemEvent().Connect([this] { Tint(_dim); });
    // Starts dim, because after this the colour changes only when an event arrives.
    Tint(_dim);
}

void PageDotLook::Tint(Engine::Color color) {
    if (auto* image = Object().GetComponent<Engine::Image>()) {
        image->SetColor(color);
    }
}

}  // namespace Tovak::Application::Views
