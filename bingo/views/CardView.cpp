/*
 * Draws one bingo card from its bound model and its round, and turns taps into round requests.
 * Init stores the services, OnStart wires the round, cell and button events kept until the view is
 * destroyed, and BindToCardModel adds a second set that lasts for one model. UpdateCard is the
 * full redraw: it sets the result overlays from the card state, then passes the cells through
 * UpdateCell. Timers and streams hold a Ref to the view and test it first, while event connections
 * capture a bare this, so they have to be disconnected in DisposeCardModelBinding or OnDestroy.
 */
#include "bingo/views/CardView.h"

#include "bingo/views/CardDaubs.h"
#include "bingo/views/cells/CardCellItemView.h"

#include "framework/contracts/AudioItem.h"
#include "framework/formatting/TimeFormat.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

namespace {

// The free centre of a 5 x 5 card, which shows the pre-daub star while the card is not playable.
constexpr int StarCellIndex = 12;

using CardDaubs::Bit;

// An empty reference is skipped, so callers need no check for parts that are unset or not yet
// spawned.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Switches the component's whole scene object, not just the component. A Ref to a SceneObject
// picks the plain overload above, because a non-template function wins an equal match.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
    if (component) {
        component->Object().SetActive(active);
    }
}

// Hashed on the first call and kept. Both the bingo button's and the good bingo's animators are
// driven through this parameter.
int StateHash() {
    static const int hash = Engine::Animator::StringToHash("state");
    return hash;
}

int WarningHash() {
    static const int hash = Engine::Animator::StringToHash("warning");
    return hash;
}

// The first prize listed for the cell wins if there are several. The pointer leads into the
// features message, so it must not outlive it or be kept across a change to it.
const Api::CellPrize* PrizeOf(const Api::CardFeatures& features, int cellIndex) {
    for (const Api::CellPrize& prize : features.cell_prizes()) {
        if (prize.cell_index() == cellIndex) {
            return &prize;
        }
    }
    return nullptr;
}

}  // namespace

CardView::CardView(const CardView& other) = default;
CardView::~CardView() = default;

// The round is used without a null check from OnStart on, so it must be set before the view starts
// or is bound. The inventory, pop-ups, tutorial, collections and instantiator are tested where
// they are used here and may be null.
void CardView::Init(std::shared_ptr<ICardViewRound> round,
                    std::shared_ptr<Framework::IInventoryViewModel> inventory,
                    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps,
                    std::shared_ptr<Application::IPostTutorialService> postTutorial,
                    std::shared_ptr<Application::ICollectionsService> collections,
                    std::shared_ptr<Application::IPartnersViewModel> partners,
                    std::shared_ptr<Application::IEventService> events,
                    std::shared_ptr<Di::Instantiator> instantiator,
                    std::shared_ptr<Application::IPullTabPartyViewModel> pullTabParty) {
    round_ = std::move(round);
    inventory_ = std::move(inventory);
    popUps_ = std::move(popUps);
    postTutorial_ = std::move(postTutorial);
    collections_ = std::move(collections);
    partners_ = std::move(partners);
    events_ = std::move(events);
    instantiator_ = std::move(instantiator);
    pullTabParty_ = std::move(pullTabParty);
}

// Null has two meanings: the index is outside the card, or the slot exists but its reference is
// empty.
CardCellView* CardView::Cell(int cellIndex) const {
    if (cellIndex < 0 || static_cast<std::size_t>(cellIndex) >= _cardCells.size()) {
        return nullptr;
    }
    return _cardCells[static_cast<std::size_t>(cellIndex)].Get();
}

// Once this returns true a caller may dereference Cell(cellIndex). An empty slot fails and is
// logged just as an index out of range is.
bool CardView::ValidCell(int cellIndex, const char* caller) const {
    if (Cell(cellIndex) != nullptr) {
        return true;
    }
    Framework::Log::Error(Core::Format("[CardView] {0}(): cell {1} is outside card {2} of {3} cells", caller,
                                       cellIndex, _cardIndex, static_cast<int>(_cardCells.size())));
    return false;
}

