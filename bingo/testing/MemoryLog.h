#pragma once

#include <memory>

#include "platform/logging/MemoryAppender.h"

namespace Tovak::Core {
class TestDriver;
}  // namespace Tovak::Core

namespace Tovak::BingoClient::Testing {

// Sends the default and analytics loggers to memory as "level|message", timed by the driver's clock, and
// returns the appender that holds them. Ends whatever logging ran before.
std::shared_ptr<Logging::MemoryAppender> LogToMemory(Core::TestDriver& driver);

}  // namespace Tovak::BingoClient::Testing
