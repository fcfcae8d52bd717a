#pragma once

#include "bingo/views/info/BallCallsHistoryView.h"

namespace Tovak::Application::Views {

// The tutorial's strip of called balls, newest first: the script adds each ball (AddNewBall), none comes
// from a round. A full strip of nine reuses its oldest ball; a ball is coloured by its column of 75.
class TutorialBallCallsHistoryView : public BingoClient::BallCallsHistoryView {
public:
    using Level = Di::Level<TutorialBallCallsHistoryView, BingoClient::BallCallsHistoryView>;

protected:
    // The view's own start, without the round's ball calls.
    void OnStart() override { BingoClient::ABingoView::OnStart(); }
};

}  // namespace Tovak::Application::Views