// Cells run row by row, so the column is the remainder by the number of letters: with five
// letters, cell 7 gives 7 % 5 = 2, the third letter.
CardColumnView* CardView::LetterOf(int cellIndex) const {
    if (_cardLetters.empty() || cellIndex < 0) {
        return nullptr;
    }
    return _cardLetters[static_cast<std::size_t>(cellIndex) % _cardLetters.size()].Get();
}

void CardView::SetButtonInteractable(bool interactable) {
    if (_bingoButton) {
        _bingoButton->SetInteractable(interactable);
    }
}

// A missing button reads as not interactable.
bool CardView::ButtonInteractable() const {
    return _bingoButton && _bingoButton->interactable();
}

void CardView::OnStart() {
    ASimpleCardView::OnStart();
    Engine::Ref<CardView> self(this);
    SetButtonInteractable(round_->BingoLeft() > 0);
    DrawPlaceholderCard();

    // Each ball puts the letters back to rest, so a column lit by UpdateColumn stays lit no longer
    // than until the next ball.
    round_->BallAdded()
        .Subscribe([self](int) {
            if (!self) {
                return;
            }
            for (const Engine::Ref<CardColumnView>& letter : self->_cardLetters) {
                if (letter) {
                    letter->UpdateState(0);
                }
            }
            // Runs for the first ball since the start or since ResetCard. It reveals the golden
            // ball that UpdateCard has kept hidden; later redraws decide for themselves whether it
            // stays.
            if (!self->_roundStarted) {
                self->_roundStarted = true;
                SetActive(self->_goldenBall, true);
            }
            // Brings the button back after EnteredWaitingState has turned it off. A card that is
            // not playable keeps it off.
            if (self->_cardViewModel && self->_cardViewModel->CardState() == Api::playable &&
                !self->ButtonInteractable()) {
                self->SetButtonInteractable(true);
            }
        })
        .AddTo(DisposeOnDestroy());
    round_->BingoLeftChanged()
        .Subscribe([self](int left) {
            if (self && left <= 0 && self->ButtonInteractable()) {
                self->SetButtonInteractable(false);
            }
        })
        .AddTo(DisposeOnDestroy());

    // The index is the position in the list, so an empty slot is skipped without shifting the
    // cells after it. OnCellClick sends the index a cell reports on to the round.
    for (std::size_t index = 0; index < _cardCells.size(); ++index) {
        if (CardCellView* cell = _cardCells[index].Get()) {
            cell->SetCellIndex(static_cast<int>(index));
            cellConnections_->push_back(
                cell->OnClick().Connect([this](int cellIndex) { OnCellClick(cellIndex); }));
        }
    }
    if (inventory_) {
        serviceConnections_->push_back(inventory_->DaubRewardAdded().Connect(
            [this](const Framework::DaubXpReward& reward) { ShowDaubXp(reward); }));
    }
    if (collections_) {
        // The event's string is ignored: whichever item was daubed, the reward area opens if
        // UpdateCell has met a collection prize on this card.
        serviceConnections_->push_back(collections_->ItemDaubed().Connect([this](const std::string&) {
            if (_hasCollection) {
                SetActive(_petCardRewardContainer, true);
            }
        }));
    }
    if (_bingoButton) {
        *bingoClick_ = _bingoButton->onClick().Connect([this] { OnBingoClick(); });
    }
    // A buddy's animators are told to keep their state while hidden, which is why UpdateCardState
    // and its jackpot timer call Rebind on them before showing them again.
    for (const Engine::Ref<Engine::Animator>& animator : {_goodBingoAnimation, _jackpotBingoAnimation}) {
        if (animator) {
            animator->SetKeepAnimatorStateOnDisable(_isBuddy);
        }
    }
    for (const Engine::Ref<EggBingoView>& egg : _eggViews) {
        if (egg) {
            egg->SetEgg(Api::ItemId::None);
        }
    }
    SetActive(_partnersTokenView, false);
    SetActive(_pullTabTokenView, false);
    SetActive(_petCardRewardContainer, false);
    SetActive(_eggCardRewardContainer, false);
}

