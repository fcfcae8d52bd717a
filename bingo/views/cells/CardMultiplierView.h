#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/tween/Sequence.h"

namespace Tovak::BingoClient {

// The win-multiplier dial of a winning card: the arrow sweeps up through the configuration's multiplier
// table, pauses, and comes down to the smallest entry not below the card's multiplier, the text following.
class CardMultiplierView : public Engine::Component {
public:
    Engine::Ref<Engine::WorldText> _multiplierText;
    Engine::Ref<Engine::Transform> _arrow;
    // One z angle per entry of the multiplier table.
    std::vector<float> _arrowAngles;
    float _animationDuration = 2;
    float _animationStartDelay = 0.5f;
    float _animationJackpotDelay = 0.5f;
    using Level = Di::Level<CardMultiplierView>;
    using References = Engine::References<&CardMultiplierView::_multiplierText, &CardMultiplierView::_arrow>;

    void SetMultiplier(int multiplier, bool hasJackpot);
    // "x {0}".
    void SetMultiplierText(int value);

protected:
    void OnDestroy() override;

private:
    void KillSequence();

    Engine::NotCopied<Tween::Sequence> _sequence;
};

}  // namespace Tovak::BingoClient
