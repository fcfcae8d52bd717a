/*
 * Draws the tutorial's single bingo card from a bound card model and keeps it in step with that
 * model. Binding subscribes to the model's events and then redraws everything; later events redraw
 * one cell, all cells with the card's state, or the place. Taps go the other way, from a cell
 * straight into the model's daubs. The subscriptions to one model live in one disposable, so
 * rebinding or destroying the view drops them together. Methods that reach a cell for the card
 * panel or an animation go through Cell, which checks both indices.
 */
#include "bingo/views/tutorial/TutorialCardView.h"

#include <string>

#include "bingo/CardViewModel.h"
#include "bingo/views/cells/CardCellView.h"
#include "framework/logging/Log.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::BingoClient {

namespace {

// Shared by two animators: PlayWinAnimation sets it to 1 on the win presentation,
// ChangeBingoButton to 2 on the bingo button.
constexpr const char* StateParameter = "state";
constexpr const char* PlaceTrigger = "win_position_show";

// A card that has ended in a bingo or a bad bingo no longer shows its numbers; UpdateCell then
// draws it like a card with no model.
bool IsPlayable(const CardViewModel& model) {
    return model.CardState() != Api::bingo && model.CardState() != Api::bad_bingo;
}

}  // namespace

void TutorialCardView::OnStart() {
    ABingoView::OnStart();
    for (int index = 0; index < static_cast<int>(_cardCells.size()); ++index) {
        CardCellView& cell = *_cardCells[index];
        cell.SetCellIndex(index);
        const Core::EventHandlerId id = cell.OnClick().Add([this](int cellIndex) { OnCellClick(cellIndex); });
        // The cell may be destroyed before this view, so the clean-up holds a reference it can
        // test instead of the bare cell.
        DisposeOnDestroy().Add(Rx::Disposable::Create([cell = Engine::Ref<CardCellView>(&cell), id] {
            if (cell) {
                cell->OnClick().Remove(id);
            }
        }));
    }
    // The button must be set before the view starts: unlike the animators and the place text, it
    // is used here without a check.
    const Core::EventHandlerId bingo = _bingoButton->onClick().Add([this] { OnBingoClick(); });
    DisposeOnDestroy().Add(Rx::Disposable::Create([button = _bingoButton, bingo] {
        if (button) {
            button->onClick().Remove(bingo);
        }
    }));
    // The model is shared and may outlive the view, while its handlers hold a bare this, so they
    // must be gone when the view is destroyed.
    DisposeOnDestroy().Add(Rx::Disposable::Create([this] { DisposeCardModelBinding(); }));
}

// UpdateCardPlace skips a card that is not active in the hierarchy, so a place that came in
// meanwhile is presented once the card is enabled.
void TutorialCardView::OnEnable() {
    if (_cardViewModel) {
        UpdateCardPlace(_cardViewModel->CardPlace());
    }
}

void TutorialCardView::BindToCard(std::shared_ptr<Api::Card> card) {
    BindToCardModel(std::make_shared<CardViewModel>(std::move(card)));
}

ICardCellView* TutorialCardView::CellView(int cellIndex) const {
    return Cell(0, cellIndex);
}

// The old binding goes first, so that events of the former model cannot redraw the card with the
// new one's data. The model must not be null, as it is used at once. The two updates at the end
// draw the state it already has, for which no event will come.
void TutorialCardView::BindToCardModel(std::shared_ptr<CardViewModel> cardModel) {
    DisposeCardModelBinding();
    _cardViewModel = std::move(cardModel);
    *_disposeWithCardModelBinding = std::make_shared<Rx::CompositeDisposable>();
    Rx::CompositeDisposable& binding = **_disposeWithCardModelBinding;
    binding.Add(
        _cardViewModel->PrizesClaimedAsync().Subscribe([this](int cell) { return AnimateItemClaim(cell); }));
    // Ties an event connection to the binding: the shared pointer keeps it connected until the
    // binding is disposed, which disconnects it.
    auto connect = [&binding](Core::EventConnection connection) {
        auto kept = std::make_shared<Core::EventConnection>(std::move(connection));
        binding.Add(Rx::Disposable::Create([kept] { kept->Disconnect(); }));
    };
    connect(_cardViewModel->CellUpdated().Connect([this](int cell) { UpdateCell(cell); }));
    // The cells are redrawn too, because the state decides whether they show numbers at all.
    connect(_cardViewModel->CardStateUpdated().Connect([this] {
        UpdateCardState();
        UpdateAllCells();
    }));
    connect(_cardViewModel->CardPlaceUpdated().Connect([this](int place) { UpdateCardPlace(place); }));
    UpdateCardState();
    UpdateAllCells();
}