// UpdateCardPlace does nothing while the card is inactive in the scene, so a place that arrived
// meanwhile is applied here.
void CardView::OnEnable() {
    ADisposableView::OnEnable();
    if (_cardViewModel) {
        UpdateCardPlace(_cardViewModel->CardPlace());
    }
}

// The connections hold a bare this and the timers would still fire later, so all of them end
// before the base class is torn down.
void CardView::OnDestroy() {
    DisposeCardModelBinding();
    for (Core::EventConnection& connection : *cellConnections_) {
        connection.Disconnect();
    }
    bingoClick_->Disconnect();
    for (Core::EventConnection& connection : *serviceConnections_) {
        connection.Disconnect();
    }
    _badBingoDeniedDisposable->Dispose();
    jackpotDelay_->Dispose();
    buttonHighlightDelay_->Dispose();
    ASimpleCardView::OnDestroy();
}

void CardView::DrawPlaceholderCard() {
    // A card bound before the start keeps its own numbers.
    if (_cardViewModel) {
        return;
    }
    // The placeholder may have fewer cells or extra daubs than the view. Cells past its end keep
    // the number they have, and flags past the end count as not daubed.
    const Api::Card card = round_->PlaceholderCard();
    for (std::size_t index = 0; index < _cardCells.size(); ++index) {
        CardCellView* cell = _cardCells[index].Get();
        if (cell == nullptr) {
            continue;
        }
        if (index < static_cast<std::size_t>(card.cells_size())) {
            cell->SetNumber(card.cells(static_cast<int>(index)));
        }
        const auto& extraDaubs = card.card_features().extra_daubs();
        if (index < static_cast<std::size_t>(extraDaubs.size()) && extraDaubs[static_cast<int>(index)]) {
            cell->SetItem(Api::ItemId::SingleDaubBooster);
        }
    }
}

// A null model means unbind.
void CardView::BindToCardModel(std::shared_ptr<ICardViewModel> cardModel) {
    if (!cardModel) {
        DisposeCardModelBinding();
        return;
    }
    // Has to come first: it sets _cardViewModel, which the next line dereferences, and the
    // argument is moved from here.
    ASimpleCardView::BindToCardModel(std::move(cardModel));
    ICardViewModel& model = *_cardViewModel;
    Engine::Ref<CardView> self(this);
    *_disposeWithCardModelBinding = std::make_unique<Rx::CompositeDisposable>();
    Rx::CompositeDisposable& binding = **_disposeWithCardModelBinding;
    // The handler returns an observable so that the model can wait for the animation. If the view
    // is gone it returns a finished one, so the wait does not hang.
    binding.Add(model.PrizesClaimedAsync().Subscribe([self](int cellIndex) {
        return self ? self->AnimateItemClaim(cellIndex) : Rx::Observable<>::ReturnUnit();
    }));
    binding.Add(model.AnimateItemOnCellAsync().Subscribe([self](int cellIndex, Api::ItemId item) {
        return self ? self->AnimateItemOnCell(cellIndex, item) : Rx::Observable<>::ReturnUnit();
    }));
    // Handles only the button's glow; whether it can be pressed is handled by the subscription
    // made in OnStart.
    binding.Add(round_->BingoLeftChanged().Subscribe([self](int left) {
        if (self && left < 1) {
            self->HighlightBingoButton(false);
        }
    }));
    std::vector<Core::EventConnection>& connections = *modelConnections_;
    connections.push_back(model.ColumnUpdated().Connect([this](int cellIndex) { UpdateColumn(cellIndex); }));
    connections.push_back(model.CardBadBingoDenied().Connect([this] { UpdateBadBingoDenied(); }));
    connections.push_back(model.CardPlaceUpdated().Connect([this](int place) { UpdateCardPlace(place); }));
    // The button stays off until the next ball on a playable card, or until a full redraw with
    // bingos left.
    connections.push_back(model.EnteredWaitingState().Connect([this] { SetButtonInteractable(false); }));
    UpdateCard();
}

