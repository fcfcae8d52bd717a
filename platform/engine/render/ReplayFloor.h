#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Tovak::Engine {

class IRenderTarget;
class SceneRenderer;

// The floor a screen's drawn frames are measured against: frames the scene renderer drew, recorded as the
// commands it gave SDL (its draw list: each fill, copy and triangle list with its texture, source and
// target rectangles, blend mode, colour and alpha modulation and clip) with the pictures they copy, read
// back from the renderer's textures. Replaying uploads the pictures first, then draws each frame's commands
// with SDL alone on a target of its own, so what the replay costs is SDL's drawing of the same frame and no
// more. Pictures that frames share are kept once. Main thread only.
class ReplayFloor {
public:
    ReplayFloor();
    ~ReplayFloor();
    ReplayFloor(const ReplayFloor&) = delete;
    ReplayFloor& operator=(const ReplayFloor&) = delete;

    // Keeps the frame the renderer drew last on its target.
    void Record(const SceneRenderer& renderer, const IRenderTarget& target);
    std::size_t Frames() const;

    // Replays each recorded frame the given number of times on a headless target of the recorded size: the
    // milliseconds of the thread's CPU time each frame's commands took, the mean of its times. Empty when
    // nothing can be drawn.
    std::vector<double> Replay(int times = 1) const;
    // Draws the recorded frame on the target, its pictures uploaded to the target's renderer first (for
    // comparing its pixels with the frame's); false when SDL cannot.
    bool DrawOn(IRenderTarget& target, std::size_t frame) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tovak::Engine
