#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Framework {

// The texts of a pop-up: title, description and the two button labels. Each remembers the text its layout
// had when the part was created; writing an empty text falls back to it, and an empty result hides the
// label's line.
class PopUpTextView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::AText> _closeButtonText;
    Engine::Ref<Engine::AText> _confirmButtonText;
    Engine::Ref<Engine::AText> _titleText;
    Engine::Ref<Engine::AText> _descriptionText;
    using Level = Di::Level<PopUpTextView>;
    using References =
        Engine::References<&PopUpTextView::_closeButtonText, &PopUpTextView::_confirmButtonText,
                           &PopUpTextView::_titleText, &PopUpTextView::_descriptionText>;

    // None when the label is absent.
    std::optional<std::string> Title() const;
    std::optional<std::string> Description() const;
    std::optional<std::string> CloseButtonText() const;
    std::optional<std::string> ConfirmButtonText() const;
    void SetTitle(std::string_view value);
    void SetDescription(std::string_view value);
    void SetCloseButtonText(std::string_view value);
    void SetConfirmButtonText(std::string_view value);

protected:
    void OnCreate() override;

private:
    std::optional<std::string> _titleTextDefaultValue;
    std::optional<std::string> _descriptionTextDefaultValue;
    std::optional<std::string> _closeButtonTextDefaultValue;
    std::optional<std::string> _confirmButtonTextDefaultValue;
};

}  // namespace Tovak::Framework