// The model's events are cut first, so none can reach the card while the rest is taken down. The
// list is emptied and the binding reset, so a later call, such as OnDestroy after ResetCard, finds
// nothing of them left to end.
void CardView::DisposeCardModelBinding() {
    for (Core::EventConnection& connection : *modelConnections_) {
        connection.Disconnect();
    }
    modelConnections_->clear();
    ASimpleCardView::DisposeCardModelBinding();
    if (*_disposeWithCardModelBinding) {
        (*_disposeWithCardModelBinding)->Dispose();
        _disposeWithCardModelBinding->reset();
    }
    DisposeCollectionLandings();
    for (const Engine::Ref<CardCellView>& cell : _cardCells) {
        if (cell) {
            cell->RefreshCollectionFlags();
        }
    }
}

// The redraw must follow the unbinding, since it is the path without a playable model that clears
// the cells. Resetting _roundStarted makes the next ball count as a round's first again.
void CardView::ResetCard() {
    DisposeCardModelBinding();
    UpdateCard();
    _hasCollection = false;
    _roundStarted = false;
    SetActive(_petCardRewardContainer, false);
    SetActive(_eggCardRewardContainer, false);
}

// Redraws one cell in stages with early exits. A card that is not playable gets a blank cell, a
// pre-daubed cell gets just its star, and a daubed cell stops before the missing-daub mark and the
// item. What stands after an exit keeps its former look.
void CardView::UpdateCell(int cellIndex) {
    if (!ValidCell(cellIndex, "UpdateCell")) {
        return;
    }
    CardCellView& cell = *Cell(cellIndex);
    // The number is not touched here, so the cell goes on showing the last one it was given.
    if (!_cardViewModel || _cardViewModel->CardState() != Api::playable) {
        cell.SetDaub(false);
        cell.SetBingoShape(false);
        cell.SetItem(cellIndex == StarCellIndex ? Api::ItemId::SingleDaubBooster : Api::ItemId::None);
        cell.SetHighlight(false);
        cell.SetMissingDaub(false);
        return;
    }
    ICardViewModel& model = *_cardViewModel;
    // The view's cell count comes from the template and the model's from its data, so the index is
    // checked against both.
    if (static_cast<std::size_t>(cellIndex) >= model.Cells().size()) {
        Framework::Log::Error(
            Core::Format("[CardView] UpdateCell(): card {0} has no cell {1}", model.CardId(), cellIndex));
        return;
    }
    const int number = model.Cells()[static_cast<std::size_t>(cellIndex)];
    cell.SetNumber(number);
    // Works on the model, not on what is drawn, so it may run before this cell's daub is set. In a
    // full redraw it runs again for each cell that gets this far, but returns at once when a
    // pattern has been matched.
    UpdateBingoButton();
    const Api::CardFeatures& features = model.CardFeatures();
    const bool daubed = Bit(model.Daubs(), cellIndex);
    const bool preDaubed = CardDaubs::PreDaubed(features, cellIndex);
    const Api::CellPrize* prize = PrizeOf(features, cellIndex);
    const bool carriesCollection = prize != nullptr && !prize->collection_item_id().empty();
    // The flag is only ever raised here, so one cell with a collection item marks the whole card
    // until ResetCard.
    if (carriesCollection) {
        _hasCollection = true;
    }
    cell.SetCollectionDecor(carriesCollection);
    if (carriesCollection) {
        UpdateCollectionItem(cellIndex, *prize);
    }

    CardColumnView* letter = LetterOf(cellIndex);
    // A pre-daubed cell shows the star instead of a daub and leaves here, so its highlight, daub,
    // bingo shape and missing-daub mark are not updated.
    if (preDaubed) {
        if (letter != nullptr) {
            letter->UpdateState(0);
        }
        cell.SetItem(Api::ItemId::SingleDaubBooster);
        return;
    }
    const bool called = round_->WasNumberCalled(number);
    if (called && letter != nullptr) {
        letter->UpdateState(0);
    }
    // The highlight means two things. On a daubed cell it marks a daub that was hinted; on an
    // undaubed one it marks a called number while auto-daub is active. A called, undaubed number
    // without auto-daub therefore gets no highlight.
    cell.SetHighlight(daubed ? Bit(model.HintedDaubs(), cellIndex) : round_->IsAutoDaubActive() && called);
    if (called && !daubed && postTutorial_ && postTutorial_->IsActiveNow()) {
        GuideNumberCalled(cell, number);
    }
    cell.SetDaub(daubed);

    const Api::RoundRules& rules = round_->RoundRules();
    bool shape = false;
    // Blackout takes precedence over a custom pattern and marks every cell that gets here. With
    // neither rule no cell is marked, and a pattern shorter than the card leaves the remaining
    // cells unmarked.
    if (rules.blackout_mode_enabled()) {
        shape = true;
    } else if (!rules.custom_bingo_pattern().empty()) {
        shape = cellIndex < rules.custom_bingo_pattern_size() && rules.custom_bingo_pattern(cellIndex);
    }
    cell.SetBingoShape(shape);
    // The item and the missing-daub mark of a daubed cell are left as they are.
    if (daubed) {
        return;
    }
    cell.SetMissingDaub(!model.MissingDaubs().empty() && Bit(model.MissingDaubs(), cellIndex));
    // Only a cell without a prize is cleared. A collected prize leaves the item unchanged, and so
    // do the event item and the golden ball, which are separate scene objects placed by
    // ShowEventItem and UpdateGoldenBall.
    if (prize == nullptr) {
        cell.SetItem(Api::ItemId::None);
    } else if (!prize->is_collected() && prize->item_id() != Api::ItemId::EventItem &&
               prize->item_id() != Api::ItemId::GoldenBall) {
        cell.SetItem(prize->item_id());
    }
}

