#pragma once

#include <functional>

#include "app/contracts/Features.h"
#include "bingo/contracts/RoomFeature.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// What the program hands in for host mode's scenes.
struct HostModeSceneOptions {
    // Builds the scene's objects: the round screen with host mode's views. The 4:3 scene's builder, when
    // empty, is the same.
    std::function<void(Engine::Scene&)> build;
    std::function<void(Engine::Scene&)> build43;
    // Composes the room scene in host mode over the two rows given (host mode's own services, and the
    // round's collection items for the host's screens): the round engine's room and round installers.
    std::function<void(Di::Container&, Engine::Scene&, SceneRow hostMode, SceneRow collectionsHost)>
        installRoom;
    // The stand-ins of the viewers' video, video breaks, round statistics, automatic buying, bad-bingo saves
    // and host follow; and the broadcaster's stream service.
    SceneRow standIns;
    SceneRow stream;
};

// Host mode's rows: the stream control HostModeService over the room's pushes, the stream service and the
// audio; and CollectionsHostService over the room's bingo API and the collections.
namespace HostModeRows {
void BindHostModeService(Di::Container& container);
void BindCollectionsHost(Di::Container& container);
}  // namespace HostModeRows

// Host mode as a feature of the game: the scenes "HostGameMode" and "HostGameMode43" (a 4:3 device's), in
// which a player allowed to stream plays the room's round and broadcasts into it. Host mode's row is the
// options' stand-ins and stream service, then the stream control.
Application::Feature HostModeFeature(const HostModeSceneOptions& options);

}  // namespace Tovak::BingoClient
