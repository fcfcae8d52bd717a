#pragma once

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class AText;
class InputField;
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// Beside the chat's input: the count of characters against the field's limit ("187/200"), shown once a line
// comes within Warning characters of it, in the alert colour once the limit is reached and typing stops.
// The line's clip gives CountRoom of its right side to the count only while the count shows, so a short line
// has the whole field.
class ChatInputLimit : public Engine::Component {
public:
    static constexpr int Warning = 20;
    static constexpr float CountRoom = 196;

    Engine::Ref<Engine::InputField> _field;
    Engine::Ref<Engine::AText> _counter;
    Engine::Ref<Engine::RectTransform> _line;

    void Refresh();

protected:
    void OnStart() override;

private:
    Engine::NotCopied<Core::EventConnection> _changed;

public:
    using Level = Di::Level<ChatInputLimit>;
    using References = Engine::References<&ChatInputLimit::_field, &ChatInputLimit::_counter, &ChatInputLimit::_line>;
};

}  // namespace Tovak::Application::Views
