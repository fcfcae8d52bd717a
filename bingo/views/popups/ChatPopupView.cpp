/*
 * Sends the line typed into the pop-up's field once its edit ends. OnStart hooks the end-edit
 * event to SendMessage, and OnDestroy drops that hook before the base tears down, since the
 * handler captures this.
 */
#include "bingo/views/popups/ChatPopupView.h"

#include <algorithm>
#include <cctype>

#include "framework/contracts/AudioItem.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::BingoClient {

void ChatPopupView::OnStart() {
    APopUpView::OnStart();
    if (Engine::InputField* input = inputField.Get()) {
        _endEdit->emplace(input->OnEndEdit().Connect([this](const std::string& text) { SendMessage(text); }));
    }
}

void ChatPopupView::OnDestroy() {
    _endEdit->reset();
    APopUpView::OnDestroy();
}

void ChatPopupView::SendMessage(std::string text) {
    Engine::InputField* input = inputField.Get();
    // An empty argument falls back to the text the field holds.
    if (text.empty() && input) {
        text = input->Text();
    }
    // True for an empty string too, as all_of accepts an empty range.
    const bool blank =
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) {
        return;
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    if (_chat) {
        _chat->SendMessage(text);
    }
    if (input) {
        input->SetText("");
    }
    if (_waitingFlows) {
        _waitingFlows->ChatInteracted();
    }
    Close();
}

}  // namespace Tovak::BingoClient
