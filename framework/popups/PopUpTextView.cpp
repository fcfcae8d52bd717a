/*
 * Routes a pop-up's texts through the shared label helpers, pairing each label with the text it
 * had on creation. The getters read the labels directly, so they return what is shown, default or
 * not.
 */
#include "framework/popups/PopUpTextView.h"

#include "framework/utils/Utils.h"

namespace Tovak::Framework {

std::optional<std::string> PopUpTextView::Title() const {
    return Utils::GetLabelText(_titleText);
}
std::optional<std::string> PopUpTextView::Description() const {
    return Utils::GetLabelText(_descriptionText);
}
std::optional<std::string> PopUpTextView::CloseButtonText() const {
    return Utils::GetLabelText(_closeButtonText);
}
std::optional<std::string> PopUpTextView::ConfirmButtonText() const {
    return Utils::GetLabelText(_confirmButtonText);
}

void PopUpTextView::SetTitle(std::string_view value) {
    // The default is absent when the label is, or before OnCreate has run; the empty text stands
    // in for it then.
    Utils::SetLabelText(_titleText, value, _titleTextDefaultValue.value_or(""));
}
void PopUpTextView::SetDescription(std::string_view value) {
    Utils::SetLabelText(_descriptionText, value, _descriptionTextDefaultValue.value_or(""));
}
void PopUpTextView::SetCloseButtonText(std::string_view value) {
    Utils::SetLabelText(_closeButtonText, value, _closeButtonTextDefaultValue.value_or(""));
}
void PopUpTextView::SetConfirmButtonText(std::string_view value) {
    Utils::SetLabelText(_confirmButtonText, value, _confirmButtonTextDefaultValue.value_or(""));
}

void PopUpTextView::OnCreate() {
    // The defaults must be read before anything is written to the labels.
    _closeButtonTextDefaultValue = CloseButtonText();
    _confirmButtonTextDefaultValue = ConfirmButtonText();
    _descriptionTextDefaultValue = Description();
    _titleTextDefaultValue = Title();
    // Writes the label's own text back to it, which changes no words but hides a line whose layout
    // text is empty. The button labels don't get this pass.
    Utils::SetLabelText(_titleText, Title().value_or(""), _titleTextDefaultValue.value_or(""));
    Utils::SetLabelText(_descriptionText, Description().value_or(""),
                        _descriptionTextDefaultValue.value_or(""));
}

}  // namespace Tovak::Framework
