#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// One statistics report of a running stream, as the video SDK counts it.
struct StreamStats {
    std::uint64_t TxBytes = 0;
    std::uint64_t RxBytes = 0;
    std::uint16_t TxKBitRate = 0;
    std::uint16_t RxKBitRate = 0;
    std::uint16_t TxVideoKBitRate = 0;
    std::uint16_t RxVideoKBitRate = 0;
    std::uint16_t TxPacketLossRate = 0;
    std::uint16_t RxPacketLossRate = 0;
    std::uint16_t LastmileDelay = 0;
    double CpuTotalUsage = 0;
};

// The broadcaster's stream into the room's video channel, as host mode and the stream views drive it.
class IStreamService {
public:
    virtual ~IStreamService() = default;

    // The slot is taken: the current streamer's host id and the player's queue position.
    virtual Core::Event<const std::string&, int>& ChannelBusy() = 0;
    // The stream did not start; the reason for the host, empty when there is none.
    virtual Core::Event<const std::string&>& ChannelJoinError() = 0;
    virtual Core::Event<>& ChannelJoined() = 0;
    virtual Core::Event<>& ChannelDisconnected() = 0;
    virtual Core::Event<>& PauseDisconnected() = 0;
    virtual bool IsChromaKey() const = 0;
    virtual Core::Event<>& ChromaKeyUpdated() = 0;
    virtual Core::Event<const StreamStats&>& StreamStatsUpdate() = 0;

    // The object that shows the local camera; the preview starts on it.
    virtual void SetLocalVideoSurface(Engine::SceneObject& videoSurface) = 0;
    virtual void SetStreamActive(bool active) = 0;
    virtual void SetChromaKeyActive(bool active) = 0;
    virtual void SetStreamSound(bool enabled) = 0;
    virtual void SetPause(bool paused) = 0;
};

}  // namespace Tovak::Application
