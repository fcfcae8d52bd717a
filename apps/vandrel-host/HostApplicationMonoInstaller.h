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
// images, audio and unlockables come from there). It closes the crash-reporting client first, then binds its
// 23 rows in order: the player's services a host has no use for on their mocks (1 to 11, mocks/), the games
// list and the show (12, 13), the host's player record (14), the hosts' session with its two storages kept
// apart (15: the token and the device secret sealed in a file of their own, the plain preferences read only
// for copies to move), the timed events' mock (16), the room's socket without the client boosters'
// decorator (17), the collections over the host session (18), the round's collection items (19), the card
// cells (20), the chat (21), the gifts with their catalogue taken again at every authorization (22) and
// the room monitor (23). It binds none of the player's session, sign-in or real store.
class HostApplicationMonoInstaller final : public Di::IInstaller {
public:
    // Throws std::invalid_argument without a clock, a loop, a credentials store or a keystore.
    explicit HostApplicationMonoInstaller(HostApplicationComposition composition);

    // Throws std::invalid_argument when the credentials store is the app-wide preferences store.
    void InstallBindings(Di::Container& container) override;

private:
    void BindShows(Di::Container& container);
    void BindSession(Di::Container& container);
    void BindRoom(Di::Container& container);
    void BindMonitor(Di::Container& container);

    HostApplicationComposition composition_;
};

}  // namespace Tovak::HostApplication
