#pragma once

#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Views {

class PullTabPaperPieceVfx;

// One bone of a pull-tab strip: its local rotation as Euler angles in degrees. The row's strip is a chain
// of segment sprites, each the child of the last, so the angles show as the strip curling.
class IPullTabBone {
public:
    virtual ~IPullTabBone() = default;
    virtual Engine::Vector3 LocalEuler() const = 0;
    virtual void SetLocalEuler(const Engine::Vector3& euler) = 0;
};

enum class RotationAxis { X = 0, Y = 1, Z = 2 };

// One cached pose: the local Euler angles of each bone.
struct StepData {
    std::vector<Engine::Vector3> RotPerBone;
};

// The strip's settings and its step cache; the defaults are those of a new strip.
struct PullTabConfig {
    // The chain in order; a null entry is a missing bone, skipped.
    std::vector<IPullTabBone*> Bones;
    Engine::Vector3 MaxRotation{0, 30, 5};
    Engine::AnimationCurve FalloffCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::vector<Engine::Vector3> PerBoneMultiplier;
    int HingeIndex = 0;
    RotationAxis HingeAxis = RotationAxis::Y;
    Engine::AnimationCurve HingeMinDegreesCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 90);
    bool UseBasePose = true;
    float Progress = 0;
    bool UseStepBlending = true;
    Engine::Vector3 GlobalMaxPerBone{110, 110, 110};
    std::vector<Engine::Vector3> PerBoneMax;
    bool ClampAbsolute = true;
    Engine::Vector3 GlobalMaxAbsolute{110, 110, 110};
    std::vector<Engine::Vector3> PerBoneMaxAbsolute;
    int StepCount = 20;
    bool LockCache = false;
    std::vector<StepData> CachedSteps;
    bool UseReferenceBasePose = true;
    bool UseProgressMapping = false;
    Engine::AnimationCurve ProgressMappingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
};

// Bends a pull-tab strip for a progress from 0 (closed) to 1 (torn open): a cache of StepCount poses over
// the progress range, each bone turned by the maximum scaled by its place on the chain (the falloff) and its
// factors, the hinge bone held at least at the hinge curve's angle, every angle capped relative to the base
// pose and in absolute terms; at run time the two steps around the progress are blended. The paper pieces
// follow the tear while it opens further. The row view calls the lifecycle steps in the engine's order
// (created, enabled, started, then each frame). Main thread only.
class PullTabBoneController {
public:
    static constexpr float ProgressEpsilon = 0.0001F;

    explicit PullTabBoneController(PullTabConfig config, std::vector<PullTabPaperPieceVfx*> paperPieces = {});

    void OnCreated();
    void OnEnabled();
    void Start();
    // Follows a change of the config's Progress made directly (an animation driving it).
    void Update();

    // The row view's entry: the bend for the progress, the paper pieces moved when it grows.
    void SetProgress(float value);
    void ApplyProgress(float progress);
    void RebuildStepCache();

    PullTabConfig& Config() { return config_; }
    const PullTabConfig& Config() const { return config_; }
    float LastAppliedProgress() const { return lastAppliedProgress_; }

private:
    int BoneCount() const { return static_cast<int>(config_.Bones.size()); }
    float Falloff(int bone) const;
    Engine::Vector3 Factor(int bone) const;
    Engine::Vector3 Base(int bone) const;
    Engine::Vector3 RelativeCap(int bone) const;
    Engine::Vector3 AbsoluteCap(int bone) const;
    void CaptureBasePose(std::vector<Engine::Vector3>& pose) const;
    // The cache resized to StepCount steps of one entry per bone, built when it was empty.
    void EnsureCache();
    void MovePaperPieces(float value);

    PullTabConfig config_;
    std::vector<PullTabPaperPieceVfx*> paperPieces_;
    std::vector<Engine::Vector3> baseLocalEuler_;
    std::vector<Engine::Vector3> refBaseLocalEuler_;
    float lastAppliedProgress_ = -1;
};

}  // namespace Tovak::Views
