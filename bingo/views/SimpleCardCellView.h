#pragma once

#include "bingo/views/cells/ASimpleCardCellView.h"

namespace Tovak::BingoClient {

// A cell of a card that only shows its daub.
class SimpleCardCellView final : public ASimpleCardCellView {
public:
    using Level = Di::Level<SimpleCardCellView, ASimpleCardCellView>;

    void SetDaub(bool active) override {
        if (_daubObject) {
            _daubObject->SetActive(active);
        }
    }
};

}  // namespace Tovak::BingoClient
