#pragma once

#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "slots/orchard/views/OrchardBonusScratchCardCellView.h"

namespace Tovak::SlotClient {

class OrchardBonusScratchDauberView;

// The bonus card: its cells (cell i has index i), the dauber, and how the server's multipliers are placed
// on it (in an order from the round's shared random source), flipped in, restored around earlier daubs and
// replayed at the end. Each multiplier is coloured by its third of the card: the smallest count div 3 are
// level one, the largest (from twice that on) level three. Main thread only.
class OrchardBonusScratchCardView final : public Framework::ADisposableView {
public:
    using CellState = OrchardBonusScratchCardCellView::State;

    // Set in the template.
    std::vector<Engine::Ref<OrchardBonusScratchCardCellView>> _cardCells;
    Engine::Ref<OrchardBonusScratchDauberView> _dauberView;
    float _showNumbersSec = 1.5f;
    float _revealResultNumbersSec = 0.25f;
    bool _isInteractable = true;
    using Level = Di::Level<OrchardBonusScratchCardView, Framework::ADisposableView>;
    using References = Engine::References<&OrchardBonusScratchCardView::_cardCells,
                                          &OrchardBonusScratchCardView::_dauberView>;

    static constexpr double CellStepSeconds = 0.05;
    static constexpr double ResultDelaySeconds = 0.2;

    Core::Event<int>& OnClick() { return *_onClick; }
    Core::Event<Engine::Vector3>& OnMultiplierRevealed() { return *_onMultiplierRevealed; }
    int CellsCount() const { return static_cast<int>(_cardCells.size()); }
    Engine::Vector3 GetCardCellPosition(int cell) const;
    OrchardBonusScratchCardCellView* Cell(int cell) const;
    CellState GetMultiplierCategory(float multiplier) const;

    // The multipliers in a random order of the cells.
    void SetNumbers(const std::vector<float>& multipliers);
    // Daubed cell i shows multiplier i; the others take the remaining multipliers in a random order.
    void SetNumbers(const std::vector<float>& multipliers, const std::vector<int>& daubed);
    // Each stream places the numbers when subscribed, emits one cell index per animated cell and completes
    // after the last: the cells flipped in a random order from _showNumbersSec on, 0.05 s apart;
    Rx::Observable<int> ShowNumbers(std::vector<float> multipliers);
    // the daubed cells shown again in daub order, 0.05 s apart;
    Rx::Observable<int> RestoreNumbers(std::vector<float> multipliers, std::vector<int> daubed);
    // the daubed cells revealed 0.2 s on, one per _revealResultNumbersSec, each raising OnMultiplierRevealed.
    Rx::Observable<int> AnimateResultNumbers(std::vector<float> multipliers, std::vector<int> daubed);

    void DaubNumber(int cell, float multiplier);
    void MoveDauber(int cell);

protected:
    void OnStart() override;

private:
    void Place(const std::vector<float>& multipliers);
    // The cells in an order drawn from the round's random source.
    std::vector<int> ShuffledCells(const std::vector<int>& cells) const;
    void Reveal(int cell, float multiplier);
    // The daubed cells one at a time, after the numbers are placed (around the daubs when asked): each shown
    // by `show`; from at once 0.05 s apart, or around the daubs from 0.2 s on, one per result step.
    Rx::Observable<int> PaceDaubedCells(std::vector<float> multipliers, std::vector<int> daubed,
                                        bool aroundDaubs,
                                        void (OrchardBonusScratchCardView::*show)(int, float));

    bool _isFirstAppearing = true;
    std::vector<float> _sortedMultipliers;
    int _groupSize = 0;
    Engine::NotCopied<Core::Event<int>> _onClick;
    Engine::NotCopied<Core::Event<Engine::Vector3>> _onMultiplierRevealed;
};

}  // namespace Tovak::SlotClient
