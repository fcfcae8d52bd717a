/*
 * Reports the exception being handled, so it must be called from inside a catch block.
 */
#include "platform/engine/events/ExecuteEvents.h"

#include <exception>

#include "platform/core/Console.h"

namespace Tovak::Engine::ExecuteEvents::Detail {

void ReportHandlerFailure() {
    Core::Console::Exception(std::current_exception());
}

}  // namespace Tovak::Engine::ExecuteEvents::Detail
