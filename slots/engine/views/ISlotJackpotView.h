#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Vector3.h"

namespace Tovak::Api {
class SlotRoomJackpotBalance;
enum SlotRoomJackpotType : int;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// One jackpot's counter as the engine updates it.
class ISlotJackpotView {
public:
    virtual ~ISlotJackpotView() = default;

    virtual Api::SlotRoomJackpotType JackpotId() const = 0;
    // The code of its jackpot symbol.
    virtual const std::string& JackpotSymbolId() const = 0;
    virtual void UpdateJackpotBalance(const Api::SlotRoomJackpotBalance& balance) = 0;
    virtual void UpdateJackpotCounter(const Api::SlotRoomJackpotBalance& balance) = 0;
    // Where a token flying to it lands.
    virtual Engine::Vector3 GetTargetPosition() const = 0;
};

// A token that flies from a symbol: a jackpot's value to its counter, or a random wild to its cell.
class ISlotFlyEffect {
public:
    virtual ~ISlotFlyEffect() = default;

    virtual void SetActive(bool active) = 0;
    virtual void FlyToTarget(Engine::Vector3 from, Engine::Vector3 to, float duration) = 0;
};

enum class SlotFlyEffectKind {
    DiveVoded,
    RandomWild,
};

// Makes the fly effects from the scene's templates, at a point, as children of the service; the engine pools
// them per kind and destroys them when it goes.
class ISlotFlyEffectFactory {
public:
    virtual ~ISlotFlyEffectFactory() = default;

    virtual std::shared_ptr<ISlotFlyEffect> Create(SlotFlyEffectKind kind, Engine::Vector3 at) = 0;
    virtual void Destroy(const std::shared_ptr<ISlotFlyEffect>& effect) = 0;
};

}  // namespace Tovak::SlotClient
