#pragma once

#include <memory>
#include <vector>

#include "apps/vandrel-host/views/info/HostBallView.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/animation/Animator.h"

namespace Tovak::HostApplication::Views {

// The strip of the round's last seven balls, newest first, with the current ball large beside it; each ball
// in its column's picture. The strip fills one ball per call; an eighth drops the oldest.
class HostBallCallsHistoryView : public Framework::ADisposableView {
public:
    static constexpr int StripBalls = 7;
    // Assumed without the round's rules.
    static constexpr int DefaultNumberOfBalls = 75;
    // The animators' trigger each new ball fires.
    static constexpr const char* NewBallTrigger = "new_ball";

    HostBallCallsHistoryView() = default;
    HostBallCallsHistoryView(const HostBallCallsHistoryView& other);

    Engine::Ref<HostBallView> _hugeCurrentBall;
    Engine::Ref<Engine::Animator> _hugeCurrentBallAnimation;
    Engine::Ref<Engine::Animator> _firstBallAnimation;
    std::vector<Engine::Ref<HostBallView>> _bingoBalls;
    // Index 0 for the first card column.
    std::vector<std::shared_ptr<Engine::Sprite>> _bingoBallSprites;
    using Level = Di::Level<HostBallCallsHistoryView, Framework::ADisposableView>;
    using References = Engine::References<
        &HostBallCallsHistoryView::_hugeCurrentBall, &HostBallCallsHistoryView::_hugeCurrentBallAnimation,
        &HostBallCallsHistoryView::_firstBallAnimation, &HostBallCallsHistoryView::_bingoBalls>;

    void Init(Di::Optional<BingoClient::IBingoViewModel> bingoViewModel) {
        _bingoViewModel = std::move(bingoViewModel);
    }
    using Injection = Di::Method<&HostBallCallsHistoryView::Init>;

    void Clear();
    void AddNewBall(int ballNumber);
    // The picture of the ball's column; the first column's, with an error logged, for a number outside them.
    std::shared_ptr<Engine::Sprite> GetBingoSprite(int ballNumber, int numberOfBingoBalls) const;
    int RevealedBalls() const { return _ballsCounter; }

protected:
    void OnStart() override;

private:
    std::shared_ptr<BingoClient::IBingoViewModel> _bingoViewModel;
    int _ballsCounter = 0;
};

}  // namespace Tovak::HostApplication::Views
