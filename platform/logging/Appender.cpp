/*
 * Filters events by level before a subclass sees them, keeps a layout ready for rendering, and
 * gives option parsing a strict reader of booleans.
 */
#include "platform/logging/Appender.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Tovak::Logging {

Appender::Appender() : layout_(std::make_shared<PatternLayout>()) {}

void Appender::DoAppend(const LoggingEvent& event) {
    if (event.level >= threshold_) {
        Append(event);
    }
}

void Appender::SetLayout(std::shared_ptr<const ILayout> layout) {
    // A null layout puts a new default layout in place, so layout_ is never null and Layout() and
    // Render() can dereference it unchecked.
    layout_ = layout ? std::move(layout) : std::make_shared<PatternLayout>();
}

bool Appender::SetOption(std::string_view /*name*/, std::string_view /*value*/) {
    return false;
}

bool ParseBoolOption(std::string_view name, std::string_view value) {
    std::string lower(value);
    // std::tolower is undefined for negative values, so each character goes through unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    throw std::invalid_argument("option " + std::string(name) + " takes true or false, not \"" +
                                std::string(value) + "\"");
}

}  // namespace Tovak::Logging
