#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class BackgroundAnimationView;
class ChromaKeyView;
class StreamStatsView;
class StreamSurfaceView;
class VideoBreakSurfaceView;
class VideoSurfaceView;

// The live room's video layer, built under a full-screen object behind the round screen: the background
// animation with its logo, the host's video and the break clip over it, all in the picture area at the
// top of the screen.
struct RoomVideoViews {
    BackgroundAnimationView* background = nullptr;
    VideoSurfaceView* hostVideo = nullptr;
    VideoBreakSurfaceView* breakClip = nullptr;
};

// The broadcaster's layer: the camera's picture (with the green screen's background), the start and end
// buttons and the statistics panel.
struct StreamViews {
    ChromaKeyView* chromaKey = nullptr;
    StreamSurfaceView* buttons = nullptr;
    StreamStatsView* stats = nullptr;
};

struct RoomVideoTemplate {
    // The picture area: a full-width square from the top of the screen, its middle just above the round's
    // cards.
    static constexpr float PictureTop = 0;
    static constexpr float PictureHeight = 1080;

    static RoomVideoViews BuildRoom(Engine::SceneObject& layer);
    static StreamViews BuildStream(Engine::SceneObject& layer);
};

}  // namespace Tovak::Application::Views
