/*
 * Writes to the clipboard once for each text reference that resolves, up to three times a call,
 * and does nothing while no clipboard is set.
 */
#include "framework/ui/CopyTextView.h"

namespace Tovak::Framework {

void CopyTextView::CopyToClipboard() {
    if (clipboard_ == nullptr) {
        return;
    }
    if (const Engine::Label* text = _text.Get()) {
        clipboard_->SetText(text->Text());
    }
    if (const Engine::WorldText* text = _worldRichText.Get()) {
        clipboard_->SetText(text->Text());
    }
    if (const Engine::Label* text = _uiRichText.Get()) {
        clipboard_->SetText(text->Text());
    }
}

}  // namespace Tovak::Framework
