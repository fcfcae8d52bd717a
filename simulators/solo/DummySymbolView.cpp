/*
 * Passes the text and the label reference to the shared label helper, which handles an empty text.
 */
#include "simulators/solo/DummySymbolView.h"

#include "framework/utils/Utils.h"

namespace Tovak::Slots {

void DummySymbolView::SetOnSymbolText(std::string_view text) {
    Framework::Utils::SetLabelText(_codeText, text);
}

}  // namespace Tovak::Slots
