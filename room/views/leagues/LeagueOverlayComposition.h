#pragma once

#include <memory>

#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class FlyingTokenLeaderboardIconView;

// The leagues' parts of the overlay scene, which its builder makes and its session context binds: the
// hidden root the two row pools fill, and the icon's flying copy that league points land on.
struct LeagueOverlayParts {
    Engine::Ref<Engine::SceneObject> poolRoot;
    Engine::Ref<FlyingTokenLeaderboardIconView> flyingIcon;
};

namespace LeagueOverlayComposition {

inline constexpr int PlaceRowPoolSize = 30;
inline constexpr int SpacerRowPoolSize = 2;
// Over the lobby, whose icon the copy covers, and the top bar (40); under the side menu (45), which a
// player may open while points fly.
inline constexpr int FlyingIconSortingOrder = 44;

// Makes the parts in the overlay scene.
void Build(Engine::Scene& scene, LeagueOverlayParts& parts);

// Binds the pools of place rows (30) and spacer rows (2) from their templates under the pool root, and the
// flying copy under IFlyingTokenLeaderboardIconView, from the parts the overlay's builder made.
class LeagueSessionInstaller final : public Di::IInstaller {
public:
    explicit LeagueSessionInstaller(std::shared_ptr<const LeagueOverlayParts> parts) : parts_(std::move(parts)) {}
    void InstallBindings(Di::Container& container) override;

private:
    std::shared_ptr<const LeagueOverlayParts> parts_;
};

}  // namespace LeagueOverlayComposition

}  // namespace Tovak::Application::Views
