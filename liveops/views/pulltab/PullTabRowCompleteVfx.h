#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Tovak::Views {

// A won row's completion: the rainbow at once, the strike-through line filling, then the check mark popping
// and bouncing. With the defaults the mark reaches 1.2, 1, 1.12, 1, 1.072, 1 and the whole lasts 1.38 s. The
// row draws Fill, CheckScale and the two shown flags. A new play, a reset and the end state first complete
// the running sequence, then kill it. Main thread only.
class PullTabRowCompleteVfx {
public:
    struct Settings {
        float FillStart = 0;
        float FillEnd = 1;
        float FillDuration = 0.6F;
        float FillDelay = 0;
        Tween::Ease FillEase = Tween::Ease::OutCubic;
        float CheckStartScale = 0;
        float FirstOvershootScale = 1.2F;
        int BounceCount = 2;
        float BounceDecay = 0.6F;
        float FirstPopDuration = 0.18F;
        float BounceStepDuration = 0.12F;
        float CheckDelayAfterFill = 0;
        Tween::Ease CheckEase = Tween::Ease::OutQuad;
    };

    PullTabRowCompleteVfx();
    explicit PullTabRowCompleteVfx(Settings settings);
    ~PullTabRowCompleteVfx();
    PullTabRowCompleteVfx(const PullTabRowCompleteVfx&) = delete;
    PullTabRowCompleteVfx& operator=(const PullTabRowCompleteVfx&) = delete;

    void Play();
    void ShowCompletedState();
    void ResetState();

    bool RainbowShown() const { return rainbowShown_; }
    bool CheckShown() const { return checkShown_; }
    float Fill() const { return fill_; }
    float CheckScale() const { return checkScale_; }
    // The running sequence's length in seconds; 0 without one.
    float Duration() const;

private:
    void Stop();
    void ApplyReset();

    Settings settings_;
    Tween::Sequence sequence_;
    bool rainbowShown_ = false;
    bool checkShown_ = false;
    float fill_ = 0;
    float checkScale_ = 0;
};

}  // namespace Tovak::Views
