/*
 * Keeps a line of editable text with a caret and a selection, and shows it through a label and a
 * placeholder. While the field is focused, OnUpdateSelected turns each frame's typed text and keys
 * into calls of Type, Backspace, ForwardDelete and MoveCaret. The caret and anchor in edit_ count
 * UTF-8 characters, not bytes, and the selection is what lies between them, so editing splits the
 * text, changes the list and joins it again. An edit sets the caret first, then the text, then
 * refreshes the label, and raises the change event last, so that listeners find the field up to
 * date.
 */
#include "platform/engine/ui/widgets/InputField.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::Engine {

namespace {

using Characters = std::vector<std::string>;

// The UTF-8 characters of the text: each lead byte with the continuation bytes after it.
Characters Split(std::string_view text) {
    Characters characters;
    for (char byte : text) {
        // A continuation byte has the form 10xxxxxx. One with no character before it starts its
        // own, so Join always gives back the same bytes.
        if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80 && !characters.empty()) {
            characters.back().push_back(byte);
        } else {
            characters.emplace_back(1, byte);
        }
    }
    return characters;
}

std::string Join(const Characters& characters) {
    std::string text;
    for (const std::string& character : characters) {
        text += character;
    }
    return text;
}

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool Contains(const Characters& text, std::string_view character) {
    return std::find(text.begin(), text.end(), character) != text.end();
}

// Whether the character may go in at pos, by the content type.
bool Valid(InputContentType type, const Characters& text, std::size_t pos, const std::string& character) {
    // Control characters are refused for every content type. The character must not be empty,
    // which holds for all that Split returns.
    const auto lead = static_cast<unsigned char>(character.front());
    if (lead < 0x20 || lead == 0x7F) {
        return false;
    }
    // A character of several bytes becomes '\0' here, which matches none of the ASCII tests below.
    const char c = character.size() == 1 ? character.front() : '\0';
    switch (type) {
        case InputContentType::Standard:
        case InputContentType::Password:
            return true;
        case InputContentType::IntegerNumber:
        case InputContentType::DecimalNumber:
            // Nothing may go in front of a leading minus, neither a digit nor a second minus.
            if (pos == 0 && !text.empty() && text.front() == "-") {
                return false;
            }
            if (c >= '0' && c <= '9') {
                return true;
            }
            if (c == '-') {
                return pos == 0;
            }
            return c == '.' && type == InputContentType::DecimalNumber && !Contains(text, ".");
        case InputContentType::Alphanumeric:
            return c != '\0' && IsAsciiLetterOrDigit(c);
        case InputContentType::EmailAddress: {
            if (c == '\0') {
                return false;
            }
            if (IsAsciiLetterOrDigit(c)) {
                return true;
            }
            if (c == '@') {
                return !Contains(text, "@");
            }
            if (std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos) {
                return true;
            }
            if (c == '.') {
                // No two dots side by side: both the character before the position and the one now
                // at it are looked at, as the caret may be in the middle of the text.
                const bool dotBefore = pos > 0 && text[pos - 1] == ".";
                const bool dotAfter = pos < text.size() && text[pos] == ".";
                return !dotBefore && !dotAfter;
            }
            return false;
        }
    }
    return false;
}

}  // namespace

std::string InputField::DisplayText() const {
    if (contentType_ == InputContentType::Password) {
        // One star per character, not per byte, so caret positions mean the same in the shown text
        // as in the real one: a two-byte letter and a digit give two stars.
        return std::string(Split(text_).size(), '*');
    }
    return text_;
}

