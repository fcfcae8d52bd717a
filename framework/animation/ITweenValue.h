#pragma once

namespace Tovak::Framework {

// A value TweenRunner moves: it applies the value at a fraction 0..1 of the way.
class ITweenValue {
public:
    virtual ~ITweenValue() = default;

    virtual void TweenValue(float fraction) = 0;
    virtual bool IgnoreTimeScale() const = 0;
    virtual float Duration() const = 0;
    virtual bool ValidTarget() const = 0;
};

}  // namespace Tovak::Framework
