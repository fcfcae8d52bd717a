#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "slots/minigame/MiniGameService.h"

namespace Tovak::Engine {
class AText;
}  // namespace Tovak::Engine

namespace Tovak::MiniGame {

// The next round's heading over the room's slot panels that print none of their own (the lobby, a loaded
// solo game): the same words as the mini game's announcement, read from the mini game's container (the
// round, as the slots see it) when it shows, at each change of the bingos left and in the frame the seconds
// to the next round change while it stays.
class NextRoundHeading final : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _text;
    using Level = Di::Level<NextRoundHeading>;
    using References = Engine::References<&NextRoundHeading::_text>;

    void Init(MiniGameService::Container round);
    using Injection = Di::Method<&NextRoundHeading::Init>;

    // Shows the heading, written at once, or hides it.
    void SetShown(bool shown);

protected:
    void OnDestroy() override;

private:
    void UpdateText();

    std::shared_ptr<Framework::IMiniGameContainerService> round_;
    Engine::NotCopied<Rx::SerialDisposable> updates_;
    Engine::NotCopied<Rx::SerialDisposable> countUpdates_;
};

}  // namespace Tovak::MiniGame
