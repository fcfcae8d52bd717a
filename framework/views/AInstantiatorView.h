#pragma once

#include <memory>
#include <vector>

#include "framework/utils/ViewExtensions.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

// A view that fills a list of child views with copies of its first one, made through the container so
// that every copy is injected.
class AInstantiatorView : public ADisposableView {
public:
    void Init(std::shared_ptr<Di::Instantiator> instantiator) { instantiator_ = std::move(instantiator); }
    using Level = Di::Level<AInstantiatorView, ADisposableView>;
    using Injection = Di::Method<&AInstantiatorView::Init>;

protected:
    AInstantiatorView() = default;
    AInstantiatorView(const AInstantiatorView& other) : ADisposableView(other) {}

    // Brings the list to count active views: copies of the first, named after it with the list's count
    // ("Item", "Item1", "Item2"), are appended under its parent; views past count are deactivated, never
    // removed. An empty list with a positive count throws std::invalid_argument.
    template <class T>
    void ValidateViewsCount(std::vector<T*>& views, int count) {
        Framework::ValidateViewsCount<T>(
            views, count, [this](const T& templateView, Engine::SceneObject& parent) -> T& {
                auto& source = const_cast<Engine::SceneObject&>(templateView.Object());
                std::shared_ptr<T> copy = instantiator_->InstantiateComponent<T>(source, &parent);
                return *copy;
            });
    }

private:
    std::shared_ptr<Di::Instantiator> instantiator_;
};

}  // namespace Tovak::Framework
