/*
 * Shows a place either as a trophy or as ordinal text, clearing the other so that a reused view
 * keeps nothing from its previous place.
 */
#include "bingo/views/cells/CardPlaceView.h"

#include "framework/utils/NumericUtils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {

void CardPlaceView::SetPlace(int place) {
    for (const Engine::Ref<Engine::SceneObject>& trophy : _placeTrophies) {
        if (trophy) {
            trophy->SetActive(false);
        }
    }
    // With three trophies, place 3 lights index 2 and empties the text, while place 4 falls
    // through to the text. A place below 1 also goes to the text, which keeps the index from going
    // negative.
    if (place >= 1 && static_cast<int>(_placeTrophies.size()) >= place) {
        if (const Engine::Ref<Engine::SceneObject>& trophy =
                _placeTrophies[static_cast<std::size_t>(place - 1)]) {
            trophy->SetActive(true);
        }
        if (_placeText) {
            _placeText->SetText("");
        }
        return;
    }
    if (_placeText) {
        _placeText->SetText(Core::Format("{0}<sup>{1}</sup>", place,
                                         std::string(Framework::NumericUtils::GetOrdinalSuffix(place))));
    }
}

}  // namespace Tovak::BingoClient
