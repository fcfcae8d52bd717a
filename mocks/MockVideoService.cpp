/*
 * Logs the caller for each channel, mute and surface operation and drops the arguments, so joining
 * or leaving does not move the reported state.
 */
#include "mocks/MockVideoService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockVideoService::JoinChannel(const std::string&, const std::string&, std::uint32_t) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockVideoService::LeaveChannel() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockVideoService::MuteStream(bool) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockVideoService::SetRemoteVideoSurface(Engine::SceneObject&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
