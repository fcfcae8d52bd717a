#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Detail/ValueCore.h"

namespace Tovak::Tween::Detail {

// A tween of one value read by a getter at the start and written by a setter at each step: the start
// value plus the eased fraction of the change. Integers are rounded to the nearest (halves away from 0);
// with snapping, floats and vectors are too.
template <class T>
class ValueTween final : public ValueCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue);

    bool SetSnapping(bool snapping) override;

private:
    void Startup() override;
    void ApplyFraction(int increments, float t) override;
    double ChangeMagnitude() const override;

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    bool snapping_ = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<int>;
extern template class ValueTween<std::int64_t>;
extern template class ValueTween<Engine::Vector2>;
extern template class ValueTween<Engine::Vector3>;
extern template class ValueTween<Engine::Color>;

}  // namespace Tovak::Tween::Detail
