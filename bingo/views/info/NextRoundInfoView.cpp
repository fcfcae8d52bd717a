/*
 * Keeps one line of text in step with the count of bingos left: opening subscribes to that count,
 * and closing or destruction drops the subscription.
 */
#include "bingo/views/info/NextRoundInfoView.h"

#include <algorithm>

#include "platform/core/CompositeFormat.h"

namespace Tovak::BingoClient {

void NextRoundInfoView::OnMiniGameOpened() {
    // Opening twice without a close would otherwise leave the earlier subscription running.
    OnMiniGameClosed();
    UpdateText();
    Engine::Ref<NextRoundInfoView> self(this);
    *_bingoLeftDisposable = BingoViewModel->BingoLeft().Subscribe([self](int) {
        if (self) {
            self->UpdateText();
        }
    });
}

void NextRoundInfoView::OnMiniGameClosed() {
    if (_bingoLeftDisposable->has_value()) {
        (*_bingoLeftDisposable)->Dispose();
        _bingoLeftDisposable->reset();
    }
}

void NextRoundInfoView::UpdateText() {
    _bingoLeft = std::max(0, BingoViewModel->BingoLeft().Value());
    if (!_nextRoundInfoText) {
        return;
    }
    // With 1 bingo left, or no ball called yet, the general line shows, so a number shown is at
    // least 2.
    if (_bingoLeft < 2 || BingoViewModel->BallCalls().Count() == 0) {
        _nextRoundInfoText->SetText("NEXT ROUND STARTS SOON");
    } else {
        _nextRoundInfoText->SetText(Core::Format("NEXT ROUND STARTS IN {0} BINGOS", _bingoLeft));
    }
}

void NextRoundInfoView::OnDestroy() {
    OnMiniGameClosed();
    ABingoView::OnDestroy();
}

}  // namespace Tovak::BingoClient
