#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The live room's session-wide services, bound after log-in and living until the overlay goes: the games
// list (ShowApiService, under IShowApiService and IShowApiViewModel) and the show over it (ShowService,
// under IShowService and IShowViewModel) and the leagues' hub (LeaderboardService, under
// ILeaderboardService) and the clips' cache (IVideoClipCache, which the overlay's host video message plays
// through, and the room scenes' breaks too), each one instance.
class RoomSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
