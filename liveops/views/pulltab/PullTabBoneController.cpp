/*
 * Turns a progress into bone angles in two stages. RebuildStepCache works out a pose for each step
 * from the config and the base pose, and ApplyProgress picks or blends cached poses and writes
 * them to the bones. SetProgress and Update both end in ApplyProgress and share
 * lastAppliedProgress_, which tells them whether anything changed and whether the tear grew. A
 * filled cache is not rebuilt by ApplyProgress, so new rotation, curve or base settings show only
 * after RebuildStepCache.
 */
#include "liveops/views/pulltab/PullTabBoneController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "liveops/views/pulltab/PullTabPaperPieceVfx.h"
#include "platform/engine/math/Mathf.h"

namespace Tovak::Views {
namespace {

using Engine::Vector3;

// Returns a reference into the vector, so the hinge code can raise the chosen component in place.
float& Axis(Vector3& v, RotationAxis axis) {
    return axis == RotationAxis::X ? v.x : axis == RotationAxis::Y ? v.y : v.z;
}

// std::clamp needs low <= high, so callers pass caps that went through AtLeastZero; a negative cap
// would swap the bounds.
float Limit(float value, float low, float high) {
    return std::clamp(value, low, high);
}

Vector3 ClampAbs(const Vector3& v, const Vector3& cap) {
    return {Limit(v.x, -cap.x, cap.x), Limit(v.y, -cap.y, cap.y), Limit(v.z, -cap.z, cap.z)};
}

// The base plus the bend limited to 0..cap on each axis: a bone only bends one way, by its cap at most.
Vector3 CapRelative(const Vector3& v, const Vector3& base, const Vector3& cap) {
    return {base.x + Limit(v.x - base.x, 0, cap.x), base.y + Limit(v.y - base.y, 0, cap.y),
            base.z + Limit(v.z - base.z, 0, cap.z)};
}

Vector3 AtLeastZero(const Vector3& v) {
    return {std::max(0.0F, v.x), std::max(0.0F, v.y), std::max(0.0F, v.z)};
}

}  // namespace

PullTabBoneController::PullTabBoneController(PullTabConfig config,
                                             std::vector<PullTabPaperPieceVfx*> paperPieces)
    : config_(std::move(config)), paperPieces_(std::move(paperPieces)) {}

// The curve is read at the bone's place from 0 to 1: of 5 bones, bone 2 reads it at 0.5. A lone
// bone takes the full bend, which also avoids dividing by zero.
float PullTabBoneController::Falloff(int bone) const {
    const int n = BoneCount();
    if (n < 2) {
        return 1;
    }
    return std::max(0.0F, config_.FalloffCurve.Evaluate(
                              Engine::Mathf::Clamp01(static_cast<float>(bone) / static_cast<float>(n - 1))));
}

// The multipliers count only when there is one for each bone; a list of another length is ignored
// whole.
Vector3 PullTabBoneController::Factor(int bone) const {
    return static_cast<int>(config_.PerBoneMultiplier.size()) == BoneCount()
               ? config_.PerBoneMultiplier[static_cast<std::size_t>(bone)]
               : Vector3(1, 1, 1);
}

// Before Start has filled the reference pose its size does not match, so the bone's present angles
// serve as the base.
Vector3 PullTabBoneController::Base(int bone) const {
    const std::vector<Vector3>& chosen = config_.UseReferenceBasePose ? refBaseLocalEuler_ : baseLocalEuler_;
    if (static_cast<int>(chosen.size()) == BoneCount()) {
        return chosen[static_cast<std::size_t>(bone)];
    }
    const IPullTabBone* present = config_.Bones[static_cast<std::size_t>(bone)];
    return present != nullptr ? present->LocalEuler() : Vector3();
}

// A full PerBoneMax list wins. Otherwise the factor can only tighten the global cap: with 110, a
// factor of 0.5 gives 55, while 2 still gives 110.
Vector3 PullTabBoneController::RelativeCap(int bone) const {
    if (static_cast<int>(config_.PerBoneMax.size()) == BoneCount()) {
        return AtLeastZero(config_.PerBoneMax[static_cast<std::size_t>(bone)]);
    }
    const Vector3 global = AtLeastZero(config_.GlobalMaxPerBone);
    const Vector3 m = Factor(bone);
    return {global.x * Engine::Mathf::Clamp01(m.x), global.y * Engine::Mathf::Clamp01(m.y),
            global.z * Engine::Mathf::Clamp01(m.z)};
}

Vector3 PullTabBoneController::AbsoluteCap(int bone) const {
    return AtLeastZero(static_cast<int>(config_.PerBoneMaxAbsolute.size()) == BoneCount()
                           ? config_.PerBoneMaxAbsolute[static_cast<std::size_t>(bone)]
                           : config_.GlobalMaxAbsolute);
}

// Missing bones get a zero entry, so that pose indexes stay equal to bone indexes.
void PullTabBoneController::CaptureBasePose(std::vector<Vector3>& pose) const {
    if (static_cast<int>(pose.size()) != BoneCount()) {
        pose.assign(config_.Bones.size(), Vector3());
    }
    for (std::size_t bone = 0; bone < config_.Bones.size(); ++bone) {
        pose[bone] = config_.Bones[bone] != nullptr ? config_.Bones[bone]->LocalEuler() : Vector3();
    }
}

void PullTabBoneController::RebuildStepCache() {
    if (config_.LockCache) {
        return;
    }
    const int steps = std::max(0, config_.StepCount);
    const int n = BoneCount();
    config_.CachedSteps.resize(static_cast<std::size_t>(steps));
    for (StepData& step : config_.CachedSteps) {
        step.RotPerBone.resize(static_cast<std::size_t>(n));
    }
    for (int s = 0; s < steps; ++s) {
        // The first step is t = 0 and the last t = 1; a single step stands for the full bend, as
        // the division would be 0 / 0.
        const float t = steps == 1 ? 1.0F : static_cast<float>(s) / static_cast<float>(steps - 1);
        for (int i = 0; i < n; ++i) {
            const float falloff = Falloff(i);
            const Vector3 m = Factor(i);
            const Vector3 b = Base(i);
            // With the default maximum of (0, 30, 5), t = 0.5, a falloff of 0.5 and factors of 1,
            // the bend is (0, 7.5, 1.25).
            const Vector3 r{t * falloff * m.x * config_.MaxRotation.x,
                            t * falloff * m.y * config_.MaxRotation.y,
                            t * falloff * m.z * config_.MaxRotation.z};
            Vector3 v = config_.UseBasePose ? Vector3(b.x + r.x, b.y + r.y, b.z + r.z) : r;
            // With the default falloff curve the first bone of a longer chain gets no bend of its
            // own, so as the hinge it turns through this minimum alone. The minimum is added to
            // the base angle when the base pose is used.
            if (config_.HingeIndex >= 0 && i == config_.HingeIndex) {
                const float h = std::max(0.0F, config_.HingeMinDegreesCurve.Evaluate(t));
                Vector3 base = b;
                float& component = Axis(v, config_.HingeAxis);
                component = std::max(component, config_.UseBasePose ? Axis(base, config_.HingeAxis) + h : h);
            }
            // The caps come after the hinge minimum and therefore win over it: a minimum of 90
            // under a cap of 60 ends at 60.
            if (config_.UseBasePose) {
                v = CapRelative(v, b, RelativeCap(i));
            }
            if (config_.ClampAbsolute) {
                v = ClampAbs(v, AbsoluteCap(i));
            }
            config_.CachedSteps[static_cast<std::size_t>(s)].RotPerBone[static_cast<std::size_t>(i)] = v;
        }
    }
}

void PullTabBoneController::EnsureCache() {
    if (config_.CachedSteps.empty() && !config_.LockCache) {
        RebuildStepCache();
    }
}

void PullTabBoneController::ApplyProgress(float progress) {
    float p = Engine::Mathf::Clamp01(progress);
    if (config_.UseProgressMapping) {
        p = Engine::Mathf::Clamp01(config_.ProgressMappingCurve.Evaluate(p));
    }
    // A locked cache that is empty stays empty, and the bones are then left as they are.
    EnsureCache();
    const std::vector<StepData>& steps = config_.CachedSteps;
    if (steps.empty()) {
        return;
    }
    const int n = BoneCount();
    const auto apply = [&](int bone, const Vector3& value) {
        IPullTabBone* present = config_.Bones[static_cast<std::size_t>(bone)];
        if (present != nullptr) {
            // Clamped again here because the cached pose may have been built under other absolute
            // caps.
            present->SetLocalEuler(config_.ClampAbsolute ? ClampAbs(value, AbsoluteCap(bone)) : value);
        }
    };
    const auto entry = [&](int step, int bone) {
        const StepData& data = steps[static_cast<std::size_t>(step)];
        return bone < static_cast<int>(data.RotPerBone.size())
                   ? data.RotPerBone[static_cast<std::size_t>(bone)]
                   : Vector3();
    };
    // StepCount may have changed since the cache was built; the smaller count keeps both blended
    // indexes inside it.
    const int count = std::min(config_.StepCount, static_cast<int>(steps.size()));
    if (config_.UseStepBlending && count > 1) {
        // With 20 steps and p = 0.5, x is 9.5: steps 9 and 10 are mixed half and half. At p = 1
        // both indexes are 19, so the last pose is used as it is.
        const float x = static_cast<float>(count - 1) * p;
        const int k = std::min(static_cast<int>(std::floor(x)), count - 1);
        const int k2 = std::min(k + 1, count - 1);
        const float f = Engine::Mathf::Clamp01(x - static_cast<float>(k));
        for (int i = 0; i < n; ++i) {
            const Vector3 a = entry(k, i);
            const Vector3 b = entry(k2, i);
            apply(i, {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)});
        }
        return;
    }
    // Halves go to the even step, as the engine rounds.
    const int k = static_cast<int>(std::nearbyint(static_cast<float>(config_.StepCount - 1) * p));
    if (k >= 0 && k < static_cast<int>(steps.size())) {
        for (int i = 0; i < n; ++i) {
            apply(i, entry(k, i));
        }
    }
}

