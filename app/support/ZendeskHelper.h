#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Tovak::Application::ZendeskHelper {

// The hidden fields by field id from the desk's field table ("name,id" lines) and the provider's fields by
// name. Ignored names are skipped silently; a name the provider lacks, an id that is no 64-bit integer and a
// second line for an id already taken (the first stays) are warned and skipped. No table gives none, warned.
std::map<std::int64_t, std::string> ParseCustomFields(
    const std::optional<std::string>& fieldsCsv, const std::map<std::string, std::string>& customFields,
    const std::set<std::string, std::less<>>& ignoredFields);

}  // namespace Tovak::Application::ZendeskHelper
