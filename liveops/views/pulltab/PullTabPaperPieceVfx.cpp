/*
 * Turns drag progress into the x of a paper piece and an on/off state for its particles.
 * UpdatePositionFromProgress is the single input; it sets the position, then passes the raw
 * progress on to the particle logic.
 */
#include "liveops/views/pulltab/PullTabPaperPieceVfx.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/FrameLoop.h"
#include "platform/engine/math/Mathf.h"

namespace Tovak::Views {

PullTabPaperPieceVfx::PullTabPaperPieceVfx(Settings settings, std::function<double()> unscaledDeltaTime)
    : settings_(settings), unscaledDeltaTime_(std::move(unscaledDeltaTime)) {
    if (!unscaledDeltaTime_) {
        unscaledDeltaTime_ = [] { return Core::FrameLoop::Main().UnscaledDeltaTime(); };
    }
    Reset();
}

void PullTabPaperPieceVfx::Reset() {
    lastProgress_ = 0;
    idleTimer_ = 0;
    // The largest float lets the first update set the minimum, whatever x it computes.
    minXSoFar_ = std::numeric_limits<float>::max();
    particlesStarted_ = false;
    emitting_ = false;
    localX_ = settings_.Xstart + settings_.Xoffset;
}

void PullTabPaperPieceVfx::UpdatePositionFromProgress(float progress) {
    const float t = Engine::Mathf::Clamp01((settings_.ProgressOffset + progress) * settings_.ProgressScale);
    // With the default settings, progress 0.25 gives 3.67 - 7.34 * 0.25 = 1.835. Falling back to
    // 0.1 would give 2.936, but the minimum keeps 1.835.
    const float x = settings_.Xstart + (settings_.Xend - settings_.Xstart) * t + settings_.Xoffset;
    minXSoFar_ = std::min(minXSoFar_, x);
    localX_ = minXSoFar_;
    UpdateParticles(progress);
}

void PullTabPaperPieceVfx::UpdateParticles(float progress) {
    const float previous = lastProgress_;
    if (!particlesStarted_) {
        if (progress < settings_.MinProgressToStart) {
            lastProgress_ = progress;
            return;
        }
        ++plays_;
        particlesStarted_ = true;
        emitting_ = true;
    }
    lastProgress_ = progress;
    if (std::fabs(progress - previous) > settings_.MovementEpsilon) {
        emitting_ = true;
        idleTimer_ = 0;
        return;
    }
    // Stillness is timed only inside these calls, so the caller must keep updating while the
    // pointer rests. Later movement resumes emission without counting another play.
    idleTimer_ += static_cast<float>(unscaledDeltaTime_());
    if (idleTimer_ >= settings_.StopDelay) {
        emitting_ = false;
    }
}

}  // namespace Tovak::Views
