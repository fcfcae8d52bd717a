#pragma once

#include <memory>
#include <string>

#include "platform/core/Liveness.h"

namespace Tovak::Di {

class Context;
class ISceneObject;
class ISceneTemplate;

// Copies of templates that carry a context of their own, as services and views receive it (bound in every
// context, as the Instantiator is). When the copy's root has installers, they compose a new child of this
// context: each installer is injected first (through the parents, so that it may read a service as it binds),
// then installs; the copy's other components are injected from the child before the copy's creation step, and
// the child starts once the copy is made. The caller holds the child and ends it with the copy; it ends with
// this context at the latest. Without installers the copy is injected from this context and no context is
// made. Once this context has ended it refuses with a ContainerException.
class OwnContextInstantiator {
public:
    struct Copy {
        std::shared_ptr<ISceneObject> object;
        // Null when the copy carries no installers.
        std::shared_ptr<Context> context;
    };

    explicit OwnContextInstantiator(Context& owner);

    Copy InstantiateTemplate(ISceneTemplate& source, ISceneObject* parent, const std::string& name) const;

private:
    Context* owner_;
    Core::LivenessToken alive_;
};

}  // namespace Tovak::Di
