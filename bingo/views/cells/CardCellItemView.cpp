/*
 * Adds up a prize's rewards for one item and writes the sum under the cell.
 */
#include "bingo/views/cells/CardCellItemView.h"

#include <cstdint>
#include <string>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/CellPrize.pb.h"

namespace Tovak::BingoClient::Views {

void CardCellItemView::SetAmount(const Api::CellPrize& prize) {
    std::int64_t amount = 0;
    for (const Api::RewardItem& reward : prize.reward_items()) {
        // Several rewards of the same item add up: amounts of 2 and 3 show as 5, while other items
        // are ignored.
        if (reward.item_id() == _itemId) {
            amount += reward.amount();
        }
    }
    if (!_textAmount) {
        return;
    }
    _textAmount->SetText(std::to_string(amount));
    // The text is written even when it stays hidden, so a sum of 0 or 1 leaves no old number
    // behind to reappear.
    _textAmount->Object().SetActive(amount > 1);
}

}  // namespace Tovak::BingoClient::Views
