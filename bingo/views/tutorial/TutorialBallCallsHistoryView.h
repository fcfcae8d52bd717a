#pragma once

#include "bingo/contracts/views/TutorialRound.h"
#include "bingo/views/info/BallCallsHistoryView.h"

namespace Tovak::BingoClient {

// The tutorial's strip of called balls, newest first: the script adds each ball (AddNewBall), none comes
// from a round. A full strip of nine reuses its oldest ball; a ball is coloured by its column of 75.
class TutorialBallCallsHistoryView : public BallCallsHistoryView, public ITutorialBallStrip {
public:
    using Level = Di::Level<TutorialBallCallsHistoryView, BallCallsHistoryView>;

    void AddNewBall(int number) override { BallCallsHistoryView::AddNewBall(number); }

protected:
    // The view's own start, without the round's ball calls.
    void OnStart() override { ABingoView::OnStart(); }
};

}  // namespace Tovak::BingoClient
