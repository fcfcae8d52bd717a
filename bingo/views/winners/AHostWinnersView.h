/*
 * Keeps a list of winner rows in step with the view model's bingo calls. A new call goes through
 * AddWinner, which writes the single row for its place; UpdateWinners instead rebuilds the whole
 * list and its heading from the stored calls. Both first get enough rows from BringViewsTo and
 * then let the derived class fill them through SetItemData. A repeating timer drives the "Last"
 * form during a round, and its handle doubles as the flag that it is running. Init has to come
 * before OnStart, which subscribes only if a view model is set.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoViewModel.h"
#include "framework/utils/Utils.h"
#include "framework/views/AInstantiatorView.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/Observable.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::BingoClient {

// A fixed list of the round's winners indexed by place, of item views T (the first one set in the scene is
// the template of the others). It shows the first winners as they come ("Top"); once half the round's
// bingos are gone, and after the round until the next round's first ball, it shows the latest winners
// without bots, highest place first, refreshed every interval ("Last").
template <class T>
class AHostWinnersView : public Framework::AInstantiatorView {
public:
    std::vector<Engine::Ref<T>> _winnersItemViews;
    Engine::Ref<Engine::AText> _textWinners;
    // Limits three things: the highest place AddWinner accepts, the rows UpdateWinners fills, and
    // the number in the heading.
    int _winnersCount = 25;
    // In seconds.
    int _lastWinnersUpdateInterval = 20;
    using Level = Di::Level<AHostWinnersView, Framework::AInstantiatorView>;
    using References =
        Engine::References<&AHostWinnersView::_winnersItemViews, &AHostWinnersView::_textWinners>;

    void Init(std::shared_ptr<IBingoViewModel> bingoViewModel) {
        _bingoViewModel = std::move(bingoViewModel);
    }
    using Injection = Di::Method<&AHostWinnersView::Init>;

    // Tells whether the refresh timer runs, not what the heading says: OnRoundFinished stops the
    // timer and still draws the last winners.
    bool IsShowingLast() const { return _lastWinnersDisposable->has_value(); }

    void AddWinner(const Api::BingoCall& call) {
        const Api::BingoCall copy = call;
        // Places count from 1, so 0 and below have no row, and places past the limit are dropped.
        if (copy.place() <= 0 || copy.place() > _winnersCount) {
            return;
        }
        // Place 3 needs three rows and is written to index 2.
        if (BringViewsTo(copy.place())) {
            SetItemData(*_winnersItemViews[static_cast<std::size_t>(copy.place() - 1)], copy);
        }
    }

    // Called on each change of the bingos left, so the running timer must block a second start;
    // otherwise every change would restart the interval.
    void TryShowLastWinners() {
        if (!_bingoViewModel || !_bingoViewModel->IsLastWinnersThresholdValid() ||
            _lastWinnersDisposable->has_value()) {
            return;
        }
        // The interval first fires after a full period, so the list is drawn once right away.
        UpdateWinners(true);
        Engine::Ref<AHostWinnersView> self(this);
        *_lastWinnersDisposable =
            Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(_lastWinnersUpdateInterval))
                .Subscribe([self](std::int64_t) {
                    if (self) {
                        self->UpdateWinners(true);
                    }
                });
    }

    // Also empties the handle, which lets TryShowLastWinners start again.
    void CancelLastWinners() { Stop(*_lastWinnersDisposable); }

    void UpdateWinners(bool showLast) {
        std::vector<Api::BingoCall> calls;
        if (_bingoViewModel) {
            for (const auto& call : _bingoViewModel->BingoCalls()) {
                // Null calls are always skipped, bots only in the "Last" form.
                if (call && !(showLast && Framework::Utils::IsPlayerBot(call->player_id()))) {
                    calls.push_back(*call);
                }
            }
        }
        if (showLast) {
            // Sorting comes before the cut, so the highest places survive: with places 1 to 30 and
            // a limit of 25, rows show 30 down to 6. The "Top" form keeps the first 25 in the
            // order of the collection.
            std::stable_sort(
                calls.begin(), calls.end(),
                [](const Api::BingoCall& a, const Api::BingoCall& b) { return a.place() > b.place(); });
        }
        // A negative limit counts as 0, which avoids a huge value in the unsigned conversion.
        if (calls.size() > static_cast<std::size_t>(std::max(_winnersCount, 0))) {
            calls.resize(static_cast<std::size_t>(std::max(_winnersCount, 0)));
        }
        if (BringViewsTo(static_cast<int>(calls.size()))) {
            for (std::size_t index = 0; index < calls.size(); ++index) {
                SetItemData(*_winnersItemViews[index], calls[index]);
            }
        }
        if (_textWinners) {
            // The heading names the limit, not the rows in use: with three winners it still says
            // 25.
            _textWinners->SetText(Core::Format("{0} {1} Winners", showLast ? "Last" : "Top", _winnersCount));
        }
    }

    // The timer stops first, so the final list stays as drawn here until the next ball arrives.
    void OnRoundFinished() {
        CancelLastWinners();
        UpdateWinners(true);
        if (!_bingoViewModel) {
            return;
        }
        Engine::Ref<AHostWinnersView> self(this);
        // Drops a wait left from an earlier round, so one ball does not trigger two redraws.
        Stop(*_nextBall);
        *_nextBall = _bingoViewModel->BallCalls().ObserveAdd().Take(1).Subscribe(
            [self](const Rx::CollectionAddEvent<int>&) {
                if (self) {
                    self->ClearData();
                }
            });
    }

    // Redraws the "Top" form from the calls the view model holds now; the list is empty only if
    // there are none to show.
    void ClearData() { UpdateWinners(false); }

protected:
    AHostWinnersView() = default;
    // A copy takes the references and settings but no view model, timer or subscriptions; it gets
    // its own through Init and OnStart. A new setting must be added to this list by hand, or
    // copies will fall back to its default.
    AHostWinnersView(const AHostWinnersView& other)
        : AInstantiatorView(other),
          _winnersItemViews(other._winnersItemViews),
          _textWinners(other._textWinners),
          _winnersCount(other._winnersCount),
          _lastWinnersUpdateInterval(other._lastWinnersUpdateInterval) {}

    // Fills one row; it is called only after BringViewsTo has succeeded.
    virtual void SetItemData(T& item, const Api::BingoCall& call) = 0;

    void OnStart() override {
        AInstantiatorView::OnStart();
        if (_bingoViewModel) {
            // This handler captures the view directly, so OnDestroy has to drop the connection.
            connections_->push_back(_bingoViewModel->RoundFinished().Connect([this] { OnRoundFinished(); }));
            Engine::Ref<AHostWinnersView> self(this);
            _bingoViewModel->BingoCalls()
                .ObserveAdd()
                .Subscribe(
                    [self](const Rx::CollectionAddEvent<std::shared_ptr<const Api::BingoCall>>& added) {
                        if (self && added.value) {
                            self->AddWinner(*added.value);
                        }
                    })
                .AddTo(DisposeOnDestroy());
            _bingoViewModel->BingoLeft()
                .Subscribe([self](int) {
                    if (self) {
                        self->TryShowLastWinners();
                    }
                })
                .AddTo(DisposeOnDestroy());
        }
        // Additions are reported only from the subscription on, so calls already in the collection
        // are drawn here. Without a view model this still sets the heading.
        ClearData();
    }

    void OnDestroy() override {
        connections_->clear();
        CancelLastWinners();
        Stop(*_nextBall);
        AInstantiatorView::OnDestroy();
    }

private:
    // Emptying the optional matters as much as disposing, since has_value is read as "running". An
    // empty one is left alone.
    static void Stop(std::optional<Rx::Disposable>& running) {
        if (running) {
            running->Dispose();
            running.reset();
        }
    }

    // Brings the entries to count (copies of the first through the container); false without a template.
    bool BringViewsTo(int count) {
        std::vector<T*> views;
        for (const Engine::Ref<T>& view : _winnersItemViews) {
            views.push_back(view.Get());
        }
        // A count of 0 needs no template and passes even with an empty list.
        if (count > 0 && (views.empty() || views.front() == nullptr)) {
            return false;
        }
        ValidateViewsCount(views, count);
        // Stores the adjusted rows back, so the references match what the container now holds.
        _winnersItemViews.assign(views.begin(), views.end());
        return true;
    }

    std::shared_ptr<IBingoViewModel> _bingoViewModel;
    Engine::NotCopied<std::optional<Rx::Disposable>> _lastWinnersDisposable;
    Engine::NotCopied<std::optional<Rx::Disposable>> _nextBall;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient
