/*
 * Compiles a pattern once into a list of pieces and then formats each event by walking that list.
 * The constructor scans from left to right, gathering plain characters into a literal and adding a
 * typed piece for each conversion. Pattern errors therefore surface at construction, not while
 * logging. Format reads the event for most pieces, but looks up properties in GlobalContext at the
 * time of the call.
 */
#include "platform/logging/Layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "platform/core/ExceptionText.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Logging {

PatternLayout::PatternLayout(std::string_view pattern) {
    static constexpr std::array<std::pair<std::string_view, Part>, 6> conversions{{
        {"message", Part::Message},
        {"level", Part::Level},
        {"logger", Part::Logger},
        {"date", Part::Date},
        {"exception", Part::Exception},
        {"property", Part::Property},
    }};
    std::string literal;
    // Moves the gathered text into a piece of its own. The clear is needed because a moved-from
    // string has an unspecified value, and literal is used again.
    auto flushLiteral = [&] {
        if (!literal.empty()) {
            pieces_.push_back({Part::Literal, std::move(literal)});
            literal.clear();
        }
    };
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] != '%') {
            literal += pattern[i++];
            continue;
        }
        std::size_t end = i + 1;
        // Takes the longest run of letters as the name: "%level5" gives the level followed by a
        // literal 5, while "%levels" is read as the name "levels" and rejected.
        while (end < pattern.size() && (std::isalpha(static_cast<unsigned char>(pattern[end])) != 0)) {
            ++end;
        }
        const std::string_view name = pattern.substr(i + 1, end - i - 1);
        // For "%%" the name is empty and end is at the second percent sign, so one sign is added
        // and both are skipped. A lone "%" at the end of the pattern falls through and throws as
        // an unknown conversion.
        if (name.empty() && end < pattern.size() && pattern[end] == '%') {
            literal += '%';
            i = end + 1;
            continue;
        }
        // A line feed joins the current literal, so "a%nb" becomes a single piece.
        if (name == "newline" || name == "n") {
            literal += '\n';
            i = end;
            continue;
        }
        const auto* found = std::find_if(conversions.begin(), conversions.end(),
                                         [&](const auto& entry) { return entry.first == name; });
        if (found == conversions.end()) {
            throw std::invalid_argument("unknown conversion \"%" + std::string(name) + "\" in the pattern");
        }
        std::string argument;
        if (found->second == Part::Property) {
            const std::size_t close = pattern.find('}', end);
            // The test of end against the size must come before pattern[end] is read. For
            // "%property{user}", end is 9 and close is 14, so the key is the 4 characters from 10
            // and scanning resumes at 15.
            if (end >= pattern.size() || pattern[end] != '{' || close == std::string_view::npos) {
                throw std::invalid_argument("%property needs a key in braces: %property{key}");
            }
            argument = std::string(pattern.substr(end + 1, close - end - 1));
            end = close + 1;
        }
        // Text before the conversion must be stored first, or the pieces would come out of order.
        flushLiteral();
        pieces_.push_back({found->second, std::move(argument)});
        i = end;
    }
    flushLiteral();
}

std::string PatternLayout::Format(const LoggingEvent& event) const {
    std::string text;
    for (const Piece& piece : pieces_) {
        switch (piece.part) {
            case Part::Literal:
                text += piece.text;
                break;
            case Part::Message:
                text += event.message.Render();
                break;
            case Part::Level:
                text += event.level.name;
                break;
            case Part::Logger:
                text += event.loggerName;
                break;
            case Part::Date:
                text += event.timeStamp.ToIsoString();
                break;
            case Part::Exception:
                if (event.exception) {
                    text += Core::ExceptionMessage(event.exception);
                }
                break;
            case Part::Property:
                if (auto value = GlobalContext::Get(piece.text)) {
                    text += PropertyText(*value);
                }
                break;
        }
    }
    return text;
}

}  // namespace Tovak::Logging