// The order matters: UpdateCardState turns the collection decor on for all cells of a playable
// card, and UpdateCell then narrows it to the cells that carry a collection item. The other way
// round, every cell would keep the decor.
void CardView::UpdateCard() {
    UpdateCardState();
    for (std::size_t index = 0; index < _cardCells.size(); ++index) {
        UpdateCell(static_cast<int>(index));
    }
    for (const Engine::Ref<CardColumnView>& letter : _cardLetters) {
        if (letter) {
            letter->UpdateState(0);
        }
    }
    // Before the round's first ball the golden ball waits hidden; after it, it stays on its cell while the
    // cell is undaubed and the prize unclaimed.
    ShowEventItem();
    const Api::CellPrize* goldenBall = UpdateGoldenBall();
    if (!_roundStarted || goldenBall == nullptr || goldenBall->is_collected()) {
        HideGoldenBall();
    }
    const int left = round_->BingoLeft();
    SetButtonInteractable(left > 0);
    if (left < 1) {
        HighlightBingoButton(false);
    }
}

void CardView::UpdateCardState() {
    if (!_cardViewModel) {
        return;
    }
    ICardViewModel& model = *_cardViewModel;
    const Api::CardState state = model.CardState();
    const bool jackpot = model.HasJackpotAnimation();
    const bool locked = model.BingoTimeout() > Core::TimeSpan();

    // Cancels a jackpot overlay still waiting from an earlier redraw, which could otherwise appear
    // over a state it no longer fits.
    jackpotDelay_->Dispose();
    SetActive(_jackpotBingoAnimation, false);
    SetActive(_cardMultiplierView, false);
    // A jackpot replaces the ordinary result: the good bingo overlay and the rewards stay hidden
    // now, and the timer at the end brings in the jackpot and the rewards a second later.
    const bool goodBingo = state == Api::bingo && !jackpot;
    if (goodBingo && _isBuddy && _goodBingoAnimation) {
        _goodBingoAnimation->Rebind();
    }
    SetActive(_goodBingoAnimation, goodBingo);
    const Api::ItemId egg = model.CardFeatures().egg_reward();
    SetActive(_eggCardRewardContainer, state == Api::bingo && egg != Api::ItemId::None);
    // Must be read before the lock is switched further down. When the timeout has just run out,
    // locked is false but the lock still shows, so this redraw takes the lock away without
    // starting the bad bingo overlay.
    const bool lockShowing = _antiBadBingo && _antiBadBingo->ActiveSelf();
    const bool badBingo = state == Api::bad_bingo && !locked && !lockShowing;
    SetActive(_badBingoAnimation, badBingo);
    SetActive(_cardRewardsContainer, (state == Api::bingo || badBingo) && !jackpot);
    for (const Engine::Ref<CardCellView>& cell : _cardCells) {
        if (cell) {
            cell->SetCollectionDecor(state == Api::playable);
        }
    }
    SetActive(_antiBadBingo, state == Api::bad_bingo && locked);
    if (_antiBadBingoTimer) {
        _antiBadBingoTimer->SetText(locked ? Framework::FormatMinutesSeconds(model.BingoTimeout()) : "--:--");
    }
    for (const Engine::Ref<EggBingoView>& eggView : _eggViews) {
        if (eggView) {
            eggView->SetEgg(egg);
        }
    }
    UpdateRoundMarks();
    // Also brings back the multiplier hidden above, if it is greater than 1.
    if (state == Api::bingo) {
        UpdateCardPlace(model.CardPlace());
    }
    if (jackpot) {
        // The model is tested again when the timer fires, since the card may have been unbound
        // within that second. The place is read then too, so one that arrived during the wait is
        // shown.
        Engine::Ref<CardView> self(this);
        *jackpotDelay_ =
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1)).Subscribe([self](std::int64_t) {
                if (!self || !self->_cardViewModel) {
                    return;
                }
                if (self->_jackpotPlace) {
                    self->_jackpotPlace->SetPlace(self->_cardViewModel->CardPlace());
                }
                if (self->_isBuddy && self->_jackpotBingoAnimation) {
                    self->_jackpotBingoAnimation->Rebind();
                }
                SetActive(self->_jackpotBingoAnimation, true);
                SetActive(self->_cardRewardsContainer, true);
            });
    }
}

