#include "framework/popups/PopUpTextView.h"

#include "framework/popups/PopUpTexts.h"

namespace Tovak::Framework {

std::optional<std::string> PopUpTextView::Title() const {
    return PopUpTexts::GetLabelText(_titleText);
}
std::optional<std::string> PopUpTextView::Description() const {
    return PopUpTexts::GetLabelText(_descriptionText);
}
std::optional<std::string> PopUpTextView::CloseButtonText() const {
    return PopUpTexts::GetLabelText(_closeButtonText);
}
std::optional<std::string> PopUpTextView::ConfirmButtonText() const {
    return PopUpTexts::GetLabelText(_confirmButtonText);
}

void PopUpTextView::SetTitle(std::string_view value) {
    PopUpTexts::SetLabelText(_titleText, value, _titleTextDefaultValue);
}
void PopUpTextView::SetDescription(std::string_view value) {
    PopUpTexts::SetLabelText(_descriptionText, value, _descriptionTextDefaultValue);
}
void PopUpTextView::SetCloseButtonText(std::string_view value) {
    PopUpTexts::SetLabelText(_closeButtonText, value, _closeButtonTextDefaultValue);
}
void PopUpTextView::SetConfirmButtonText(std::string_view value) {
    PopUpTexts::SetLabelText(_confirmButtonText, value, _confirmButtonTextDefaultValue);
}

void PopUpTextView::OnCreate() {
    _closeButtonTextDefaultValue = CloseButtonText();
    _confirmButtonTextDefaultValue = ConfirmButtonText();
    _descriptionTextDefaultValue = Description();
    _titleTextDefaultValue = Title();
    PopUpTexts::SetLabelText(_titleText, Title().value_or(""), _titleTextDefaultValue);
    PopUpTexts::SetLabelText(_descriptionText, Description().value_or(""), _descriptionTextDefaultValue);
}

}  // namespace Tovak::Framework
