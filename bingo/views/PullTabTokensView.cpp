/*
 * Turns an amount and a service flag into one of three looks: hidden, greyed or lit.
 */
#include "bingo/views/PullTabTokensView.h"

#include <string>

namespace Tovak::BingoClient {

void PullTabTokensView::Set(int amount, bool serviceActive) {
    // With the service active and an amount of 0, the icon shows in _inactiveColor and _textParent
    // is off.
    const bool lit = serviceActive && amount > 0;
    if (Engine::SpriteRenderer* icon = _iconImage.Get()) {
        icon->Object().SetActive(serviceActive);
        icon->SetColor(lit ? Engine::Color::White() : _inactiveColor);
    }
    if (Engine::AText* count = _countText.Get()) {
        count->SetText(std::to_string(amount));
    }
    if (Engine::SceneObject* parent = _textParent.Get()) {
        parent->SetActive(lit);
    }
}

}  // namespace Tovak::BingoClient
