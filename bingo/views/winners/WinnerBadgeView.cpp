#include "bingo/views/winners/WinnerBadgeView.h"

#include "framework/formatting/NumberFormat.h"

namespace Tovak::BingoClient {

void WinnerBadgeView::SetData(int amount) {
    if (Engine::AText* text = _rewardText.Get()) {
        text->SetText(Framework::FormatN0(static_cast<double>(amount)));
    }
}

}  // namespace Tovak::BingoClient
