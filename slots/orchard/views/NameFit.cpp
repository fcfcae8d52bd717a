/*
 * Measures a text at full size, whatever size an earlier call left, and shrinks it in proportion:
 * width 10 with 5 allowed halves the size.
 */
#include "slots/orchard/views/NameFit.h"

#include "platform/engine/ui/AText.h"

namespace Tovak::SlotClient {

void FitName(Engine::AText& text, float fullSize, float maxWidth) {
    text.SetFontSize(fullSize);
    const float width = text.PreferredWidth();
    if (width > maxWidth && width > 0) {
        text.SetFontSize(fullSize * maxWidth / width);
    }
}

}  // namespace Tovak::SlotClient
