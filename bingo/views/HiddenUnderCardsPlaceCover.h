#pragma once

#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "slots/contracts/ICardsPlaceCover.h"

namespace Tovak::BingoClient {

// On a group of the round screen that stands in the cards' place and would show from under the slot panels'
// backdrop: the group hides while the panels cover that place and comes back when they go. Without slots in
// the room it always shows. A group whose animators must keep their states (the purchase panel's) stays
// active and is put out of sight, below the screen, instead: deactivated, its animators would start over.
class HiddenUnderCardsPlaceCover : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    bool _keepActive = false;

    void Init(Di::Optional<SlotClient::ICardsPlaceCover> cover);
    using Level = Di::Level<HiddenUnderCardsPlaceCover>;
    using Injection = Di::Method<&HiddenUnderCardsPlaceCover::Init>;

private:
    void Cover(bool covered);

    std::shared_ptr<SlotClient::ICardsPlaceCover> cover_;
    Engine::NotCopied<std::optional<Core::EventConnection>> changes_;
    // The group's own place while it is put out of sight.
    std::optional<Engine::Vector3> place_;
};

}  // namespace Tovak::BingoClient
