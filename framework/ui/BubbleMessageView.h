/*
 * Sets the text and then hands over to the base class's Show, which runs the timer and hides the
 * bubble; with no text component set, the bubble is still shown.
 */
#pragma once

#include <string>

#include "framework/ui/ABubbleMessageView.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::Framework {

// A speech bubble with a world-space text.
class BubbleMessageView : public ABubbleMessageView {
public:
    Engine::Ref<Engine::WorldText> _textMessage;

    void ShowMessage(std::string text) {
        if (Engine::WorldText* message = _textMessage.Get()) {
            message->SetText(std::move(text));
        }
        Show();
    }

    using Level = Di::Level<BubbleMessageView, ADisposableView>;
    using References = Engine::References<&BubbleMessageView::_textMessage>;
};

}  // namespace Tovak::Framework