// A place of zero or less is ignored. On an inactive card the call is dropped, and OnEnable
// repeats it.
void CardView::UpdateCardPlace(int place) {
    if (place <= 0 || !_cardViewModel || !Object().ActiveInHierarchy()) {
        return;
    }
    ICardViewModel& model = *_cardViewModel;
    if (_cardMultiplierView) {
        _cardMultiplierView->Object().SetActive(model.Multiplier() > 1);
        _cardMultiplierView->SetMultiplier(model.Multiplier(), model.HasJackpotAnimation());
    }
    if (_goodBingoAnimation) {
        _goodBingoAnimation->SetInteger(StateHash(), 2);
    }
    if (_cardPlace) {
        _cardPlace->SetPlace(place);
    }
}

// Asks the round to match patterns only while the model has none matched, then reads the flag
// again to see whether this call found one. The steps after that thus run on the change from
// unmatched to matched.
void CardView::UpdateBingoButton() {
    if (!_cardViewModel || round_->BingoLeft() < 1 || _cardViewModel->HasMatchedPatterns()) {
        return;
    }
    round_->MatchPatterns(_cardIndex);
    if (!_cardViewModel->HasMatchedPatterns()) {
        return;
    }
    if (_cardIndex == 0 && postTutorial_ && postTutorial_->IsActiveNow()) {
        postTutorial_->TrySetStep(5);
    }
    // Without auto-daub the match is not given away by the glow.
    if (!round_->IsAutoDaubActive()) {
        return;
    }
    // The glow waits for the next frame. Its subscription is kept in a field so that OnDestroy can
    // cancel it.
    Engine::Ref<CardView> self(this);
    *buttonHighlightDelay_ = Rx::Observable<>::NextFrame().Subscribe([self](Rx::Unit) {
        if (self) {
            self->HighlightBingoButton(true);
        }
    });
}

