/*
 * Writes a reward amount and an item icon into the text and image of a winner's badge, leaving out
 * either one whose reference is unset.
 */
#include "bingo/views/winners/WinnerBadgeView.h"

#include "framework/assets/DefaultAssetCollections.h"
#include "framework/formatting/NumberFormat.h"

namespace Tovak::BingoClient {

void WinnerBadgeView::SetData(int amount) {
    if (Engine::AText* text = _rewardText.Get()) {
        text->SetText(Framework::FormatN0(static_cast<double>(amount)));
    }
}

void WinnerBadgeView::SetItem(Api::ItemId item) {
    if (Engine::Image* icon = _itemIcon.Get()) {
        icon->SetSprite(Framework::DefaultAssetCollections::DrawItemIcon(item));
        // White leaves the sprite untinted, whatever colour the image had before.
        icon->SetColor(Engine::Color::White());
    }
}

}  // namespace Tovak::BingoClient
