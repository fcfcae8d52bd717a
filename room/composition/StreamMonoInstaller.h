#pragma once

#include <map>

#include "bingo/contracts/RoomFeature.h"
#include "platform/di/IInstaller.h"

namespace Tovak::Application {

struct StreamMonoInstallerSettings {
    // The room scenes' rows the program hands in (the same as the game scene's); the stream scene takes
    // those of its own rows (below) and leaves the others.
    std::map<BingoClient::RoomFeature, BingoClient::SceneRow> features;
    // The round engine's part of the scene, handed in by the program: the bingo API decorated by the client
    // boosters, the bad-bingo prevention and the room controller GameService. Required.
    BingoClient::SceneRow roundEngine;
};

// The stream scene's composition: a host, or a player allowed to, streams into the room from the phone.
// Binds, each one instance: the touch input, the round engine's part, the chat, the gifts, the inert viewer
// video, the broadcaster StreamService, the host follow, the event game and the player messages. No video
// breaks. Each row binds what the program handed in, else its fallback (nothing for a row without one); a
// new row is one line in StreamMonoInstaller.cpp's table.
class StreamMonoInstaller final : public Di::IInstaller {
public:
    // The broadcaster's green-screen background in the streaming assets.
    static constexpr const char* BackgroundVideoName = "Zuv_BG_Video.m4v";

    explicit StreamMonoInstaller(StreamMonoInstallerSettings settings);

    // The broadcaster's StreamService over the app-wide video SDK, the session, the permissions and the
    // green-screen background: this scene's row, and host mode's.
    static void BindStream(Di::Container& container);

    void InstallBindings(Di::Container& container) override;

private:
    StreamMonoInstallerSettings settings_;
};

}  // namespace Tovak::Application