void CardView::HighlightBingoButton(bool on) {
    if (_bingoButtonAnimation) {
        _bingoButtonAnimation->SetInteger(StateHash(), on ? 2 : 1);
    }
}

// Sends the request and draws nothing itself; the cell changes when the card is next redrawn from
// the model. A buddy's card leaves before the analytics as well.
void CardView::OnCellClick(int cellIndex) {
    if (_isBuddy) {
        return;
    }
    if (postTutorial_ && postTutorial_->IsActiveNow()) {
        postTutorial_->FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_daub_done, false);
    }
    Framework::Log::Debug(
        Core::Format("#collection OnCellClick CellIndex {0} CardIndex {1}", cellIndex, _cardIndex));
    round_->DaubCell(_cardIndex, cellIndex);
}

void CardView::OnBingoClick() {
    if (!_cardViewModel || _cardViewModel->CardState() != Api::playable) {
        return;
    }
    // The button is normally disabled by now, so this answers a tap that arrives with the last
    // bingo already gone.
    if (round_->BingoLeft() < 1) {
        if (popUps_) {
            popUps_
                ->ShowInfoPopUp(
                    "Oops...",
                    "Another player has just won last bingo faster than you. Try again in the next game!",
                    std::string("Ok"), nullptr)
                .Subscribe()
                .AddTo(DisposeOnDestroy());
        }
        return;
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // The glow goes off as soon as the call is made, without waiting for its result.
    round_->CallBingo(_cardIndex, false);
    HighlightBingoButton(false);
}

void CardView::UpdateColumn(int cellIndex) {
    CardCellView* cell = Cell(cellIndex);
    // ValidCell is called just for its log entry; the lookup above has already failed.
    if (cell == nullptr) {
        ValidCell(cellIndex, "UpdateColumn");
        return;
    }
    // A cell that is daubed or holds the daub star needs no tap, so its column is not lit.
    if (cell->IsDaubed() || cell->HasDaubBoosterItem()) {
        return;
    }
    if (CardColumnView* letter = LetterOf(cellIndex)) {
        letter->UpdateState(1);
    }
}

void CardView::UpdateBadBingoDenied() {
    if (badBingoDeniedBlocked_) {
        return;
    }
    badBingoDeniedBlocked_ = true;
    // Switched off first so that a warning still active from last time is activated afresh;
    // switching on an active object would change nothing.
    SetActive(_watchOutBadBingoAnimation, false);
    SetActive(_watchOutBadBingoAnimation, true);
    if (_bingoButtonAnimation) {
        _bingoButtonAnimation->SetTrigger(WarningHash());
    }
    // Requests in the next 3 seconds return at the top of the method, so repeated presses do not
    // restart the warning.
    Engine::Ref<CardView> self(this);
    *_badBingoDeniedDisposable =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(3)).Subscribe([self](std::int64_t) {
            if (self) {
                self->badBingoDeniedBlocked_ = false;
            }
        });
}

// Creates the instance on the first call and moves the same one on later calls. The caller's
// reference is filled in place and stays empty if there is no instantiator.
void CardView::UpdateItem(Engine::SceneTemplate& source, Engine::Transform& parent,
                          Engine::Ref<Engine::SceneObject>& instance) {
    if (!instance) {
        if (!instantiator_) {
            return;
        }
        std::shared_ptr<Di::ISceneObject> made = instantiator_->InstantiateTemplate(source, &parent.Object());
        instance = Engine::SceneObject::From(made.get());
    } else {
        instance->SetParent(&parent.Object(), false);
    }
    // Centres the item on its new parent, whether it was just created or moved from another cell.
    if (instance) {
        instance->Transform().SetLocalPosition({0, 0, 0});
        instance->SetActive(true);
    }
}

