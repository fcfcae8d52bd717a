#pragma once

#include <string>
#include <vector>

#include "platform/logging/Appender.h"

namespace Tovak::Logging {

// Keeps every event it receives, with its rendered text, for tests to read.
class MemoryAppender final : public Appender {
public:
    struct Entry {
        LoggingEvent event;
        std::string text;
    };

    const std::vector<Entry>& Entries() const { return entries_; }
    std::vector<std::string> Texts() const;
    void Clear() { entries_.clear(); }

protected:
    void Append(const LoggingEvent& event) override;

private:
    std::vector<Entry> entries_;
};

}  // namespace Tovak::Logging
