/*
 * Keeps one process-wide list of listeners and hands each written message to them in the order
 * they were added; with none, a write does nothing.
 */
#include "framework/logging/Trace.h"

#include <string>
#include <vector>

#include "platform/core/Console.h"

namespace Tovak::Framework {

namespace {

std::vector<Trace::Listener>& Listeners() {
    static std::vector<Trace::Listener> listeners;
    return listeners;
}

}  // namespace

void Trace::Write(std::string_view message) {
    // Copied: a listener may add another.
    const std::vector<Listener> listeners = Listeners();
    for (const Listener& listener : listeners) {
        listener(message);
    }
}

void Trace::WriteLine(std::string_view message) {
    Write(message);
}

void Trace::AddListener(Listener listener) {
    Listeners().push_back(std::move(listener));
}

void Trace::ClearListeners() {
    Listeners().clear();
}

// Each call adds another listener, so after two calls a write prints twice until ClearListeners.
void TraceToGameConsole::Redirect() {
    Trace::AddListener(
        [](std::string_view message) { Core::Console::Log("TRACE: " + std::string(message)); });
}

}  // namespace Tovak::Framework
