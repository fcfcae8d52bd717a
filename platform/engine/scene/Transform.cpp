/*
 * Derives world values from the local ones by recursing through the parents, and turns world
 * values that are set back into local ones. The world matrix and rotation are cached in each
 * transform with the count of Placement they were computed at, so a change of placement anywhere
 * makes them stale without visiting the children.
 */
#include "platform/engine/scene/Transform.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

Transform* Transform::Parent() const {
    SceneObject* parent = Object().Parent();
    return parent != nullptr ? &parent->Transform() : nullptr;
}

// With a parent at (10, 0, 0), unrotated and scaled by 2, a local position of (1, 0, 0) gives (12,
// 0, 0).
Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LocalToWorldMatrix().MultiplyPoint3x4(LocalPosition())
                             : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->WorldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::Rotation() const {
    WorldCache& world = *world_;
    if (world.rotationVersion == Placement::Version()) {
        return world.rotation;
    }
    const Transform* parent = Parent();
    world.rotation =
        parent != nullptr ? (parent->Rotation() * LocalRotation()).Normalized() : LocalRotation();
    world.rotationVersion = Placement::Version();
    return world.rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World is parent * local, so local is the parent's inverse * world.
    localRotation_ = (parent != nullptr ? parent->Rotation().Inverse() * rotation : rotation).Normalized();
    Placement::Changed();
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), LocalScale()) : LocalScale();
}

void Transform::Rotate(Vector3 degrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(degrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        SetLocalRotation(LocalRotation() * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    WorldCache& world = *world_;
    if (world.matrixVersion == Placement::Version()) {
        return world.matrix;
    }
    const Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), LocalRotation(), LocalScale());
    const Transform* parent = Parent();
    world.matrix = parent != nullptr ? parent->LocalToWorldMatrix() * local : local;
    world.matrixVersion = Placement::Version();
    return world.matrix;
}

}  // namespace Tovak::Engine
