#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Api {
class SlotRoomPayline;
class SlotRoomPayRule;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class AText;
class Image;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class ISlotViewModel;

// One pay line of the paytable: its number and the 5 x 3 grid of cells (cell = row x 5 + reel), the line's
// cells coloured.
class PaytablePayLineView final : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _indexText;
    std::vector<Engine::Ref<Engine::Image>> _cells;

    using Level = Di::Level<PaytablePayLineView>;
    using References = Engine::References<&PaytablePayLineView::_indexText, &PaytablePayLineView::_cells>;

    // The coordinates' rows carry the cell index; one outside the grid is logged and skipped.
    void SetData(int number, const Api::SlotRoomPayline& payline, Engine::Color active,
                 Engine::Color inactive);
};

// The pay lines page: one line view per pay line of the room, in line order; a line view beyond the room's
// lines is hidden.
class PaytablePayLinesView final : public Engine::Component {
public:
    Engine::Color _activeColor = Engine::Color::White();
    Engine::Color _defaultColor = Engine::Color::Black();
    std::vector<Engine::Ref<PaytablePayLineView>> _payLines;

    void Init(std::shared_ptr<ISlotViewModel> slotViewModel) { _slotViewModel = std::move(slotViewModel); }
    using Level = Di::Level<PaytablePayLinesView>;
    using Injection = Di::Method<&PaytablePayLinesView::Init>;
    using References = Engine::References<&PaytablePayLinesView::_payLines>;

protected:
    void OnStart() override;

private:
    std::shared_ptr<ISlotViewModel> _slotViewModel;
};

// One paying symbol of the paytable: what each count of it pays, highest count first.
class PaytablePayRuleView final : public Engine::Component {
public:
    std::string _symbol;
    Engine::Ref<Engine::AText> _descriptionText;

    using Level = Di::Level<PaytablePayRuleView>;
    using References = Engine::References<&PaytablePayRuleView::_descriptionText>;

    const std::string& Symbol() const { return _symbol; }
    // With no rule: logs the error and keeps the text.
    void SetData(const Api::SlotRoomPayRule* rule);
};

// The pay rules page: each rule view is given its symbol's rule; a symbol the room names twice keeps its
// first rule, and the second is logged.
class PaytablePayRulesView final : public Engine::Component {
public:
    std::vector<Engine::Ref<PaytablePayRuleView>> _payRules;

    void Init(std::shared_ptr<ISlotViewModel> slotViewModel) { _slotViewModel = std::move(slotViewModel); }
    using Level = Di::Level<PaytablePayRulesView>;
    using Injection = Di::Method<&PaytablePayRulesView::Init>;
    using References = Engine::References<&PaytablePayRulesView::_payRules>;

protected:
    void OnStart() override;

private:
    std::shared_ptr<ISlotViewModel> _slotViewModel;
};

}  // namespace Tovak::SlotClient
