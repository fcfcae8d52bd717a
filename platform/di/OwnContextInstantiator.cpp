/*
 * Copies a template and, in the callback that precedes the copy's creation steps, injects it from
 * the owner or composes a child context for it. Compose passes over the components twice, with the
 * installs in between, so that the second pass can resolve what the installers bound.
 */
#include "platform/di/OwnContextInstantiator.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerException.h"
#include "platform/di/Context.h"
#include "platform/di/IInstaller.h"
#include "platform/di/ISceneObject.h"
#include "platform/di/Injectable.h"

namespace Tovak::Di {
namespace {

// Installs what the copy's installers bind into the child, then injects the rest of the copy from it.
void Compose(Context& child, ISceneObject& copy, const std::vector<IInstaller*>& installers) {
    const std::vector<Injectable> components = copy.Components();
    std::unordered_set<const void*> injected;
    for (const Injectable& component : components) {
        const void* object = component.Object().get();
        // An IInstaller base may sit at an offset inside its object; the cast to void gives the
        // address of the whole object, which is what the component holds.
        const bool isInstaller = std::any_of(
            installers.begin(), installers.end(),
            [object](IInstaller* installer) { return dynamic_cast<const void*>(installer) == object; });
        if (isInstaller && injected.insert(object).second) {
            component.InjectFrom(child.Container());
        }
    }
    for (IInstaller* installer : installers) {
        child.Container().Install(*installer);
    }
    // The set skips installers injected above and an object listed twice.
    for (const Injectable& component : components) {
        if (injected.insert(component.Object().get()).second) {
            component.InjectFrom(child.Container());
        }
    }
}

}  // namespace

OwnContextInstantiator::OwnContextInstantiator(Context& owner) : owner_(&owner), alive_(owner.Token()) {}

OwnContextInstantiator::Copy OwnContextInstantiator::InstantiateTemplate(ISceneTemplate& source,
                                                                         ISceneObject* parent,
                                                                         const std::string& name) const {
    // owner_ is a bare pointer, so the token is tested before it is used.
    if (!alive_) {
        throw ContainerException("The context of a copy with its own context has ended");
    }
    Copy made;
    made.object = source.Instantiate(parent, [this, &made, &name](ISceneObject& copy) {
        const std::vector<IInstaller*> installers = copy.Installers();
        if (installers.empty()) {
            owner_->Container().InjectSceneObject(copy);
            return;
        }
        made.context = owner_->CreateChild(name);
        Compose(*made.context, copy, installers);
    });
    // Starting waits until Instantiate returns, when the callback has injected every component.
    if (made.context) {
        made.context->Start();
    }
    return made;
}

}  // namespace Tovak::Di
