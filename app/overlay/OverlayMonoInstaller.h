#pragma once

#include <functional>
#include <map>

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// Binds one row of the session-wide composition.
using OverlayRow = std::function<void(Di::Container& container)>;

// The session-wide composition of the overlay scene: its 60 rows in order, so that the services initialise in
// that order. A row whose class lives above the application shell is handed in by the program under its row
// number; a row not handed in binds its contract's null object (the recording fake of its owner's contracts),
// or nothing where the feature has no contract yet.
class OverlayMonoInstaller final : public Di::IInstaller {
public:
    static constexpr int RowCount = 60;
    static constexpr int FlyingTokenPoolSize = 12;

    OverlayMonoInstaller(Engine::Scene& scene, std::map<int, OverlayRow> handedIn = {});

    void InstallBindings(Di::Container& container) override;

private:
    void InstallRow(int row, Di::Container& container);

    Engine::Scene& scene_;
    std::map<int, OverlayRow> handedIn_;
};

}  // namespace Tovak::Application
