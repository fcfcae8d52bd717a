#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/animation/AnimationProperties.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class AnimationClip;
class SceneObject;

// The values that one frame's clips give the properties under an object, blended, then written. Within a
// layer each channel takes the weighted mean of the clips that move it (so one clip at weight 0.5 still moves
// it fully); a later layer lies over the earlier ones by its weight. Channels no clip moves keep their
// values. It keeps what each clip's curves resolved to until Rebind; a curve whose object or component is
// missing moves nothing.
class AnimationPose {
public:
    AnimationPose();
    ~AnimationPose();
    AnimationPose(const AnimationPose&) = delete;
    AnimationPose& operator=(const AnimationPose&) = delete;

    // Adds the clip's values at a clip time, with a weight; root is where the curves' paths start.
    void Add(SceneObject& root, const std::shared_ptr<const AnimationClip>& clip, float clipTime,
             float weight);
    // Ends a layer: its values lie over the earlier layers' by the weight (the first layer's replace).
    void EndLayer(float weight);
    // Writes every value of the ended layers and starts an empty pose.
    void Apply();
    // Looks up the curves' properties again at the next Add.
    void Rebind();

private:
    struct Target {
        Ref<Component> component;
        const AnimatableProperty* property = nullptr;
        PropertyValues layerSum{};
        PropertyValues layerWeight{};
        PropertyValues value{};
        unsigned layerMask = 0;
        unsigned mask = 0;
    };
    struct CurveBinding {
        int target = -1;
        int channel = 0;
        bool looked = false;
    };
    struct ClipBindings {
        std::weak_ptr<const AnimationClip> clip;
        std::uint64_t version = 0;
        std::vector<CurveBinding> curves;
    };

    CurveBinding Bind(SceneObject& root, const AnimationClip& clip, std::size_t curve);

    std::vector<Target> targets_;
    std::unordered_map<const AnimationClip*, ClipBindings> clips_;
};

}  // namespace Tovak::Engine
