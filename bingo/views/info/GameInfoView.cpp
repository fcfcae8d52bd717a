/*
 * Feeds bingo calls to the winners panel or the stream through one queue, and switches the strip
 * between waiting and playing. Live calls are queued and AddBingoCall shows one, then starts a
 * timer that calls it again; while that timer is set, new calls only wait. A reset of the balls or
 * the start of the finish routine empties the queue and panels and waits for the next first ball.
 * The pacing timer and the queue belong together and are cleared together.
 */
#include "bingo/views/info/GameInfoView.h"

#include <algorithm>
#include <cstdint>

#include "platform/rx/Observable.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::BingoClient {

namespace {

// The places the winners panel shows; later bingos go to the stream.
constexpr int TopPlaces = 25;
// Waiting calls at which a new one may push out the oldest.
constexpr std::size_t QueueLimit = 10;

}  // namespace

// The constructors and destructor are defaulted here, where the full BingoCall message is
// included, because the queue's list cannot be destroyed with the type only declared.
GameInfoView::GameInfoView() = default;

GameInfoView::GameInfoView(const GameInfoView& other) = default;

GameInfoView::~GameInfoView() = default;

void GameInfoView::OnStart() {
    ABingoView::OnStart();
    Engine::Ref<GameInfoView> self(this);
    BingoViewModel->BallCalls()
        .ObserveReset()
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->ClearRoundInfo();
            }
        })
        .AddTo(DisposeOnDestroy());
    BingoViewModel->IsRoundFinishRoutineInProgress()
        .Subscribe([self](bool running) {
            if (self && running) {
                self->ClearRoundInfo();
            }
        })
        .AddTo(DisposeOnDestroy());
    SetRoundUiActive(false);
    if (_bingoCallsHistory) {
        _bingoCallsHistory->ClearPanel();
    }
    if (_bingoCallsRegular) {
        _bingoCallsRegular->ClearPanel();
    }
    BingoViewModel->BingoLeft()
        .Subscribe([self](int left) {
            if (self && self->_bingoCallsLeft) {
                self->_bingoCallsLeft->UpdateBingoCallsLeft(left);
            }
        })
        .AddTo(DisposeOnDestroy());
    // These callbacks hold a plain this, unlike the subscriptions above, so OnDestroy has to drop
    // their connections.
    connections_->push_back(BingoViewModel->BingoCallsInitialized().Connect(
        [this](const IBingoViewModel::BingoCallList& calls, int pool) {
            OnBingoCallsInitialized(calls, pool);
        }));
    connections_->push_back(BingoViewModel->BingoCallAdded().Connect(
        [this](const Api::BingoCall& call) { OnBingoCallAdded(call); }));
    connections_->push_back(BingoViewModel->RoundTimerStateChanged().Connect([this](bool active) {
        if (_nextRound) {
            _nextRound->SetActive(active);
        }
    }));
}

void GameInfoView::ClearRoundInfo() {
    SetRoundUiActive(false);
    ClearQueue();
    if (_bingoCallsHistory) {
        _bingoCallsHistory->ClearPanel();
    }
    if (_bingoCallsRegular) {
        _bingoCallsRegular->ClearPanel();
    }
    WaitForRoundStart();
}

void GameInfoView::ClearQueue() {
    _bingoCallsQueue->clear();
    // Without this a timer from the old round would still fire, and while it was set the new
    // round's first call would have to wait for it.
    if (_pacing->has_value()) {
        (*_pacing)->Dispose();
        _pacing->reset();
    }
}

void GameInfoView::WaitForRoundStart() {
    // Balls from the finished round may still be listed while the finish routine runs, so a filled
    // list alone does not mean that a round is on. In that case the countdown shows until another
    // ball is added.
    if (BingoViewModel->BallCalls().Count() > 0 &&
        !BingoViewModel->IsRoundFinishRoutineInProgress().Value()) {
        StartRound();
        return;
    }
    if (_nextRound) {
        _nextRound->SetActive(true);
    }
    Engine::Ref<GameInfoView> self(this);
    BingoViewModel->BallCalls()
        .ObserveAdd()
        .Take(1)
        .Subscribe([self](const Rx::CollectionAddEvent<int>&) {
            if (self) {
                self->StartRound();
            }
        })
        .AddTo(DisposeOnDestroy());
}

void GameInfoView::StartRound() {
    if (_nextRound) {
        _nextRound->SetActive(false);
    }
    SetRoundUiActive(true);
}

