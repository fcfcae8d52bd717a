/*
 * Strips a leading log time stamp from the texts of an error event, in place. Process applies Trim
 * to every text, and Trim changes one only if StartsWithStamp accepts its beginning.
 */
#include "app/crash/TrimDateSentryEventProcessor.h"

#include <cctype>
#include <cstddef>
#include <optional>

namespace Tovak::Application {
namespace {

// "dd:dd:dd,ddd": digits everywhere but at the separators' places.
constexpr std::string_view StampShape = "00:00:00,000";

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool StartsWithStamp(std::string_view text) {
    // The stamp has 12 characters and needs one more after it, so a text of 12 or fewer cannot
    // match; this also keeps the last read below in range.
    if (text.size() <= StampShape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < StampShape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        // Only the shape counts, not the time: "99:99:99,999 x" matches too.
        if (StampShape[i] == '0' ? !digit : text[i] != StampShape[i]) {
            return false;
        }
    }
    return IsSpace(text[StampShape.size()]);
}

void TrimInPlace(std::optional<std::string>& text) {
    if (text.has_value()) {
        *text = TrimDateSentryEventProcessor::Trim(*text);
    }
}

}  // namespace

std::string TrimDateSentryEventProcessor::Trim(std::string_view text) {
    if (!StartsWithStamp(text)) {
        return std::string(text);
    }
    // For "12:34:56,789  Lost" this starts at 12, passes two spaces and stops at 14, leaving
    // "Lost".
    std::size_t end = StampShape.size();
    while (end < text.size() && IsSpace(text[end])) {
        ++end;
    }
    return std::string(text.substr(end));
}

bool TrimDateSentryEventProcessor::Process(Crash::ErrorEvent& event) {
    TrimInPlace(event.formatted);
    TrimInPlace(event.message);
    for (Crash::ErrorException& exception : event.exceptions) {
        exception.value = Trim(exception.value);
    }
    return true;
}

}  // namespace Tovak::Application
