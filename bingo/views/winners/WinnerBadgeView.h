#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::BingoClient {

// A winner's reward amount, with thousands separators ("12,500").
class WinnerBadgeView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _rewardText;
    using Level = Di::Level<WinnerBadgeView>;
    using References = Engine::References<&WinnerBadgeView::_rewardText>;

    void SetData(int amount);
};

}  // namespace Tovak::BingoClient
