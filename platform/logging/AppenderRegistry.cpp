/*
 * Maps type names to factories, so that a configuration can create appenders from text. Register
 * and Create work on one shared map that already holds its built-in entry when first used.
 */
#include "platform/logging/AppenderRegistry.h"

#include <map>

#include "platform/logging/MemoryAppender.h"

namespace Tovak::Logging {

namespace {

// A function-local static is built on first call, so Register also works during the static
// initialization of another source file.
std::map<std::string, AppenderRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, AppenderRegistry::Factory, std::less<>> factories{
        {"MemoryAppender", [] { return std::make_shared<MemoryAppender>(); }},
    };
    return factories;
}

}  // namespace

void AppenderRegistry::Register(std::string_view typeName, Factory factory) {
    Factories().insert_or_assign(std::string(typeName), std::move(factory));
}

std::shared_ptr<Appender> AppenderRegistry::Create(std::string_view typeName) {
    const auto& factories = Factories();
    auto found = factories.find(typeName);
    return found == factories.end() ? nullptr : found->second();
}

std::vector<std::string> AppenderRegistry::TypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Tovak::Logging
