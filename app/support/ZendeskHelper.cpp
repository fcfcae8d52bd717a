/*
 * Turns the desk's field table into the id-to-value map the SDK takes. The text is split into
 * lines and each line into cells, the first cell is looked up among the provider's fields and the
 * second is read as the id. A line that fails a step is left out and the rest go on.
 */
#include "app/support/ZendeskHelper.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "framework/logging/Log.h"

namespace Tovak::Application::ZendeskHelper {
namespace {

// The parts are views into `text`, which must outlive them. Empty parts are dropped, and one
// trailing '\r' is cut so that Windows line ends do not stick to the last cell.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator the end is the text's size, and the step past it ends the
        // loop: "a,b" gives ends 1 and 3, then start 4 exceeds size 3.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        std::string_view part = text.substr(start, end - start);
        if (!part.empty() && part.back() == '\r') {
            part.remove_suffix(1);
        }
        if (!part.empty()) {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

std::optional<std::int64_t> ReadId(std::string_view cell) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
    // The number must fill the whole cell: "12" and "-12" pass, while "12a", " 12" and a value
    // beyond 64 bits give none.
    if (error != std::errc() || end != cell.data() + cell.size()) {
        return std::nullopt;
    }
    return id;
}

}  // namespace

std::map<std::int64_t, std::string> ParseCustomFields(
    const std::optional<std::string>& fieldsCsv, const std::map<std::string, std::string>& customFields,
    const std::set<std::string, std::less<>>& ignoredFields) {
    std::map<std::int64_t, std::string> fields;
    if (!fieldsCsv) {
        Framework::Log::Warn(
            "[Zendesk] Can't load custom fields CSV file. Ensure it's added to ZendeskSupportUI in the "
            "prefab.");
        return fields;
    }
    for (std::string_view line : Split(*fieldsCsv, '\n')) {
        const std::vector<std::string_view> cells = Split(line, ',');
        // A line of separators alone, such as ",,", has no cells, and cells[0] below needs one.
        if (cells.empty()) {
            continue;
        }
        const std::string name(cells[0]);
        // Tested before the lookup and the id, so an ignored name causes no warning whatever else
        // its line holds.
        if (ignoredFields.contains(name)) {
            continue;
        }
        const auto value = customFields.find(name);
        if (value == customFields.end()) {
            Framework::Log::Warn("[Zendesk] Field '" + name +
                                 "' not found in customFields dictionary. Please check the field name.");
            continue;
        }
        const std::optional<std::int64_t> id = cells.size() > 1 ? ReadId(cells[1]) : std::nullopt;
        if (!id) {
            Framework::Log::Warn("[Zendesk] Invalid field ID for '" + name + "'.");
            continue;
        }
        // emplace leaves an existing entry alone: after "User,7", a line "OS,7" changes nothing
        // and is only warned about.
        if (!fields.emplace(*id, value->second).second) {
            Framework::Log::Warn("[Zendesk] Field ID " + std::to_string(*id) + " of '" + name +
                                 "' is listed twice; the first stays.");
        }
    }
    return fields;
}

}  // namespace Tovak::Application::ZendeskHelper
