/*
 * Sends each bingo call to the grid of larger entries or to the list, and empties both between
 * rounds. OnStart settles the screen shape first, then subscribes to the events of BingoViewModel,
 * because AddItem asks WinnersList for a target at each call. On 4:3 the grid therefore fills up
 * before the list gets an entry.
 */
#include "bingo/views/winners/WinnerView.h"

#include "framework/layout/DeviceAspectRatio.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

IWinnerList* WinnerView::WinnersList() const {
    if (_isIpad && _topWinners && _topWinners->HasSpace()) {
        return _topWinners.Get();
    }
    return _lastWinnerList.Get();
}

void WinnerView::OnStart() {
    ABingoView::OnStart();
    const Engine::World* world = Object().World();
    _isIpad =
        world && Framework::DeviceAspectRatio::CurrentAspectRatio(*world) == Engine::AspectRatio::Ratio4X3;
    if (_topWinners) {
        _topWinners->Object().SetActive(_isIpad);
    }
    Engine::Ref<WinnerView> self(this);
    Rx::ReactiveCollection<int> balls = BingoViewModel->BallCalls();
    balls.ObserveReset()
        .Subscribe([self](Rx::Unit) {
            if (!self) {
                return;
            }
            // A reset only sets the mark and scrolls the list back. The next added ball finds the
            // mark, clears both lists and drops it, so the later balls of the round leave the
            // winners alone.
            self->_newRound = true;
            WinnerListView* list = self->_lastWinnerList.Get();
            if (list && list->Data && !list->Data->Empty()) {
                list->ScrollTo(0, 0.5f, 0);
            }
        })
        .AddTo(DisposeOnDestroy());
    balls.ObserveAdd()
        .Subscribe([self](const Rx::CollectionAddEvent<int>&) {
            if (!self || !self->_newRound) {
                return;
            }
            if (self->_topWinners) {
                self->_topWinners->Clear();
            }
            if (self->_lastWinnerList) {
                self->_lastWinnerList->Clear();
            }
            self->_newRound = false;
        })
        .AddTo(DisposeOnDestroy());
    connections_->push_back(BingoViewModel->BingoCallsInitialized().Connect(
        [this](const IBingoViewModel::BingoCallList& calls, int) {
            for (const auto& call : calls) {
                if (call) {
                    AddItem(*call);
                }
            }
        }));
    connections_->push_back(
        BingoViewModel->BingoCallAdded().Connect([this](const Api::BingoCall& call) { AddItem(call); }));
}

void WinnerView::AddItem(const Api::BingoCall& call) {
    if (IWinnerList* list = WinnersList()) {
        list->AddItem(call);
    }
}

void WinnerView::OnDestroy() {
    // The bingo call handlers capture a bare this, so their connections go before the base class
    // tears down.
    connections_->clear();
    ABingoView::OnDestroy();
}

}  // namespace Tovak::BingoClient
