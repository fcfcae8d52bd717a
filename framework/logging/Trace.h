#pragma once

#include <functional>
#include <string_view>

namespace Tovak::Framework {

// A trace sink that code may write diagnostics to; listeners receive every write. Main thread only.
class Trace {
public:
    using Listener = std::function<void(std::string_view message)>;

    static void Write(std::string_view message);
    static void WriteLine(std::string_view message);

    static void AddListener(Listener listener);
    static void ClearListeners();
};

// Sends every trace write to the engine console as one "TRACE: {0}" line.
class TraceToGameConsole {
public:
    static void Redirect();
};

}  // namespace Tovak::Framework
