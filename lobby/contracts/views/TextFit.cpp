#include "lobby/contracts/views/TextFit.h"

#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application {

void FitToWidth(Engine::AText& text, float fullSize) {
    text.SetFontSize(fullSize);
    const Engine::RectTransform* rect = text.GetRectTransform();
    const float width = rect != nullptr ? rect->Rect().width : 0;
    const float needed = text.PreferredWidth();
    if (width <= 0 || needed <= width) {
        return;
    }
    // Scaled down to the width, then a point at a time while the font's rounding still leaves it wider.
    float size = fullSize * width / needed;
    text.SetFontSize(size);
    for (int step = 0; step < 8 && text.PreferredWidth() > width && size > 1; ++step) {
        size -= 1;
        text.SetFontSize(size);
    }
}

}  // namespace Tovak::Application
