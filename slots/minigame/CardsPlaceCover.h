#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/contracts/ICardsPlaceCover.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// Whether one of the room's slot panels covers the cards' place (the lobby's face, the mini game's face or
// a loaded game's root, each shown by its own service), read at each late update; CoveredChanged fires
// when that changes, so that a view of the round can follow the panels without knowing them. `_backdrop`
// shows while they cover it. The mini game's faces (`_headedCovers`) print the next round's announcement
// themselves: HeadingChanged fires when a cover without one (`_covers`) shows or goes, so the round's own
// heading over the panels shows once. ControlsShownChanged fires when a button of the slots' row
// (`_controls`) shows or the last one goes.
class CardsPlaceCover final : public Engine::Component, public SlotClient::ICardsPlaceCover {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _covers;
    std::vector<Engine::Ref<Engine::SceneObject>> _headedCovers;
    Engine::Ref<Engine::SceneObject> _backdrop;
    std::vector<Engine::Ref<Engine::SceneObject>> _controls;
    using Level = Di::Level<CardsPlaceCover>;
    using References = Engine::References<&CardsPlaceCover::_covers, &CardsPlaceCover::_headedCovers,
                                          &CardsPlaceCover::_backdrop, &CardsPlaceCover::_controls>;

    Core::Event<bool>& CoveredChanged() override { return *coveredChanged_; }
    Core::Event<bool>& HeadingChanged() { return *headingChanged_; }
    bool IsCovered() const override { return covered_; }
    bool IsHeadingWanted() const { return headingWanted_; }
    bool AreControlsShown() const override { return controlsShown_; }
    Core::Event<bool>& ControlsShownChanged() override { return *controlsShownChanged_; }

protected:
    void OnLateUpdate() override;

private:
    bool covered_ = false;
    bool headingWanted_ = false;
    bool controlsShown_ = false;
    Engine::NotCopied<Core::Event<bool>> coveredChanged_;
    Engine::NotCopied<Core::Event<bool>> headingChanged_;
    Engine::NotCopied<Core::Event<bool>> controlsShownChanged_;
};

}  // namespace Tovak::Application
