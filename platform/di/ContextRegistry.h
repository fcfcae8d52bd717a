#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tovak::Di {

class Context;

// The contexts of one tree that registered under an id (a scene's name), for code that must find a
// scene's context to resolve from it. The root context holds it and binds it; a context leaves it when
// it is disposed.
class ContextRegistry {
public:
    // Throws ContainerException when another context holds the id.
    void Register(const std::string& id, Context& context);
    void Unregister(const std::string& id, const Context& context);
    // Null when no live context holds the id.
    Context* Find(std::string_view id) const;

private:
    std::map<std::string, Context*, std::less<>> contexts_;
};

}  // namespace Tovak::Di
