#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/native/IClipboard.h"

namespace Tovak::Framework {

// Puts a text component's text on the clipboard: of the label, the world text and the UI text in that
// order, the last one set wins.
class CopyTextView : public Engine::Component {
public:
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::WorldText> _worldRichText;
    Engine::Ref<Engine::Label> _uiRichText;

    void Init(std::shared_ptr<Native::IClipboard> clipboard) { clipboard_ = std::move(clipboard); }
    using Level = Di::Level<CopyTextView>;
    using Injection = Di::Method<&CopyTextView::Init>;

    void CopyToClipboard();

private:
    std::shared_ptr<Native::IClipboard> clipboard_;

public:
    using References =
        Engine::References<&CopyTextView::_text, &CopyTextView::_worldRichText, &CopyTextView::_uiRichText>;
};

}  // namespace Tovak::Framework
