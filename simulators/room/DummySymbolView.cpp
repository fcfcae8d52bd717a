/*
 * Shows a symbol's text by writing it to the view's _codeText label.
 */
#include "simulators/room/DummySymbolView.h"

#include "framework/utils/Utils.h"

namespace Tovak::SlotClient {

void DummySymbolView::SetOnSymbolText(std::string_view text) {
    Framework::Utils::SetLabelText(_codeText, text);
}

}  // namespace Tovak::SlotClient
