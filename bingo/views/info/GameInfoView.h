#pragma once

#include <list>
#include <memory>
#include <optional>

#include "bingo/views/ABingoView.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "bingo/views/info/BingoCallsRegularView.h"
#include "bingo/views/info/BingoCallsWinnerView.h"
#include "bingo/views/info/NextRoundView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Api {
class BingoCall;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The round's information strip: the countdown while waiting for the round, then the winners panel, the
// stream of later bingos and the bingos-left counter, with other players' bingo calls paced onto them one
// step at a time (restored calls at once). With ten calls waiting, another player's new call pushes out the
// oldest waiting one when that one is beyond the top places.
class GameInfoView : public ABingoView {
public:
    // Pacing steps, seconds, divided by the animation speed.
    static constexpr double WinnerStep = 1.0;
    static constexpr double RegularStep = 0.25;
    static constexpr double CollapseStep = 0.75;
    static constexpr float AnimationSpeed = 1.5f;

    Engine::Ref<NextRoundView> _nextRound;
    Engine::Ref<BingoCallsWinnerView> _bingoCallsHistory;
    Engine::Ref<BingoCallsRegularView> _bingoCallsRegular;
    Engine::Ref<BingoCallsLeftView> _bingoCallsLeft;
    using Level = Di::Level<GameInfoView, ABingoView>;
    using References = Engine::References<&GameInfoView::_nextRound, &GameInfoView::_bingoCallsHistory,
                                          &GameInfoView::_bingoCallsRegular, &GameInfoView::_bingoCallsLeft>;

    GameInfoView();
    GameInfoView(const GameInfoView& other);
    ~GameInfoView() override;

    std::size_t QueuedCalls() const { return _bingoCallsQueue->size(); }
    bool IsPacing() const { return _pacing->has_value(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ClearRoundInfo();
    void ClearQueue();
    void WaitForRoundStart();
    void StartRound();
    void SetRoundUiActive(bool active);
    void OnBingoCallsInitialized(const IBingoViewModel::BingoCallList& calls, int bingoPool);
    void OnBingoCallAdded(const Api::BingoCall& call);
    void AddBingoCall(bool restoreState);
    bool IsPlayersCall(const Api::BingoCall& call) const;

    // A list, as it may name a message that is only declared here.
    Engine::NotCopied<std::list<Api::BingoCall>> _bingoCallsQueue;
    Engine::NotCopied<std::optional<Rx::Disposable>> _pacing;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient
