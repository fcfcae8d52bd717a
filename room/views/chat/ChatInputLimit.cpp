#include "room/views/chat/ChatInputLimit.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::Application::Views {

namespace {

// Characters, not bytes, as the field counts them.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace

// At the start, once the template has set the references.
void ChatInputLimit::OnStart() {
    if (Engine::InputField* field = _field.Get()) {
        *_changed = field->OnValueChanged().Connect([this](const std::string&) { Refresh(); });
    }
    Refresh();
}

void ChatInputLimit::Refresh() {
    Engine::InputField* field = _field.Get();
    Engine::AText* counter = _counter.Get();
    if (field == nullptr || counter == nullptr) {
        return;
    }
    const int limit = field->CharacterLimit();
    const int count = CharacterCount(field->Text());
    const bool shown = limit > 0 && count >= limit - Warning;
    counter->Object().SetActive(shown);
    if (Engine::RectTransform* line = _line.Get()) {
        const float right = shown ? -CountRoom : 0;
        if (line->SizeDelta().x != right) {
            line->SetSizeDeltaX(right);
            // The text was placed for the clip's old width: the caret is kept in view of the new one.
            field->SetSelection(field->SelectionAnchorPosition(), field->CaretPosition());
        }
    }
    if (!shown) {
        return;
    }
    counter->SetText(std::to_string(count) + "/" + std::to_string(limit));
    counter->SetColor(count >= limit ? Framework::ViewKit::Palette::Pink
                                     : Engine::Color::FromBytes(0x9E, 0x94, 0xB8));
}

}  // namespace Tovak::Application::Views
