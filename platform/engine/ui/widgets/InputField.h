#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Selectable.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {

// What an input field takes. Typed characters that do not fit are dropped.
enum class InputContentType {
    // Any character.
    Standard,
    // Digits, with a minus sign at the start.
    IntegerNumber,
    // Digits, with a minus sign at the start and one decimal point ('.').
    DecimalNumber,
    // ASCII letters and digits.
    Alphanumeric,
    // ASCII letters and digits, one '@', the specials !#$%&'*+-/=?^_`{|}~ and dots, never two in a row.
    EmailAddress,
    // Any character, shown as asterisks.
    Password,
};

// One line of text the player types. Selecting it (a press on it, Select(), the submit key while it is
// selected) raises OnSelected and focuses it when it is active and interactable, selecting all its text
// unless OnFocusSelectAll() is off; a click focuses it again after a submit. While focused, each frame's
// typed text (Input::TextInput, control characters left out) goes in at the caret, replacing the selection,
// Backspace and Delete remove the selection or the character before or after the caret, Left, Right, Home
// and End move the caret, and Return submits (OnSubmitted, then the end of the edit). A read-only field is
// selected and focused and moves its caret but changes nothing. Losing the selection, or being disabled,
// ends the edit (OnEndEdit). Characters are counted as Unicode characters, not bytes: for the caret, the
// selection and the character limit (0 for none). Each change of the text raises OnValueChanged, unless set
// without notification. The text component shows the text (as plain text; asterisks for a password), and
// the placeholder is shown only while the text is empty. Every event carries the text. Listeners are
// run-time state: a copy starts with none.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
    const std::string& Text() const { return text_; }
    // Line breaks, tabs and NULs are taken out, the content type's characters kept and the limit applied; the
    // caret stays inside the text.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    // What the text component shows.
    std::string DisplayText() const;

    AText* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(AText* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    // The rectangle the text and the placeholder show in, for a view to hide or resize. With one set, a text
    // component that does not wrap is moved left inside its parent's rectangle (from x 0 there), so the caret
    // stays in view as a long line is typed (a mask on that parent clips what lies outside).
    RectTransform* TextViewport() const { return textViewport_.Get(); }
    void SetTextViewport(RectTransform* viewport);
    int CharacterLimit() const { return characterLimit_; }
    // Values below 0 are taken as 0; the text already there is kept.
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
    InputContentType ContentType() const { return contentType_; }
    void SetContentType(InputContentType type);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool OnFocusSelectAll() const { return onFocusSelectAll_; }
    void SetOnFocusSelectAll(bool selectAll) { onFocusSelectAll_ = selectAll; }

    bool IsFocused() const { return edit_->focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // In characters from the start; the selection runs between the anchor and the caret.
    int CaretPosition() const { return edit_->caret; }
    void SetCaretPosition(int position);
    int SelectionAnchorPosition() const { return edit_->anchor; }
    void SetSelection(int anchor, int caret);
    void SelectAll();
    void MoveTextEnd();

    Core::Event<const std::string&>& OnSelected() { return *onSelected_; }
    Core::Event<const std::string&>& OnValueChanged() { return *onValueChanged_; }
    // The value changes as a stream, bound to the widget's life: it completes when the widget is destroyed.
    Rx::Observable<std::string> OnValueChangedAsObservable() {
        return Rx::Observable<>::FromEvent(*onValueChanged_, Token());
    }
    Core::Event<const std::string&>& OnEndEdit() { return *onEndEdit_; }
    Core::Event<const std::string&>& OnSubmitted() { return *onSubmitted_; }

    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Edit {
        bool focused = false;
        int caret = 0;
        int anchor = 0;
    };

    void Set(std::string_view text, bool sendCallback);
    void Type(std::string_view typed);
    void Backspace();
    void ForwardDelete();
    void MoveCaret(int position);
    void UpdateLabel();
    void KeepCaretInView();

    std::string text_;
    Ref<AText> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<RectTransform> textViewport_;
    int characterLimit_ = 0;
    InputContentType contentType_ = InputContentType::Standard;
    bool readOnly_ = false;
    bool onFocusSelectAll_ = true;
    NotCopied<Edit> edit_;
    NotCopied<Core::Event<const std::string&>> onSelected_;
    NotCopied<Core::Event<const std::string&>> onValueChanged_;
    NotCopied<Core::Event<const std::string&>> onEndEdit_;
    NotCopied<Core::Event<const std::string&>> onSubmitted_;

public:
    using Level = Di::Level<InputField, Selectable>;
    using References = Engine::References<&InputField::textComponent_, &InputField::placeholder_,
                                          &InputField::textViewport_>;
};

}  // namespace Tovak::Engine
