#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/logging/Appender.h"

namespace Tovak::Logging {

// The appender types the configuration can name, by type name. The logging library registers
// "MemoryAppender"; later layers register theirs before configuring (registering a name again replaces
// its factory).
class AppenderRegistry {
public:
    using Factory = std::function<std::shared_ptr<Appender>()>;

    static void Register(std::string_view typeName, Factory factory);
    template <class T>
    static void Register(std::string_view typeName) {
        Register(typeName, [] { return std::make_shared<T>(); });
    }
    // A new appender of the type; null for a name never registered.
    static std::shared_ptr<Appender> Create(std::string_view typeName);
    static std::vector<std::string> TypeNames();
};

}  // namespace Tovak::Logging
