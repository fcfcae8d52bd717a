/*
 * Blends clip values for each property channel and writes the result to the components. The calls
 * go in order: Add for each clip of a layer, EndLayer to turn the sums into a mean and lay it over
 * earlier layers, then Apply to write and empty the pose. Add resolves curves through Bind and
 * keeps the outcome, so later frames skip the lookup.
 */
#include "platform/engine/animation/AnimationPose.h"

#include <utility>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

AnimationPose::AnimationPose() = default;
AnimationPose::~AnimationPose() = default;

AnimationPose::CurveBinding AnimationPose::Bind(SceneObject& root, const AnimationClip& clip,
                                                std::size_t curve) {
    CurveBinding binding;
    // Set before the lookup, so that a failure is remembered too and a missing object or property
    // is not searched for again each frame.
    binding.looked = true;
    const AnimationClipCurve& wanted = clip.Curves()[curve];
    SceneObject* object = root.Find(wanted.path);
    if (object == nullptr) {
        return binding;
    }
    const PropertyBinding found = AnimationProperties::Resolve(*object, wanted.propertyName);
    if (found.target == nullptr) {
        return binding;
    }
    binding.channel = found.channel;
    // Curves for x and y of one property share a target, which lets Apply write them together in
    // one call.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].component.Get() == found.target && targets_[i].property == found.property) {
            binding.target = static_cast<int>(i);
            return binding;
        }
    }
    Target target;
    target.component = Ref<Component>(found.target);
    target.property = found.property;
    targets_.push_back(std::move(target));
    // Bindings hold an index and not a pointer, because the list may move its elements as it
    // grows. Targets are not removed one by one, so the indices stay right until Rebind.
    binding.target = static_cast<int>(targets_.size() - 1);
    return binding;
}

void AnimationPose::Add(SceneObject& root, const std::shared_ptr<const AnimationClip>& clip, float clipTime,
                        float weight) {
    // Written this way, the test also turns away a weight that is not a number. A weight of 0 must
    // not get through, as EndLayer divides by the sum of the weights.
    if (clip == nullptr || !(weight > 0)) {
        return;
    }
    ClipBindings& bindings = clips_[clip.get()];
    // The map is keyed by address, and a new clip may get the address of a destroyed one. The weak
    // pointer tells the two apart, and the version catches changed curves.
    if (bindings.clip.lock() != clip || bindings.version != clip->Version()) {
        bindings.clip = clip;
        bindings.version = clip->Version();
        bindings.curves.assign(clip->Curves().size(), CurveBinding{});
    }
    for (std::size_t i = 0; i < bindings.curves.size(); ++i) {
        CurveBinding& binding = bindings.curves[i];
        // A target destroyed since it was bound is looked up once more: the path may now lead elsewhere.
        if (!binding.looked || (binding.target >= 0 && targets_[binding.target].component.Get() == nullptr)) {
            binding = Bind(root, *clip, i);
        }
        if (binding.target < 0) {
            continue;
        }
        Target& target = targets_[binding.target];
        target.layerSum[binding.channel] += clip->Curves()[i].curve.Evaluate(clipTime) * weight;
        target.layerWeight[binding.channel] += weight;
        target.layerMask |= 1u << binding.channel;
    }
}

void AnimationPose::EndLayer(float weight) {
    for (Target& target : targets_) {
        if (target.layerMask == 0) {
            continue;
        }
        PropertyValues current{};
        bool read = false;
        for (int channel = 0; channel < 4; ++channel) {
            const unsigned bit = 1u << channel;
            if ((target.layerMask & bit) == 0) {
                continue;
            }
            // Values 10 and 20 at weights 1 and 3 give (10 + 60) / 4 = 17.5.
            const float layerValue = target.layerSum[channel] / target.layerWeight[channel];
            if ((target.mask & bit) == 0 && weight < 1) {
                // Over nothing: the layer blends with the value the property has now.
                if (!read) {
                    if (Component* component = target.component.Get()) {
                        current = target.property->read(*component);
                    }
                    read = true;
                }
                // With a present value of 2, a layer value of 6 and a weight of 0.25, the channel
                // gets 3.
                target.value[channel] = current[channel] + (layerValue - current[channel]) * weight;
            } else if ((target.mask & bit) == 0) {
                target.value[channel] = layerValue;
            } else {
                target.value[channel] += (layerValue - target.value[channel]) * weight;
            }
            target.mask |= bit;
        }
        // Only the layer's own sums are cleared; the blended value and its mask stay for the next
        // layer or for Apply.
        target.layerSum = {};
        target.layerWeight = {};
        target.layerMask = 0;
    }
}

void AnimationPose::Apply() {
    // Writes may run lifecycle steps ("active") that rebind or pose again: the writes are taken out first.
    struct Write {
        Ref<Component> component;
        const AnimatableProperty* property;
        PropertyValues value;
        unsigned mask;
    };
    std::vector<Write> writes;
    for (Target& target : targets_) {
        if (target.mask != 0) {
            writes.push_back(Write{target.component, target.property, target.value, target.mask});
            target.mask = 0;
        }
    }
    for (const Write& write : writes) {
        // Asked again for each write, since an earlier write may have destroyed this component.
        Component* component = write.component.Get();
        if (component == nullptr) {
            continue;
        }
        // A write takes all channels at once, so those that were not animated are filled in from
        // the component: moving only x of (1, 2, 3) to 5 writes (5, 2, 3).
        PropertyValues values = write.property->read(*component);
        for (int channel = 0; channel < 4; ++channel) {
            if ((write.mask & (1u << channel)) != 0) {
                values[channel] = write.value[channel];
            }
        }
        write.property->write(*component, values);
    }
}

void AnimationPose::Rebind() {
    // Both go together: the bindings are indices into the targets and would point at nothing
    // without them. Layers ended but not yet applied are lost.
    targets_.clear();
    clips_.clear();
}

}  // namespace Tovak::Engine
