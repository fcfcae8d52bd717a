/*
 * Builds one tween sequence that moves the dial's arrow through the multiplier table and changes
 * the text as each angle is reached. A new run first kills the previous one, and so does
 * destruction, so two runs never drive the arrow together.
 */
#include "bingo/views/cells/CardMultiplierView.h"

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {

void CardMultiplierView::SetMultiplierText(int value) {
    if (_multiplierText) {
        _multiplierText->SetText(Core::Format("x {0}", value));
    }
}

void CardMultiplierView::KillSequence() {
    _sequence->Kill();
    *_sequence = Tween::Sequence();
    if (_arrow) {
        Tween::Kill(*_arrow);
    }
}

void CardMultiplierView::OnDestroy() {
    KillSequence();
}

void CardMultiplierView::SetMultiplier(int multiplier, bool hasJackpot) {
    const std::vector<Api::MultiplierConfigItem>& table = Framework::Config::MultipliersCardsItems();
    const int count = static_cast<int>(table.size());
    // Angles and table entries are paired by index, so a length mismatch ends the call here,
    // before a running sweep is touched.
    if (count != static_cast<int>(_arrowAngles.size())) {
        Framework::Log::Error(
            Core::Format("Bingo win multiplier arrow positions setup is not correct, it has {0}",
                         static_cast<int>(_arrowAngles.size())) +
            Core::Format(" positions, but multiplier config has {0} items", count));
        return;
    }
    KillSequence();
    if (_arrow == nullptr || count == 0) {
        return;
    }
    _arrow->SetLocalEulerAngles({0, 0, _arrowAngles[0]});
    SetMultiplierText(1);

    // The callbacks run later from the tween, so they hold a Ref and test it before using the
    // view.
    Engine::Ref<CardMultiplierView> self(this);
    Tween::Sequence sequence = Tween::NewSequence();
    if (hasJackpot && Object().ActiveInHierarchy()) {
        Object().SetActive(false);
        sequence.AppendInterval(_animationJackpotDelay).AppendCallback([self] {
            if (self) {
                self->Object().SetActive(true);
            }
        });
    }
    sequence.AppendInterval(_animationStartDelay);
    // The duration covers the upward sweep alone: 2 seconds over 8 entries gives 0.25 per entry,
    // and the way down adds the same step for each entry it visits.
    const float step = _animationDuration / static_cast<float>(count);
    auto sweepTo = [&](int index) {
        const int value = table[static_cast<std::size_t>(index)].multiplier();
        sequence
            .Append(Tween::DOLocalRotate(*_arrow, {0, 0, _arrowAngles[static_cast<std::size_t>(index)]}, step)
                        .SetEase(Tween::Ease::Linear))
            .AppendCallback([self, value] {
                if (self) {
                    self->SetMultiplierText(value);
                }
            });
    };
    for (int index = 0; index < count; ++index) {
        sweepTo(index);
    }
    sequence.AppendInterval(0.1f);
    // Relies on a table in ascending order. With entries 1, 2, 3, 5 and a multiplier of 3, the way
    // down visits 5 and 3 and stops before 2; a multiplier above 5 leaves the arrow on the last
    // entry.
    for (int index = count - 1; index >= 0; --index) {
        if (table[static_cast<std::size_t>(index)].multiplier() < multiplier) {
            break;
        }
        sweepTo(index);
    }
    *_sequence = sequence;
}

}  // namespace Tovak::BingoClient
