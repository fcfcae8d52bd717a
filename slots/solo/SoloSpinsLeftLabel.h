#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class AText;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {
class ISlotLimitService;
}  // namespace Tovak::SlotClient

namespace Tovak::Slots {

class SoloSpinFlow;

// A solo game's "spins left {0}" label: set and hidden at the game's start, then at every spin's start shown
// only for an auto spin, which sets it again with the spins left after the engine counted the spin.
class SoloSpinsLeftLabel {
public:
    void Start(SoloSpinFlow& game, Engine::Ref<Engine::AText> label,
               std::shared_ptr<SlotClient::ISlotLimitService> limit);
    void Stop() { _connection.Disconnect(); }

private:
    Core::EventConnection _connection;
};

}  // namespace Tovak::Slots
