#pragma once

#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "slots/contracts/ICardsPlaceCover.h"

namespace Tovak::BingoClient {

// On a group of the round screen that stands in the cards' place and would show from under the slot panels'
// backdrop: the group hides while the panels cover that place and comes back when they go. Without slots in
// the room it always shows.
class HiddenUnderCardsPlaceCover : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    void Init(Di::Optional<SlotClient::ICardsPlaceCover> cover);
    using Level = Di::Level<HiddenUnderCardsPlaceCover>;
    using Injection = Di::Method<&HiddenUnderCardsPlaceCover::Init>;

private:
    std::shared_ptr<SlotClient::ICardsPlaceCover> cover_;
    Engine::NotCopied<std::optional<Core::EventConnection>> changes_;
};

}  // namespace Tovak::BingoClient