void InputField::SetTextComponent(AText* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::SetTextViewport(RectTransform* viewport) {
    textViewport_ = viewport;
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    // Switching to or from Password changes what DisplayText() returns.
    UpdateLabel();
}

// Filters the value character by character, each checked against what was kept so far: for an
// integer field, "1-2" becomes "12" and "--5" becomes "-5". Characters that are refused do not use
// up the limit.
void InputField::Set(std::string_view value, bool sendCallback) {
    Characters kept;
    for (const std::string& character : Split(value)) {
        if (character == "\n" || character == "\r" || character == "\t" ||
            character == std::string(1, '\0')) {
            continue;
        }
        if (characterLimit_ > 0 && kept.size() >= static_cast<std::size_t>(characterLimit_)) {
            break;
        }
        if (Valid(contentType_, kept, kept.size(), character)) {
            kept.push_back(character);
        }
    }
    std::string text = Join(kept);
    const auto length = static_cast<int>(kept.size());
    Edit& edit = *edit_;
    // The caret and anchor are pulled back to the new length before the label is refreshed, since
    // that places the text by the caret.
    edit.caret = std::min(edit.caret, length);
    edit.anchor = std::min(edit.anchor, length);
    // A value that filters down to the present text raises no event.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    UpdateLabel();
    if (sendCallback) {
        onValueChanged_->RaiseSafe(text_);
    }
}

void InputField::ActivateInputField() {
    Edit& edit = *edit_;
    // A field already focused keeps its caret and selection, so a click after OnSelect has
    // activated it changes nothing.
    if (edit.focused || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    edit.focused = true;
    const auto length = static_cast<int>(Split(text_).size());
    edit.caret = length;
    // With the caret at the end, an anchor at 0 selects everything, and an anchor at the end
    // selects nothing.
    edit.anchor = onFocusSelectAll_ ? 0 : length;
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    Edit& edit = *edit_;
    if (!edit.focused) {
        return;
    }
    // Cleared before the event is raised, so a listener that ends the edit again, directly or by
    // disabling the field, does not raise it twice.
    edit.focused = false;
    edit.anchor = edit.caret;
    UpdateLabel();
    onEndEdit_->RaiseSafe(text_);
}

void InputField::SetCaretPosition(int position) {
    SetSelection(position, position);
}

// Either end may be the larger one. Positions out of range are clamped, which lets callers pass
// caret - 1 at the start or caret + 1 at the end.
void InputField::SetSelection(int anchor, int caret) {
    const auto length = static_cast<int>(Split(text_).size());
    edit_->anchor = std::clamp(anchor, 0, length);
    edit_->caret = std::clamp(caret, 0, length);
    KeepCaretInView();
}

void InputField::SelectAll() {
    SetSelection(0, static_cast<int>(Split(text_).size()));
}

void InputField::MoveTextEnd() {
    SetCaretPosition(static_cast<int>(Split(text_).size()));
}

void InputField::MoveCaret(int position) {
    SetCaretPosition(position);
}

// Inserts the typed characters one at a time, the first accepted one replacing the selection. With
// "abcd", anchor 1 and caret 3, typing "X" gives "aXd" and the caret at 2. However many characters
// go in, the label is refreshed and the change event raised once.
void InputField::Type(std::string_view typed) {
    if (readOnly_) {
        return;
    }
    Edit& edit = *edit_;
    Characters text = Split(text_);
    bool changed = false;
    for (const std::string& character : Split(typed)) {
        const auto start = static_cast<std::size_t>(std::min(edit.caret, edit.anchor));
        const auto end = static_cast<std::size_t>(std::max(edit.caret, edit.anchor));
        // The character is judged against the text as it would be without the selection, so a
        // minus can replace a selected "-5". A refused character leaves the selection as it was.
        Characters without = text;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(start),
                      without.begin() + static_cast<std::ptrdiff_t>(end));
        if (!Valid(contentType_, without, start, character)) {
            continue;
        }
        text = std::move(without);
        changed = changed || start != end;
        edit.caret = edit.anchor = static_cast<int>(start);
        // At the limit the character is dropped, but the removal of the selection above stands and
        // counts as a change.
        if (characterLimit_ > 0 && text.size() >= static_cast<std::size_t>(characterLimit_)) {
            continue;
        }
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(start), character);
        edit.caret = edit.anchor = static_cast<int>(start) + 1;
        changed = true;
    }
    if (changed) {
        text_ = Join(text);
        UpdateLabel();
        onValueChanged_->RaiseSafe(text_);
    }
}

void InputField::Backspace() {
    Edit& edit = *edit_;
    // Nothing to remove only when there is no selection and the caret is at the start; a selection
    // is deleted wherever the caret is.
    if (readOnly_ || (edit.caret == edit.anchor && edit.caret == 0)) {
        return;
    }
    Characters text = Split(text_);
    int start = std::min(edit.caret, edit.anchor);
    const int end = std::max(edit.caret, edit.anchor);
    // Without a selection the range grows by one character to the left: caret 3 removes the
    // character at index 2 and ends at 2.
    if (start == end) {
        --start;
    }
    text.erase(text.begin() + start, text.begin() + end);
    edit.caret = edit.anchor = start;
    text_ = Join(text);
    UpdateLabel();
    onValueChanged_->RaiseSafe(text_);
}

