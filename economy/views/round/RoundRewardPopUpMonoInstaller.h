#pragma once

#include <memory>

#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// On the round reward pop-up's template: binds the pop-up's pool of rows, four made in advance, each a copy
// of the row template under the pool root.
class RoundRewardPopUpMonoInstaller : public Engine::Component, public Di::IInstaller {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr int InitialSize = 4;

    Engine::Ref<Engine::Transform> _roundRewardItemViewPoolRoot;
    std::shared_ptr<Engine::SceneTemplate> _roundRewardItemViewTemplate;

    using Level = Di::Level<RoundRewardPopUpMonoInstaller>;
    using References = Engine::References<&RoundRewardPopUpMonoInstaller::_roundRewardItemViewPoolRoot>;

    void InstallBindings(Di::Container& container) override;
};

// Binds the pool other features' pop-ups list a round's rewards with (Application::RoundRewardItemView::Pool):
// the economy's round reward rows, copies of the row template under the parent made when first spawned.
void BindRoundRewardRows(Di::Container& container, Engine::SceneObject& parent);

}  // namespace Tovak::Application::Views
