#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/popups/APopUpView.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Framework {

// A notice with a title, a text, an OK label and an icon; none for the title, the label or the icon puts
// back what the layout had.
class InfoPopupView : public APopUpView {
public:
    Engine::Ref<Engine::AText> _title;
    Engine::Ref<Engine::AText> _description;
    Engine::Ref<Engine::AText> _okButtonText;
    Engine::Ref<Engine::Image> _iconImage;
    using Level = Di::Level<InfoPopupView, APopUpView>;
    using References = Engine::References<&InfoPopupView::_title, &InfoPopupView::_description,
                                          &InfoPopupView::_okButtonText, &InfoPopupView::_iconImage>;

    std::optional<std::string> Title() const;
    void SetTitle(std::optional<std::string> title);
    std::optional<std::string> Description() const;
    void SetDescription(std::string description);
    std::optional<std::string> OkButtonText() const;
    void SetOkButtonText(std::optional<std::string> text);
    std::shared_ptr<Engine::Sprite> Icon() const;
    void SetIcon(std::shared_ptr<Engine::Sprite> icon);

protected:
    void OnCreate() override;

private:
    std::string _defaultTitle;
    std::string _defaultOkButtonText;
    std::shared_ptr<Engine::Sprite> _defaultIconSprite;
};

}  // namespace Tovak::Framework
