#pragma once

#include <string_view>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Slots {

// A placeholder symbol of the solo mini-slot engine that shows its code as a text.
class DummySymbolView final : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _codeText;
    using Level = Di::Level<DummySymbolView>;
    using References = Engine::References<&DummySymbolView::_codeText>;

    // Shows the text; an empty one hides the text's object, and nothing happens without a text component.
    void SetOnSymbolText(std::string_view text);
};

}  // namespace Tovak::Slots
