#pragma once

#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::BingoClient {

// A winner's name with the place line ("1ST BINGO") under it; the place text may be absent.
class WinnerLabelView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _nameText;
    Engine::Ref<Engine::AText> _placeText;
    // The widest the name may show, in the name text's units; a longer one is cut with "…". 0 for no limit.
    float _nameWidth = 0;
    using Level = Di::Level<WinnerLabelView>;
    using References = Engine::References<&WinnerLabelView::_nameText, &WinnerLabelView::_placeText>;

    // The name is shown as typed (markup in it is escaped), cut to the name's width.
    void SetData(const std::string& name, int place);

    // "12TH BINGO".
    static std::string PlaceText(int place);
};

}  // namespace Tovak::BingoClient
