/*
 * Reads and writes the labels and the icon of a notice, skipping whichever elements the layout
 * lacks. The layout's title, button label and sprite are recorded on creation, and the setters
 * fall back on them. That has to happen before the first setter runs, or a replaced text would be
 * taken for the default.
 */
#include "framework/popups/InfoPopupView.h"

#include "framework/utils/Utils.h"
#include "platform/engine/graphics/Texture.h"

namespace Tovak::Framework {
void InfoPopupView::OnCreate() {
    APopUpView::OnCreate();
    if (_title) {
        _defaultTitle = _title->Text();
    }
    if (_okButtonText) {
        _defaultOkButtonText = _okButtonText->Text();
    }
    if (_iconImage) {
        _defaultIconSprite = _iconImage->Sprite();
    }
}

std::optional<std::string> InfoPopupView::Title() const {
    return Utils::GetLabelText(_title);
}
std::optional<std::string> InfoPopupView::Description() const {
    return Utils::GetLabelText(_description);
}
std::optional<std::string> InfoPopupView::OkButtonText() const {
    return Utils::GetLabelText(_okButtonText);
}

std::shared_ptr<Engine::Sprite> InfoPopupView::Icon() const {
    return _iconImage ? _iconImage->Sprite() : nullptr;
}

void InfoPopupView::SetTitle(std::optional<std::string> title) {
    if (_title) {
        // An empty string is a title like any other; only an absent value restores the default.
        _title->SetText(title.has_value() ? std::move(*title) : _defaultTitle);
    }
}

void InfoPopupView::SetDescription(std::string description) {
    if (_description) {
        _description->SetText(std::move(description));
    }
}

void InfoPopupView::SetOkButtonText(std::optional<std::string> text) {
    if (_okButtonText) {
        _okButtonText->SetText(text.has_value() ? std::move(*text) : _defaultOkButtonText);
    }
}

void InfoPopupView::SetIcon(std::shared_ptr<Engine::Sprite> icon) {
    if (_iconImage) {
        // A sprite that is no longer alive counts as none.
        _iconImage->SetSprite(Engine::IsAlive(icon) ? std::move(icon) : _defaultIconSprite);
    }
}

}  // namespace Tovak::Framework
