// The card view's round items and hooks: the event item and the golden ball placed from templates, the
// partners and pull-tab marks, the daub experience pop-up and the guided first round's cell hooks.
#include <utility>
#include "bingo/views/CardDaubs.h"
#include "bingo/views/CardView.h"

#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::BingoClient {

namespace {

// A pending step-4 trigger of the guide waits this long after the number is called.
const Core::TimeSpan Step4TriggerDelay = Core::TimeSpan::FromSeconds(1.3);

// Skips an empty reference, so callers can pass items that were never created.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// Places the template's instance on the cell of the first prize with this item id. Returns null
// without a model, template, prize or usable cell; otherwise the prize, even if its item is
// hidden. The pointer leads into the model's card features and must not be kept beyond them.
const Api::CellPrize* CardView::UpdatePrizeItem(Api::ItemId item,
                                                const std::shared_ptr<Engine::SceneTemplate>& source,
                                                Engine::Ref<Engine::SceneObject>& instance) {
    if (!_cardViewModel || !source) {
        return nullptr;
    }
    const Api::CardFeatures& features = _cardViewModel->CardFeatures();
    const Api::CellPrize* found = nullptr;
    for (const Api::CellPrize& prize : features.cell_prizes()) {
        if (prize.item_id() == item) {
            found = &prize;
            break;
        }
    }
    CardCellView* cell = found != nullptr ? Cell(found->cell_index()) : nullptr;
    if (cell == nullptr) {
        // With no cell to sit on, the instance is destroyed and the caller's reference cleared, so
        // no dead object stays in the field.
        if (instance) {
            instance->Destroy();
            instance = nullptr;
        }
        return nullptr;
    }
    const int index = found->cell_index();
    // A daubed or pre-daubed cell hides the item but keeps the instance, and the caller still gets
    // the prize.
    if (CardDaubs::Bit(_cardViewModel->Daubs(), index) || CardDaubs::PreDaubed(features, index)) {
        Show(instance, false);
        return found;
    }
    UpdateItem(*source, cell->GetTransform(), instance);
    return found;
}

// An active bingo quest moves the event item off the grid to _bingoQuestRoot; otherwise it sits on
// its prize's cell. Both cases use the same _eventItem. The quest case returns even when its
// template or root is missing, so it never falls back to a cell.
void CardView::ShowEventItem() {
    bool bingoQuest = false;
    if (events_) {
        for (const Api::TovakEvent& event : events_->GetActiveEvents()) {
            bingoQuest = bingoQuest || event.event_type() == Api::bingo_quest_event;
        }
    }
    if (bingoQuest) {
        if (_eventItemTemplate && _bingoQuestRoot) {
            UpdateItem(*_eventItemTemplate, *_bingoQuestRoot, _eventItem);
        }
        return;
    }
    UpdatePrizeItem(Api::ItemId::EventItem, _eventItemTemplate, _eventItem);
}

void CardView::HideItemCollection() {
    Show(_eventItem, false);
}

// A missing service hides its mark. The pull-tab mark also needs an active party and a token
// amount above zero for this card's multiplier.
void CardView::UpdateRoundMarks() {
    Show(_partnersTokenView, partners_ && !partners_->HasPartnersEnded());
    Show(_pullTabTokenView,
         pullTabParty_ && _cardViewModel && pullTabParty_->IsActive() &&
             pullTabParty_->GetTokensAmountForMultiplier(_cardViewModel->Multiplier()) > 0);
}

// The card id is compared first, so ValidCell is asked only about this card's rewards; its test is
// what allows the unchecked dereference below.
void CardView::ShowDaubXp(const Framework::DaubXpReward& reward) {
    if (!_cardViewModel || _cardViewModel->CardId() != reward.CardId ||
        !ValidCell(reward.CellIndex, "ShowDaubXp")) {
        return;
    }
    Cell(reward.CellIndex)->SetDaubXp(reward.Amount).Subscribe().AddTo(DisposeOnDestroy());
}

// Works by the guide's step: below 4 the first card only remembers numbers, at 4 the called cell
// is armed, above 4 nothing happens. The guide is dereferenced unchecked, so it must be set.
void CardView::GuideNumberCalled(CardCellView& cell, int number) {
    const int step = postTutorial_->CurrentStep();
    const bool firstCard = _cardIndex == 0;
    if (step < 4) {
        if (firstCard && _cardViewModel && _cardViewModel->RoundId() == round_->RoundId()) {
            _postFtuePreviousNumbers.push_back(number);
        }
        return;
    }
    if (step != 4) {
        return;
    }
    // The flag is cleared on the next frame, so of several numbers called within one frame only
    // the first gets in here.
    if (!_daubHeld) {
        // Held weakly, so a click handler left on a cell does not keep the guide alive.
        std::weak_ptr<Application::IPostTutorialService> guide = postTutorial_;
        cell.SetPostTutorialDaubClick([guide, number, firstCard] {
            if (auto service = guide.lock()) {
                service->DaubCell(number, firstCard);
            }
        });
        _daubHeld = true;
        Engine::Ref<CardView> self(this);
        Rx::Observable<>::NextFrame()
            .Subscribe([self](Rx::Unit) {
                if (self) {
                    self->_daubHeld = false;
                }
            })
            .AddTo(DisposeOnDestroy());
        PostFtueManualModeNumberCalled(cell);
    }
    if (!firstCard || _postFtuePreviousNumbers.empty()) {
        return;
    }
    // The list is emptied as it is read, so the replay happens once. With 7 and 22 remembered, the
    // next number at step 4 also arms the cells showing 7 and 22; the one after finds the list
    // empty and returns above.
    for (int remembered : std::exchange(_postFtuePreviousNumbers, {})) {
        for (const Engine::Ref<CardCellView>& other : _cardCells) {
            if (other && other->CellNumber() == remembered) {
                PostFtueManualModeNumberCalled(*other);
                break;
            }
        }
    }
    PostFtueManualModeNumberCalled(cell);
}

// Starts the delayed step-4 trigger for a cell. The timer is tied to the view's life, and the
// guide is looked up only when it fires.
void CardView::PostFtueManualModeNumberCalled(CardCellView& cell) {
    std::weak_ptr<Application::IPostTutorialService> guide = postTutorial_;
    Rx::Disposable trigger = Rx::Observable<>::Timer(Step4TriggerDelay).Subscribe([guide](std::int64_t) {
        if (auto service = guide.lock()) {
            service->Step4GraphicsTrigger();
        }
    });
    trigger.AddTo(DisposeOnDestroy());
    // A tap on the cell first takes the pending trigger back.
    cell.SetPostTutorialDaubClick([trigger]() mutable { trigger.Dispose(); });
}

}  // namespace Tovak::BingoClient
