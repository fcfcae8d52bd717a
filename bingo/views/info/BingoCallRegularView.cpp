/*
 * Fills one floating item; the animator's speed must be the one BingoCallsRegularView divides the
 * float's length by when it times a removal.
 */
#include "bingo/views/info/BingoCallRegularView.h"

#include "platform/engine/ui/RichText.h"

namespace Tovak::BingoClient {

void BingoCallRegularView::SetData(const std::string& playerName, int place, float speed) {
    if (_animator) {
        _animator->SetSpeed(speed);
    }
    if (_nameText) {
        _nameText->SetText(Engine::RichText::Escape(playerName));
    }
    if (_placeText) {
        _placeText->SetText(std::to_string(place));
    }
}

}  // namespace Tovak::BingoClient
