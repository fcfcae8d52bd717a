/*
 * Switches a cell between its daubed and plain look; a part whose reference is unset is skipped.
 */
#include "bingo/views/rules/BingoShapePopupCell.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

void BingoShapePopupCell::Initialize(bool isDaubed) {
    if (_number) {
        _number->SetColor(isDaubed ? NumberColorDaubed : NumberColorDefault);
    }
    if (_daubed) {
        _daubed->SetActive(isDaubed);
    }
}

}  // namespace Tovak::BingoClient
