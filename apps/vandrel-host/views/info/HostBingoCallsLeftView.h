/*
 * Redirects the round's bingos-left counter to the host screen's own texts by overriding the two
 * accessors that say where the label and the count are.
 */
#pragma once

#include "bingo/views/info/BingoCallsLeftView.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::HostApplication::Views {

// The host's bingos-left counter: the round's counter writing its label and count into screen texts.
class HostBingoCallsLeftView final : public BingoClient::BingoCallsLeftView {
public:
    // Needed beside the copy constructor, whose declaration suppresses the implicit default one.
    HostBingoCallsLeftView() = default;
    HostBingoCallsLeftView(const HostBingoCallsLeftView& other)
        : BingoCallsLeftView(other),
          _bingosLeftLabelUGUI(other._bingosLeftLabelUGUI),
          _bingosLeftTextUGUI(other._bingosLeftTextUGUI) {}

    // Set by the template builder; while unset, the accessors below return null.
    Engine::Ref<Engine::AText> _bingosLeftLabelUGUI;
    Engine::Ref<Engine::AText> _bingosLeftTextUGUI;
    using Level = Di::Level<HostBingoCallsLeftView, BingoClient::BingoCallsLeftView>;
    using References = Engine::References<&HostBingoCallsLeftView::_bingosLeftLabelUGUI,
                                          &HostBingoCallsLeftView::_bingosLeftTextUGUI>;

    // The texts stay owned by the scene; callers get a plain pointer.
    Engine::AText* BingoLeftLabel() const override { return _bingosLeftLabelUGUI.Get(); }
    Engine::AText* BingoLeftText() const override { return _bingosLeftTextUGUI.Get(); }
};

}  // namespace Tovak::HostApplication::Views
