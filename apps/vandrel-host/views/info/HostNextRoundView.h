#pragma once

#include "bingo/views/info/NextRoundView.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::HostApplication::Views {

// The host's countdown to the next round: whole seconds as they are (no placeholder for large values) and
// the unit word, in screen texts; showing and hiding switch its object.
class HostNextRoundView final : public BingoClient::NextRoundView {
public:
    HostNextRoundView() = default;
    HostNextRoundView(const HostNextRoundView& other)
        : NextRoundView(other),
          _timerTextUGUI(other._timerTextUGUI),
          _secondsTextUGUI(other._secondsTextUGUI) {}

    Engine::Ref<Engine::AText> _timerTextUGUI;
    Engine::Ref<Engine::AText> _secondsTextUGUI;
    using Level = Di::Level<HostNextRoundView, BingoClient::NextRoundView>;
    using References =
        Engine::References<&HostNextRoundView::_timerTextUGUI, &HostNextRoundView::_secondsTextUGUI>;

    // Public for the info panel and tests: the base's per-second refresh.
    void UpdateTime() override;

protected:
    void SetActiveInternal(bool active) override;
};

}  // namespace Tovak::HostApplication::Views
