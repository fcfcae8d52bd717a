#pragma once

#include <optional>

#include "bingo/views/ABingoView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// A line telling how many bingos remain before the next round, kept up to date while a mini-game panel is
// open; the scene calls the two hooks as the panel opens and closes.
class NextRoundInfoView : public ABingoView {
public:
    Engine::Ref<Engine::WorldText> _nextRoundInfoText;
    using Level = Di::Level<NextRoundInfoView, ABingoView>;
    using References = Engine::References<&NextRoundInfoView::_nextRoundInfoText>;

    void OnMiniGameOpened();
    void OnMiniGameClosed();

protected:
    void OnDestroy() override;

private:
    void UpdateText();

    int _bingoLeft = 0;
    Engine::NotCopied<std::optional<Rx::Disposable>> _bingoLeftDisposable;
};

}  // namespace Tovak::BingoClient
