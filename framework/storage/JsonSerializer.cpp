/*
 * Parses and prints ordered JSON with nlohmann-json, so members keep their order; unindented
 * output is a single line.
 */
#include "framework/storage/JsonSerializer.h"

namespace Tovak::Framework {

nlohmann::ordered_json JsonSerializer::Parse(std::string_view text) const {
    return nlohmann::ordered_json::parse(text);
}

std::string JsonSerializer::Write(const nlohmann::ordered_json& json, bool indented) const {
    return indented ? json.dump(2) : json.dump();
}

}  // namespace Tovak::Framework
