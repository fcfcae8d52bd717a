#pragma once

#include <memory>
#include <utility>

#include "platform/di/Container.h"

namespace Tovak::Di {

class ISceneObject;
class ISceneTemplate;

// The container's instantiator as services and views receive it (bound in every context): builds
// objects and copies templates with injection from the container it came from. Once that container's
// context has ended it refuses with a ContainerException.
class Instantiator {
public:
    explicit Instantiator(Container& container) : handle_(container) {}

    template <class T, class... Args>
    std::shared_ptr<T> Instantiate(Args&&... args) const {
        return handle_.Get().Instantiate<T>(std::forward<Args>(args)...);
    }
    template <class T>
    void Inject(T& object) const {
        handle_.Get().Inject(object);
    }
    std::shared_ptr<ISceneObject> InstantiateTemplate(ISceneTemplate& source,
                                                      ISceneObject* parent = nullptr) const {
        return handle_.Get().InstantiateTemplate(source, parent);
    }
    template <class T>
    std::shared_ptr<T> InstantiateComponent(ISceneTemplate& source, ISceneObject* parent = nullptr) const {
        return handle_.Get().InstantiateComponent<T>(source, parent);
    }

private:
    Detail::ContainerHandle handle_;
};

}  // namespace Tovak::Di