// The prize is returned even when the ball is hidden, so UpdateCard can still see whether it was
// collected. The amount is refreshed only while the ball shows.
const Api::CellPrize* CardView::UpdateGoldenBall() {
    const Api::CellPrize* found = UpdatePrizeItem(Api::ItemId::GoldenBall, _goldenBallTemplate, _goldenBall);
    if (found != nullptr && _goldenBall && _goldenBall->ActiveSelf()) {
        if (auto* amount = _goldenBall->GetComponent<Views::CardCellItemView>()) {
            amount->SetAmount(*found);
        }
    }
    return found;
}

// Hiding comes second because the placing may create the ball or switch it on.
void CardView::SpawnGoldenBall() {
    UpdateGoldenBall();
    HideGoldenBall();
}

void CardView::HideGoldenBall() {
    SetActive(_goldenBall, false);
}

// A bad index gives an observable that completes at once, so a model waiting on the claim carries
// on.
Rx::Observable<Rx::Unit> CardView::AnimateItemClaim(int cellIndex) {
    if (!ValidCell(cellIndex, "AnimateItemClaim")) {
        return Rx::Observable<>::ReturnUnit();
    }
    return Cell(cellIndex)->AnimateItemClaim();
}

Rx::Observable<Rx::Unit> CardView::AnimateItemOnCell(int cellIndex, Api::ItemId item) {
    if (!ValidCell(cellIndex, "AnimateItemOnCell")) {
        return Rx::Observable<>::ReturnUnit();
    }
    CardCellView& cell = *Cell(cellIndex);
    if (_cardViewModel) {
        const Api::CardFeatures& features = _cardViewModel->CardFeatures();
        // UpdateCell leaves a pre-daubed cell of a playable card before it reaches the
        // missing-daub mark, so the mark is cleared here.
        if (CardDaubs::PreDaubed(features, cellIndex)) {
            cell.SetMissingDaub(false);
        }
    }
    Engine::Ref<CardView> self(this);
    // The bingo check runs when the item's animation reports back, not when it starts, so the
    // button cannot light up ahead of it on this path.
    return cell.AnimateItem(item).Do([self](const Rx::Unit&) {
        if (self) {
            self->UpdateBingoButton();
        }
    });
}

Engine::Transform* CardView::GetCardCellTransform(int cellIndex) const {
    if (!ValidCell(cellIndex, "GetCardCellTransform")) {
        return nullptr;
    }
    return &Cell(cellIndex)->GetTransform();
}

// The fallback cannot be told from a cell that really stands at the origin; GetCardCellTransform
// returns null instead where that matters.
Engine::Vector3 CardView::GetCardCellWorldPosition(int cellIndex) const {
    if (!ValidCell(cellIndex, "GetCardCellWorldPosition")) {
        return {};
    }
    return Cell(cellIndex)->GetTransform().Position();
}

// Raises this one cell and lowers no other, so cells raised one after another stay on top until
// ResetCellsSpritesOrder.
void CardView::SetCellSpritesOrder(int cellIndex) {
    if (ValidCell(cellIndex, "SetCellSpritesOrder")) {
        Cell(cellIndex)->UpdateCellSpriteOrder(CardCellView::TopSpriteOrder);
    }
}

void CardView::ResetCellsSpritesOrder() {
    for (const Engine::Ref<CardCellView>& cell : _cardCells) {
        if (cell) {
            cell->UpdateCellSpriteOrder(CardCellView::DefaultSpriteOrder);
        }
    }
}

}  // namespace Tovak::BingoClient
