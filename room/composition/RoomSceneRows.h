#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The live room's parts of a room scene's composition, each one instance for the scene, as the program hands
// them to the round engine's room scenes (one row each).
namespace RoomSceneRows {

// The viewer video (VideoService under IVideoViewModel) over the app-wide video SDK, created with the scene.
void BindVideo(Di::Container& container);
// The video breaks (VideoBreakService under IVideoBreakViewModel), created with the scene, over the clips'
// cache: the session's when it has one, else one of the scene's own (BindVideoClipCache).
void BindVideoBreak(Di::Container& container);
// The clips' cache (VideoClipCache under IVideoClipCache, "<persistent data>/videos"), one instance. The
// session binds it too, so that the overlay's pop-ups (a host's video message) play their clips through it.
void BindVideoClipCache(Di::Container& container);
// Following the live host (HostFollowService under IHostFollowViewModel).
void BindHostFollow(Di::Container& container);
// The room's chat (ChatService under IChatService and IChatViewModel), created with the scene, keeping the
// last 35 lines.
void BindChat(Di::Container& container);
// The room's gifts (GiftService under IGiftService and IGiftViewModel) over the room's gift transport.
void BindGifts(Di::Container& container);

}  // namespace RoomSceneRows

}  // namespace Tovak::Application
