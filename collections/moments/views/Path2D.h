#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Engine {
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// A 2D path in its object's local space, for a layout that places things along it.
class Path2D : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    // The object's rectangle transform, looked up on first use; none on a plain transform.
    Engine::RectTransform* RectTransform();
    // The point at t, 0 at one end and 1 at the other.
    virtual Engine::Vector3 GetPoint(float t) const = 0;
    virtual float GetLength() const = 0;

protected:
    Path2D() = default;
    Path2D(const Path2D& other) : Engine::Component(other) {}

private:
    Engine::RectTransform* rectTransform = nullptr;
};

// A circular arc over its chord, bulging by its sagitta (towards +y when positive); a straight segment
// when the sagitta is zero.
class Arc2D final : public Path2D {
public:
    static constexpr float Tau = 6.28318530717958647692F;

    float chord = 0;
    float sagitta = 0;

    Engine::Vector3 GetPoint(float t) const override;
    float GetLength() const override;
    float GetRadius() const;
    // The central angle in radians.
    float GetAngle() const;
    Engine::Vector3 GetCenter() const;

private:
    bool IsStraight() const;
};

}  // namespace Tovak::Application::Views
