#pragma once

#include <functional>

namespace Tovak::Views {

// A piece of torn paper that follows the tear line leftward as the strip opens and never moves back, its
// paper particles started once the progress reaches MinProgressToStart and emitting while the progress
// moves, stopped after StopDelay of stillness. The row draws the piece at LocalX and its particles while
// Emitting. Main thread only.
class PullTabPaperPieceVfx {
public:
    struct Settings {
        float Xstart = 3.67F;
        float Xend = -3.67F;
        float ProgressOffset = 0;
        float ProgressScale = 1;
        float Xoffset = 0;
        float MinProgressToStart = 0.02F;
        float MovementEpsilon = 0.001F;
        // Seconds.
        float StopDelay = 0.15F;
    };

    // The unscaled seconds of the frame; the frame loop's unless a test gives its own.
    explicit PullTabPaperPieceVfx(Settings settings, std::function<double()> unscaledDeltaTime = {});

    // When enabled and when disabled: back at the start, the particles stopped and cleared.
    void Reset();
    void UpdatePositionFromProgress(float progress);

    float LocalX() const { return localX_; }
    bool ParticlesStarted() const { return particlesStarted_; }
    bool Emitting() const { return emitting_; }
    // Times the particles were cleared and played.
    int Plays() const { return plays_; }

private:
    void UpdateParticles(float progress);

    Settings settings_;
    std::function<double()> unscaledDeltaTime_;
    float minXSoFar_ = 0;
    float lastProgress_ = 0;
    float idleTimer_ = 0;
    bool particlesStarted_ = false;
    bool emitting_ = false;
    float localX_ = 0;
    int plays_ = 0;
};

}  // namespace Tovak::Views