void InputField::ForwardDelete() {
    Edit& edit = *edit_;
    Characters text = Split(text_);
    const auto length = static_cast<int>(text.size());
    if (readOnly_ || (edit.caret == edit.anchor && edit.caret == length)) {
        return;
    }
    const int start = std::min(edit.caret, edit.anchor);
    int end = std::max(edit.caret, edit.anchor);
    // Without a selection the range takes in the character after the caret, and the caret stays in
    // place. The check above ensures that there is one.
    if (start == end) {
        ++end;
    }
    text.erase(text.begin() + start, text.begin() + end);
    edit.caret = edit.anchor = start;
    text_ = Join(text);
    UpdateLabel();
    onValueChanged_->RaiseSafe(text_);
}

// Applies one frame's input in a fixed order: typed text, deletions, caret moves, then Return. A
// field that is selected but not focused leaves the event unused.
void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!edit_->focused) {
        return;
    }
    const Input& input = Object().World()->Input();
    Type(input.TextInput());
    if (input.KeyDown(Key::Backspace)) {
        Backspace();
    }
    if (input.KeyDown(Key::Delete)) {
        ForwardDelete();
    }
    // Counted after the edits above, so End goes to the end of the text as it now is.
    const int length = static_cast<int>(Split(text_).size());
    const Edit& edit = *edit_;
    if (input.KeyDown(Key::Left)) {
        // With a selection, Left goes to its lower end and Right to its upper end, without a
        // further step: anchor 2 and caret 5 give 2 and 5.
        MoveCaret(edit.caret != edit.anchor ? std::min(edit.caret, edit.anchor) : edit.caret - 1);
    }
    if (input.KeyDown(Key::Right)) {
        MoveCaret(edit.caret != edit.anchor ? std::max(edit.caret, edit.anchor) : edit.caret + 1);
    }
    if (input.KeyDown(Key::Home)) {
        MoveCaret(0);
    }
    if (input.KeyDown(Key::End)) {
        MoveCaret(length);
    }
    if (input.KeyDown(Key::Return)) {
        // The submitted event comes before the end-edit event that DeactivateInputField raises.
        onSubmitted_->RaiseSafe(text_);
        DeactivateInputField();
    }
    eventData.Use();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnSubmit(BaseEventData&) {
    // Starts the edit again on a field that stayed selected after Return had ended it.
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    onSelected_->RaiseSafe(text_);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Ends the edit first, so end-edit listeners run before the base class handles the
    // deselection.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // A field disabled while being edited still raises its end-edit event.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateLabel() {
    if (AText* label = textComponent_.Get()) {
        const std::string shown = DisplayText();
        // A label that reads markup gets the text escaped, so that tags typed by the user appear
        // as typed.
        label->SetText(label->RichText() ? RichText::Escape(shown) : shown);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        // Goes by the real text. A field without a label or a placeholder skips that step and can
        // still be edited.
        placeholder->SetEnabled(text_.empty());
    }
    KeepCaretInView();
}

void InputField::KeepCaretInView() {
    AText* label = textComponent_.Get();
    RectTransform* viewport = textViewport_.Get();
    // Shifting applies to a single unwrapped line, and only once a viewport is set.
    if (label == nullptr || viewport == nullptr || label->WordWrapping()) {
        return;
    }
    auto* rect = dynamic_cast<RectTransform*>(&label->Object().Transform());
    auto* room = rect != nullptr ? dynamic_cast<RectTransform*>(rect->Parent()) : nullptr;
    if (room == nullptr) {
        return;
    }
    const Characters shown = Split(DisplayText());
    // Measures the text up to the caret as the label shows it, stars and escapes included, to find
    // how far right the caret lies.
    const std::string beforeCaret = Join(Characters(
        shown.begin(), shown.begin() + std::clamp<std::ptrdiff_t>(
                                           edit_->caret, 0, static_cast<std::ptrdiff_t>(shown.size()))));
    const float caretX =
        label->PreferredValues(label->RichText() ? RichText::Escape(beforeCaret) : beforeCaret, 0).x;
    const float width = room->Rect().width;
    // The text moves left by what lies past its parent's right edge up to the caret, and back as it shortens.
    rect->SetAnchoredPositionX(-std::max(0.0f, caretX - width));
}

}  // namespace Tovak::Engine
