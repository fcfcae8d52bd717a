#pragma once

#include <memory>

#include "host/HostApplicationService.h"
#include "net/SessionSettings.h"
#include "platform/di/IInstaller.h"

namespace Tovak::Core {
class FrameLoop;
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Engine {
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::Native {
class IKeystore;
}  // namespace Tovak::Native

namespace Tovak::HostApplication {

// What the hosts' program hands its composition. Everything it points to outlives the scene's context.
struct HostApplicationComposition {
    const Core::IClock* clock = nullptr;
    Core::FrameLoop* loop = nullptr;
    // The device, the server's public key, the version and the configuration's setter.
    Net::SessionSettings sessionSettings;
    // The credentials' own preferences file (never the app-wide one, which holds the plain preferences) and
    // the keystore that seals the token and the device secret in it.
    std::shared_ptr<Engine::PreferencesStore> credentialsStore;
    std::shared_ptr<Native::IKeystore> keystore;
    HostApplicationEnvironment environment;
};

// The hosts' application's scene composition over the app-wide one (HTTP layer, plain key-value storage,
// images and unlockables come from there; application service, inventory, player and collections service
// from the scene's rows before it). It closes the crash-reporting client first, then binds the games list,
// the hosts' session with its two storages kept apart (the token and the device secret sealed in a file of
// their own, the plain preferences read only for copies to move), the room's socket without the client
// boosters' decorator, the room's collection items, the gifts with their catalogue taken again at every
// authorization, and the room monitor. It binds none of the player's session, sign-in or store.
class HostApplicationMonoInstaller final : public Di::IInstaller {
public:
    // Throws std::invalid_argument without a clock, a loop, a credentials store or a keystore.
    explicit HostApplicationMonoInstaller(HostApplicationComposition composition);

    // Throws std::invalid_argument when the credentials store is the app-wide preferences store.
    void InstallBindings(Di::Container& container) override;

private:
    void BindSession(Di::Container& container);
    void BindRoom(Di::Container& container);
    void BindMonitor(Di::Container& container);

    HostApplicationComposition composition_;
};

}  // namespace Tovak::HostApplication
