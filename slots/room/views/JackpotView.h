#pragma once

#include <cstdint>
#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/tween/Tweener.h"
#include "slots/engine/views/ISlotJackpotView.h"

namespace Tovak::Engine {
class AText;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// One jackpot pot of the room: its balance counted from what was last shown, its collection counter, and an
// overlay while the bet does not qualify for it.
class JackpotView final : public Engine::Component, public ISlotJackpotView {
public:
    // Set in the template.
    Api::SlotRoomJackpotType _jackpotId{};
    std::string _jackpotSymbolId;
    Engine::Ref<Engine::AText> _rollingPayoutText;
    Engine::Ref<Engine::SceneObject> _nonEligibleBetState;
    Engine::Ref<Engine::AText> _counterText;
    float _payoutAnimationDuration = 1;

    using Level = Di::Level<JackpotView>;
    using References = Engine::References<&JackpotView::_rollingPayoutText,
                                          &JackpotView::_nonEligibleBetState, &JackpotView::_counterText>;

    // ISlotJackpotView
    Api::SlotRoomJackpotType JackpotId() const override { return _jackpotId; }
    const std::string& JackpotSymbolId() const override { return _jackpotSymbolId; }
    // Ignored for another pot.
    void UpdateJackpotBalance(const Api::SlotRoomJackpotBalance& balance) override;
    void UpdateJackpotCounter(const Api::SlotRoomJackpotBalance& balance) override;
    // The counter text's world position.
    Engine::Vector3 GetTargetPosition() const override;

    // The counter shows when both hold; the overlay while the bet does not qualify; the animator's "state" is
    // 1 when it qualifies.
    void SetEligibleBet(bool isEligible, bool hasCounter);

protected:
    void OnDisable() override;

private:
    void ShowBalance(std::int64_t balance);

    std::int64_t _lastBalance = 0;
    Engine::NotCopied<Tween::Tweener> _payoutAnimation;
};

}  // namespace Tovak::SlotClient
