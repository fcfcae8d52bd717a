/*
 * Maps each id to a bare context pointer it does not own, so an entry must be removed before its
 * context is destroyed.
 */
#include "platform/di/ContextRegistry.h"

#include "platform/di/ContainerException.h"
#include "platform/di/Context.h"

namespace Tovak::Di {

void ContextRegistry::Register(const std::string& id, Context& context) {
    // emplace keeps an existing entry, so registering the same context twice passes and a second
    // context throws.
    auto [entry, added] = contexts_.emplace(id, &context);
    if (!added && entry->second != &context) {
        throw ContainerException("The id \"" + id + "\" is held by the context \"" + entry->second->Name() +
                                 "\"; \"" + context.Name() + "\" cannot register under it");
    }
}

void ContextRegistry::Unregister(const std::string& id, const Context& context) {
    auto found = contexts_.find(id);
    // A context that lost the id to another cannot remove the holder's entry.
    if (found != contexts_.end() && found->second == &context) {
        contexts_.erase(found);
    }
}

Context* ContextRegistry::Find(std::string_view id) const {
    auto found = contexts_.find(id);
    return found == contexts_.end() ? nullptr : found->second;
}

}  // namespace Tovak::Di
