#pragma once

#include <memory>
#include <optional>

#include "framework/logging/LogScope.h"

#include "platform/logging/MemoryAppender.h"

namespace Tovak::Core {
class TestDriver;
}  // namespace Tovak::Core

namespace Tovak::BingoClient::Testing {

// Sends the default and analytics loggers to memory as "level|message", timed by the driver's clock, for
// the life of the scope it puts in `scope` (declared after the driver, so that it ends first), and returns
// the appender that holds them. Ends whatever logging ran before.
std::shared_ptr<Logging::MemoryAppender> LogToMemory(Core::TestDriver& driver,
                                                     std::optional<Framework::LogScope>& scope);

}  // namespace Tovak::BingoClient::Testing
