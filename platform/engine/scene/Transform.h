#pragma once

#include <cstdint>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

enum class Space {
    Self,   // the object's own axes
    World,  // the world's axes
};

// Where an object is: its position, rotation and scale relative to its parent (the local values), and the
// world values those make along the parents. Every object has exactly one, its first component; the
// hierarchy itself lives on SceneObject. A subclass (the UI's rect transform) may take its place: create
// the object with it (CreateChild<RectTransform>) or add it, which replaces the plain transform and keeps
// its local values. World values are computed from the parents and kept until anything that places objects
// changes (see Placement). A subclass may derive its local values from other state (the rect transform from
// its anchors, a canvas from the screen): every read and write of them, here too, goes through the virtual
// accessors, and every write counts as a change of placement.
class Transform : public Component {
public:
    static constexpr bool runsEachFrame = false;

    Transform() = default;

    virtual Vector3 LocalPosition() const { return localPosition_; }
    // Setting the place, rotation or scale it has changes nothing.
    virtual void SetLocalPosition(Vector3 position) {
        if (localPosition_.x != position.x || localPosition_.y != position.y ||
            localPosition_.z != position.z) {
            localPosition_ = position;
            Placement::Changed();
        }
    }
    virtual Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = rotation.Normalized();
        Placement::Changed();
    }
    // In degrees, each read back in [0, 360).
    Vector3 LocalEulerAngles() const { return LocalRotation().EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        Placement::Changed();
    }
    virtual Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        if (localScale_.x != scale.x || localScale_.y != scale.y || localScale_.z != scale.z) {
            localScale_ = scale;
            Placement::Changed();
            scaleSetAt_ = Placement::Version();
        }
    }
    // The count of Placement at the last change of the local scale (0: never changed): the renderer tells a
    // scale that is moving (a pop-up scaling in) from one that holds (a group laid out smaller).
    std::uint64_t ScaleSetAt() const { return scaleSetAt_; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, axis by axis: the product of the local scales along the parents (exact without
    // rotated, non-uniformly scaled parents).
    Vector3 LossyScale() const;

    // The object's axes in the world.
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    // Turns by the Euler angles about the object's own axes or the world's.
    void Rotate(Vector3 degrees, Space relativeTo = Space::Self);

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    // Points move with position, rotation and scale; directions only turn; vectors turn and scale.
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const {
        return WorldToLocalMatrix().MultiplyPoint3x4(point);
    }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const {
        return WorldToLocalMatrix().MultiplyVector(vector);
    }

    // The parent's transform, or null for a root.
    Transform* Parent() const;

protected:
    friend class SceneObject;
    // Takes the local values of the transform it replaces.
    void CopyLocalValues(const Transform& other) {
        localPosition_ = other.localPosition_;
        localRotation_ = other.localRotation_;
        localScale_ = other.localScale_;
        scaleSetAt_ = other.scaleSetAt_;
        Placement::Changed();
    }

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    std::uint64_t scaleSetAt_ = 0;

private:
    // The world values as of a count of Placement (0: not computed).
    struct WorldCache {
        std::uint64_t matrixVersion = 0;
        Matrix4x4 matrix;
        std::uint64_t rotationVersion = 0;
        Quaternion rotation;
    };
    mutable NotCopied<WorldCache> world_;
};

}  // namespace Tovak::Engine