void PullTabBoneController::MovePaperPieces(float value) {
    // Compares with the progress applied before, so callers must run this before they update
    // lastAppliedProgress_. A value of -1 means nothing was applied yet, and the pieces stay put.
    if (lastAppliedProgress_ >= 0 && value > lastAppliedProgress_ + ProgressEpsilon) {
        for (PullTabPaperPieceVfx* piece : paperPieces_) {
            if (piece != nullptr) {
                piece->UpdatePositionFromProgress(value);
            }
        }
    }
}

void PullTabBoneController::SetProgress(float value) {
    const float v = Engine::Mathf::Clamp01(value);
    MovePaperPieces(v);
    // Both values are checked, since the config's Progress can be changed directly without having
    // been applied.
    if (Engine::Mathf::Approximately(v, lastAppliedProgress_) &&
        Engine::Mathf::Approximately(v, config_.Progress)) {
        return;
    }
    config_.Progress = v;
    ApplyProgress(v);
    lastAppliedProgress_ = config_.Progress;
}

void PullTabBoneController::OnCreated() {
    CaptureBasePose(baseLocalEuler_);
}

void PullTabBoneController::OnEnabled() {
    CaptureBasePose(baseLocalEuler_);
    EnsureCache();
    ApplyProgress(config_.Progress);
    lastAppliedProgress_ = Engine::Mathf::Clamp01(config_.Progress);
}

void PullTabBoneController::Start() {
    CaptureBasePose(baseLocalEuler_);
    for (IPullTabBone* bone : config_.Bones) {
        if (bone != nullptr) {
            bone->SetLocalEuler(Vector3());
        }
    }
    lastAppliedProgress_ = -1;
    // Read after the bones are set to zero, so both base poses are those of the straightened
    // strip. The rebuild must follow, as OnEnabled may have filled the cache from the earlier
    // angles.
    CaptureBasePose(baseLocalEuler_);
    CaptureBasePose(refBaseLocalEuler_);
    if (!config_.LockCache) {
        RebuildStepCache();
    }
    ApplyProgress(config_.Progress);
    lastAppliedProgress_ = Engine::Mathf::Clamp01(config_.Progress);
}

void PullTabBoneController::Update() {
    if (Engine::Mathf::Approximately(config_.Progress, lastAppliedProgress_)) {
        return;
    }
    const float v = Engine::Mathf::Clamp01(config_.Progress);
    // The pieces get the clamped progress itself, not the value that the progress mapping gives
    // the bones.
    MovePaperPieces(v);
    ApplyProgress(config_.Progress);
    lastAppliedProgress_ = v;
}

}  // namespace Tovak::Views