// Can be called repeatedly or with nothing bound: the exchange empties the member before
// disposing, so a second call finds nothing to do. The cells keep their last look until the next
// update.
void TutorialCardView::DisposeCardModelBinding() {
    _cardViewModel.reset();
    if (auto binding = std::exchange(*_disposeWithCardModelBinding, nullptr)) {
        binding->Dispose();
    }
}

void TutorialCardView::UpdateCard() {
    UpdateCardState();
    UpdateAllCells();
}

// With no model the card counts as not won and the presentation is hidden. It is switched before
// the place is updated, since the place is shown on it.
void TutorialCardView::UpdateCardState() {
    const bool won = _cardViewModel && _cardViewModel->CardState() == Api::bingo;
    if (_goodBingoAnimation) {
        _goodBingoAnimation->Object().SetActive(won);
    }
    if (_cardViewModel) {
        UpdateCardPlace(_cardViewModel->CardPlace());
    }
}

// A place of 0 or less means there is none to show. The card must also be in the bingo state and
// active, so a place that arrives before the state is shown later, when UpdateCardState passes it
// again.
void TutorialCardView::UpdateCardPlace(int place) {
    if (place > 0 && _cardViewModel && _cardViewModel->CardState() == Api::bingo &&
        Object().ActiveInHierarchy()) {
        StartPlacePresentation(place);
    }
}

// The trigger and the text are both set in the next frame's callback. The subscription ends with
// the view, which protects the bare this.
void TutorialCardView::StartPlacePresentation(int place) {
    // Shown at the end of the frame, once the presentation's object is active.
    DisposeOnDestroy().Add(Rx::Observable<>::NextFrame().Subscribe([this, place](const Rx::Unit&) {
        if (_goodBingoAnimation) {
            _goodBingoAnimation->SetTrigger(PlaceTrigger);
        }
        if (_bingoPlace) {
            _bingoPlace->SetText(std::to_string(place) + "<sup>" +
                                 std::string(Framework::NumericUtils::GetOrdinalSuffix(place)) + "</sup>");
        }
    }));
}

void TutorialCardView::UpdateAllCells() {
    for (int index = 0; index < static_cast<int>(_cardCells.size()); ++index) {
        UpdateCell(index);
    }
}

// The cases are tried in a fixed order and the first that fits ends the update: no playable card,
// an extra daub, a daubed cell, a prize, a plain number. An index outside the cells is ignored
// without a log entry.
void TutorialCardView::UpdateCell(int cellIndex) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(_cardCells.size())) {
        return;
    }
    CardCellView& cell = *_cardCells[cellIndex];
    if (!_cardViewModel || !IsPlayable(*_cardViewModel)) {
        cell.SetDaub(false);
        // The free cell keeps its booster item even when the rest of the card is blank.
        if (cellIndex == FreeCell) {
            cell.SetItem(Api::SingleDaubBooster);
        } else {
            cell.ClearItem();
        }
        cell.SetHighlight(false);
        return;
    }
    cell.SetNumber(_cardViewModel->Cells().at(cellIndex));
    const Api::CardFeatures& features = _cardViewModel->CardFeatures();
    if (cellIndex < features.extra_daubs_size() && features.extra_daubs(cellIndex)) {
        cell.SetItem(Api::SingleDaubBooster);
        return;
    }
    cell.SetHighlight(false);
    // The daubs may be shorter than the card: with 10 entries, cell 12 counts as not daubed.
    const bool daubed =
        cellIndex < static_cast<int>(_cardViewModel->Daubs().size()) && _cardViewModel->Daubs()[cellIndex];
    cell.SetDaub(daubed);
    if (daubed) {
        return;
    }
    // The first prize listed for the cell decides. If it is collected or a collectable item,
    // nothing is drawn for it and the item on the cell is left as it is.
    for (const Api::CellPrize& prize : features.cell_prizes()) {
        if (prize.cell_index() != cellIndex) {
            continue;
        }
        if (!prize.is_collected() && !Api::ItemIdExtensions::IsCollectableItem(prize.item_id())) {
            cell.SetItem(prize.item_id());
        }
        return;
    }
    cell.ClearItem();
}

