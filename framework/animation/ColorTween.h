/*
 * Blends two colours for TweenRunner, which checks the target, reads the duration and then passes
 * in rising fractions; each blend goes straight to the callback and no current colour is stored.
 */
#pragma once

#include <functional>

#include "framework/animation/ITweenValue.h"
#include "platform/engine/math/Color.h"

namespace Tovak::Framework {

// A colour cross-fade from a start to a target colour, handed to the target callback at each step.
class ColorTween final : public ITweenValue {
public:
    using Target = std::function<void(Engine::Color)>;

    ColorTween(Engine::Color startColor, Engine::Color targetColor, float duration, bool ignoreTimeScale,
               Target target)
        : startColor_(startColor),
          targetColor_(targetColor),
          duration_(duration),
          ignoreTimeScale_(ignoreTimeScale),
          target_(std::move(target)) {}

    void TweenValue(float fraction) override {
        // Needed although ValidTarget exists: on an inactive container TweenRunner applies the end
        // value without asking it.
        if (target_) {
            target_(Engine::Color::Lerp(startColor_, targetColor_, fraction));
        }
    }
    bool IgnoreTimeScale() const override { return ignoreTimeScale_; }
    float Duration() const override { return duration_; }
    bool ValidTarget() const override { return static_cast<bool>(target_); }

private:
    Engine::Color startColor_;
    Engine::Color targetColor_;
    // Compared with summed frame times; at 0 the runner goes straight to the target colour.
    float duration_;
    bool ignoreTimeScale_;
    Target target_;
};

}  // namespace Tovak::Framework
