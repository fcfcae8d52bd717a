/*
 * Fills the paytable's pages when they start, from the room's pay lines and pay rules. Each page
 * component reads the injected view model and hands an entry to each of its row views, which turn
 * it into coloured cells or text. Pay lines meet their views by position, pay rules by symbol
 * code. Without a view model a page leaves its rows as they were built.
 */
#include "slots/room/views/PaytablePages.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "protocol/common/SlotRoomPayRule.pb.h"
#include "protocol/common/SlotRoomPayline.pb.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

using Framework::Log;

void PaytablePayLineView::SetData(int number, const Api::SlotRoomPayline& payline, Engine::Color active,
                                  Engine::Color inactive) {
    if (_indexText) {
        _indexText->SetText(Core::Format("{0}", number));
    }
    // Clearing the whole grid first lets a view be filled again without keeping cells of the line
    // it showed before.
    for (const Engine::Ref<Engine::Image>& cell : _cells) {
        if (cell) {
            cell->SetColor(inactive);
        }
    }
    // Cells count across the grid, five to a row: 7 is the third cell of the second row.
    for (const Api::SlotRoomOutcomeSymbol& coordinate : payline.coordinates()) {
        const int index = coordinate.row();
        if (index < 0 || index >= static_cast<int>(_cells.size())) {
            Log::Error(Core::Format("PaytablePayLineView: pay line {0} names the cell {1} outside the grid",
                                    number, index));
            continue;
        }
        if (const Engine::Ref<Engine::Image>& cell = _cells[static_cast<std::size_t>(index)]) {
            cell->SetColor(active);
        }
    }
}

void PaytablePayLinesView::OnStart() {
    if (!_slotViewModel) {
        return;
    }
    const auto& lines = _slotViewModel->PayLines();
    for (std::size_t i = 0; i < _payLines.size(); ++i) {
        PaytablePayLineView* view = _payLines[i].Get();
        if (view == nullptr) {
            continue;
        }
        // An entry can be null as well as missing, and SetData takes a reference, so both are
        // ruled out before the line is dereferenced.
        const bool configured = i < lines.size() && lines[i] != nullptr;
        view->Object().SetActive(configured);
        if (configured) {
            view->SetData(static_cast<int>(i) + 1, *lines[i], _activeColor, _defaultColor);
        }
    }
}

void PaytablePayRuleView::SetData(const Api::SlotRoomPayRule* rule) {
    if (rule == nullptr) {
        Log::Error("Cannot find a PayRule for symbol '" + _symbol + "', ignored");
        return;
    }
    std::vector<std::pair<int, int>> pays;
    for (const Api::SlotRoomMatchCountPay& pay : rule->match_count_pay()) {
        pays.emplace_back(pay.match_count(), pay.pay_value());
    }
    // Pays of (3, 5), (5, 100) and (4, 20) come out as "x5 = 100", "x4 = 20", "x3 = 5", a line
    // each; equal counts keep the rule's order.
    std::stable_sort(pays.begin(), pays.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string text;
    for (const auto& [count, value] : pays) {
        if (!text.empty()) {
            text += "\n";
        }
        text += Core::Format("x{0} = {1}", count, value);
    }
    if (_descriptionText) {
        _descriptionText->SetText(std::move(text));
    }
}

void PaytablePayRulesView::OnStart() {
    if (!_slotViewModel) {
        return;
    }
    // The map borrows its pointers from the view model's rules and is dropped when this method
    // returns.
    std::map<std::string, const Api::SlotRoomPayRule*, std::less<>> rules;
    for (const auto& rule : _slotViewModel->PayRules()) {
        if (rule == nullptr) {
            continue;
        }
        if (!rules.emplace(rule->symbol(), rule.get()).second) {
            Log::Error("PaytablePayRulesView: the symbol '" + rule->symbol() +
                       "' has a second pay rule; its first is shown");
        }
    }
    for (const Engine::Ref<PaytablePayRuleView>& view : _payRules) {
        if (!view) {
            continue;
        }
        const auto found = rules.find(view->Symbol());
        // A null rule is passed on rather than skipped, so that the row view can log its symbol.
        view->SetData(found != rules.end() ? found->second : nullptr);
    }
}

}  // namespace Tovak::SlotClient
