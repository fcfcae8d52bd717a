/*
 * Stores each event with its text rendered on arrival, so later changes to global properties do
 * not alter what Texts returns.
 */
#include "platform/logging/MemoryAppender.h"

namespace Tovak::Logging {

void MemoryAppender::Append(const LoggingEvent& event) {
    entries_.push_back({event, Render(event)});
}

std::vector<std::string> MemoryAppender::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        texts.push_back(entry.text);
    }
    return texts;
}

}  // namespace Tovak::Logging
