#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {
class ReelsAnticipationView;
}  // namespace Tovak::SlotClient

namespace Tovak::SlotClient::ReelsAnticipationTemplates {

// The anticipation frames of the machine built by SlotReelTemplates::BuildCabinet(root, top), on a child of
// root: the reel frame (hidden; its transform sits where a reel's own does, its drawing ringing that reel's
// window) and the frame around the machine, off until its animator's "state" is 1, then pulsing.
ReelsAnticipationView& Build(Engine::SceneObject& root, float top);

}  // namespace Tovak::SlotClient::ReelsAnticipationTemplates
