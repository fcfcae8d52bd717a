#pragma once

#include <memory>
#include <vector>

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {
class SlotLinesView;
class SlotReelView;
}  // namespace Tovak::SlotClient

namespace Tovak::SlotClient::SlotLineTemplates {

// One pay line: a polyline 0.14 units wide over the reels, a round ornament at each end.
std::shared_ptr<Engine::SceneTemplate> Line();
// The lines view of the machine built by SlotReelTemplates::BuildCabinet(root, top): its borders on the
// cabinet's line marks, five line colours and the reels, left to right.
SlotLinesView& BuildLines(Engine::SceneObject& root, const std::vector<SlotReelView*>& reels);

}  // namespace Tovak::SlotClient::SlotLineTemplates
