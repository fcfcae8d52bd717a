#pragma once

#include <string>

#include "bingo/views/rules/BingoRulesPopUpView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "protocol/BitArray.h"

namespace Tovak::Mock {

// Opens the round's rules pop-up with a custom shape on its single card: a T by default.
class PopupBingoShapeTester final : public Engine::Component {
public:
    Engine::Ref<BingoClient::BingoRulesPopUpView> _bingoShapePopUpView;
    using Level = Di::Level<PopupBingoShapeTester>;
    using References = Engine::References<&PopupBingoShapeTester::_bingoShapePopUpView>;
    std::string _description = "DAUB NUMBERS IN \"T\" SHAPE";
    // Row by row on a 5 x 5 card: the top row and the centre column below it.
    Api::BitArray _shape{true,  true,  true,  true,  true,  false, false, true,  false,
                         false, false, false, true,  false, false, false, false, true,
                         false, false, false, false, true,  false, false};

    void Show();
};

}  // namespace Tovak::Mock