// A tap only ever sets the daub, so tapping again changes nothing.
void TutorialCardView::OnCellClick(int cellIndex) {
    if (!_cardViewModel || cellIndex < 0 || cellIndex >= static_cast<int>(_cardCells.size())) {
        return;
    }
    // Straight into the model's daubs: nothing is raised and nothing is sent.
    Api::BitArray& daubs = _cardViewModel->Daubs();
    if (cellIndex < static_cast<int>(daubs.size())) {
        daubs[cellIndex] = true;
    }
    // Since the model raises no event for this change, the cell has to be redrawn here by hand.
    _cardCells[cellIndex]->SetHighlight(false);
    _cardCells[cellIndex]->SetDaub(true);
}

void TutorialCardView::OnBingoClick() {
    // The scene's script answers the tap; the card only reads its state.
    if (_cardViewModel) {
        (void)_cardViewModel->CardState();
    }
}

// Runs for each claim the bound model announces. For an index without a cell it returns a finished
// observable, so whoever waits for the animation is not held up.
Rx::Observable<Rx::Unit> TutorialCardView::AnimateItemClaim(int cellIndex) {
    if (CardCellView* cell = Cell(0, cellIndex)) {
        return cell->AnimateItemClaim();
    }
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> TutorialCardView::AnimateItemOnCell(int cellIndex, Api::ItemId item) {
    if (CardCellView* cell = Cell(0, cellIndex)) {
        return cell->AnimateItem(item);
    }
    return Rx::Observable<>::ReturnUnit();
}

Engine::Vector3 TutorialCardView::GetCardCellWorldPosition(int cellIndex) const {
    CardCellView* cell = Cell(0, cellIndex);
    return cell != nullptr ? cell->Object().Transform().Position() : Engine::Vector3();
}

// Shows the presentation whatever the model's state is; a later UpdateCardState hides it again
// unless the card has a bingo.
void TutorialCardView::PlayWinAnimation() {
    if (_goodBingoAnimation) {
        _goodBingoAnimation->Object().SetActive(true);
        _goodBingoAnimation->SetInteger(StateParameter, 1);
    }
}

void TutorialCardView::ChangeBingoButton() {
    if (_bingoButtonAnimation) {
        _bingoButtonAnimation->SetInteger(StateParameter, 2);
    }
}

// Buttons are compared by address, so one that belongs to no cell of this card switches them all
// off, as null does. Cells without a daub button are passed over.
void TutorialCardView::SetCellInteractable(const Framework::SpriteRendererButton* button) {
    for (const auto& cell : _cardCells) {
        if (Framework::SpriteRendererButton* daub = cell->_daubButton.Get()) {
            daub->SetInteractable(button != nullptr && daub == button);
        }
    }
}

// The only card is number 0. With 25 cells, both card 0 with cell 25 and card 1 with cell 3 log an
// error and give null, which callers must check.
CardCellView* TutorialCardView::Cell(int cardIndex, int cellIndex) const {
    if (cardIndex != 0 || cellIndex < 0 || cellIndex >= static_cast<int>(_cardCells.size())) {
        Framework::Log::Error("The tutorial card has no cell " + std::to_string(cellIndex) + " on card " +
                              std::to_string(cardIndex));
        return nullptr;
    }
    return _cardCells[cellIndex].Get();
}

// A wrong index gives a default vector, which a caller cannot tell from a real position;
// GetCardCellTransform gives null instead.
Engine::Vector3 TutorialCardView::GetCardCellWorldPosition(int cardIndex, int cellIndex) {
    CardCellView* cell = Cell(cardIndex, cellIndex);
    return cell != nullptr ? cell->Object().Transform().Position() : Engine::Vector3();
}

Engine::Transform* TutorialCardView::GetCardCellTransform(int cardIndex, int cellIndex) {
    CardCellView* cell = Cell(cardIndex, cellIndex);
    return cell != nullptr ? &cell->Object().Transform() : nullptr;
}

void TutorialCardView::SetCellSpritesOrder(int cardIndex, const std::vector<int>& cells) {
    for (int index : cells) {
        if (CardCellView* cell = Cell(cardIndex, index)) {
            cell->UpdateCellSpriteOrder(CardCellView::TopSpriteOrder);
        }
    }
}

// Resets every cell and not just those raised by SetCellSpritesOrder, so the caller need not
// remember which they were. For a card other than 0 nothing changes and an error is logged for
// each cell.
void TutorialCardView::ResetCellsSpritesOrder(int cardIndex) {
    for (int index = 0; index < static_cast<int>(_cardCells.size()); ++index) {
        if (CardCellView* cell = Cell(cardIndex, index)) {
            cell->UpdateCellSpriteOrder(CardCellView::DefaultSpriteOrder);
        }
    }
}

}  // namespace Tovak::BingoClient