void GameInfoView::SetRoundUiActive(bool active) {
    // Without round rules the panel and counter keep their present state, whether the request was
    // to show or to hide them.
    if (BingoViewModel->RoundRules() == nullptr) {
        return;
    }
    if (_bingoCallsHistory) {
        _bingoCallsHistory->Object().SetActive(active);
    }
    if (_bingoCallsLeft) {
        _bingoCallsLeft->Object().SetActive(active);
        if (active) {
            _bingoCallsLeft->Show(BingoViewModel->BingoLeft().Value());
        }
    }
}

void GameInfoView::OnBingoCallsInitialized(const IBingoViewModel::BingoCallList& calls, int bingoPool) {
    for (const std::shared_ptr<const Api::BingoCall>& call : calls) {
        if (call) {
            _bingoCallsQueue->push_back(*call);
            // Each call is normally taken off the queue as soon as it is put on, since restoring
            // starts no timer. If a live call's timer is already running, the restored ones stay
            // queued and follow at its pace.
            AddBingoCall(true);
        }
    }
    if (_bingoCallsLeft) {
        // The maximum is the round's whole pool: a server that sends the pool left still reads right, as
        // the bingos left plus the calls so far.
        const int left = BingoViewModel->BingoLeft().Value();
        // With 70 left and 30 calls so far, a pool sent as 70 gives max(70, 70 + 30) = 100, the
        // same as a pool sent as 100.
        _bingoCallsLeft->SetBingoLeftMaximum(std::max(bingoPool, left + calls.Count()));
        _bingoCallsLeft->UpdateBingoCallsLeft(left);
    }
}

void GameInfoView::OnBingoCallAdded(const Api::BingoCall& call) {
    std::list<Api::BingoCall>& queue = *_bingoCallsQueue;
    // With ten waiting and place 30 at the front, another player's call drops place 30 and the
    // queue stays at ten. With place 20 at the front, or for the player's own call, nothing is
    // dropped and it grows to eleven.
    if (queue.size() >= QueueLimit && !IsPlayersCall(call) && queue.front().place() > TopPlaces) {
        queue.pop_front();
    }
    queue.push_back(call);
    AddBingoCall(false);
}

bool GameInfoView::IsPlayersCall(const Api::BingoCall& call) const {
    for (const std::shared_ptr<ICardViewModel>& card : BingoViewModel->Cards()) {
        if (card && card->CardPlace() == call.place()) {
            return true;
        }
    }
    return false;
}

void GameInfoView::AddBingoCall(bool restoreState) {
    if (_pacing->has_value() || _bingoCallsQueue->empty()) {
        return;
    }
    // A copy, because pop_front destroys the element.
    const Api::BingoCall call = _bingoCallsQueue->front();
    _bingoCallsQueue->pop_front();
    double step = WinnerStep;
    if (call.place() <= TopPlaces) {
        if (_bingoCallsHistory) {
            _bingoCallsHistory->SetAnimationSpeed(AnimationSpeed);
            _bingoCallsHistory->AddBingoCall(call);
        }
    } else if (!_bingoCallsHistory || _bingoCallsHistory->IsCollapsed()) {
        if (_bingoCallsRegular) {
            _bingoCallsRegular->AddBingoCall(call, IsPlayersCall(call), AnimationSpeed);
        }
        step = RegularStep;
    } else {
        // The first call beyond the top places is used up by the collapse: place 26 folds the
        // panel, and place 27 is the first in the stream. The 0.4 s collapse clip runs at normal
        // speed and fits the 0.75 / 1.5 = 0.5 s step.
        _bingoCallsHistory->SetAnimationSpeed(1);
        _bingoCallsHistory->Collapse();
        step = CollapseStep;
    }
    if (restoreState) {
        return;
    }
    // At speed 1.5 a winner holds the queue for about 0.67 s and a stream entry for about 0.17 s.
    // The timer is started even when the queue is empty, so that a call arriving just afterwards
    // keeps its distance.
    Engine::Ref<GameInfoView> self(this);
    *_pacing = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(step / AnimationSpeed))
                   .Subscribe([self](std::int64_t) {
                       if (!self) {
                           return;
                       }
                       // Reset first, or AddBingoCall would take the timer as still running and
                       // return, and the queue would stop.
                       self->_pacing->reset();
                       self->AddBingoCall(false);
                   });
}

void GameInfoView::OnDestroy() {
    connections_->clear();
    ClearQueue();
    ABingoView::OnDestroy();
}

}  // namespace Tovak::BingoClient
