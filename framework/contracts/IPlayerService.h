#pragma once

#include <cstdint>
#include <string>

#include "framework/contracts/ApiTypes.h"

namespace Tovak::Framework {

// What the client knows of the logged-in player beyond the inventory, and the play sessions.
class IPlayerService {
public:
    virtual ~IPlayerService() = default;

    virtual void LoadClientPlayerData() = 0;
    // Writes the local player record; nothing without one.
    virtual void SaveClientPlayerData() = 0;
    virtual void UpdateRefCode(std::string refCode) = 0;
    virtual void UpdateRewardedVideoLeft(std::int32_t count) = 0;
    virtual void CheckVerifiedAccount(bool verified) = 0;
    virtual void CheckUserCanStream(bool canStream) = 0;
    virtual void UpdatePlayerState(const Api::PlayerState& state) = 0;
    // None clears the tutorial status.
    virtual void UpdateTutorialStatus(const Api::FTUE* tutorial) = 0;
    virtual void SetSessionPause(bool isRunning) = 0;
    virtual void SetGameSessionState(bool isActive) = 0;
    virtual void SetRoomSessionState(std::string roomName, bool isActive) = 0;
};

}  // namespace Tovak::Framework
