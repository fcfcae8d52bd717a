#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The booster-token test scene's composition: the scene's one-cell cards view under the cards view's
// interface, and a pool of 12 booster tokens under the scene's pool root; null objects and canned services
// for what the boosters panel around them asks.
class MockFlyingTokensInstaller final : public Di::IInstaller {
public:
    // The root the tokens wait under.
    static constexpr const char* TokenPoolRootName = "GRP_BoosterTokens";
    static constexpr int TokenPoolSize = 12;

    explicit MockFlyingTokensInstaller(Engine::Scene& scene) : scene_(scene) {}

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
};

}  // namespace Tovak::Mock
