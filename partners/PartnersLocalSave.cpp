/*
 * Turns the seen-score record into JSON text and back, reporting a bad text as an empty result
 * instead of an exception.
 */
#include "partners/PartnersLocalSave.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Tovak::Application {

PartnersLocalSave PartnersLocalSave::Fresh(std::string id, std::string eventId) {
    PartnersLocalSave save;
    save.Id = std::move(id);
    save.EventId = std::move(eventId);
    return save;
}

std::string PartnersLocalSave::ToJson() const {
    // ordered_json keeps the order of insertion, where plain json would sort the members by name.
    nlohmann::ordered_json json;
    json["Id"] = Id;
    json["EventId"] = EventId;
    json["LastSeenScores"] = LastSeenScores;
    return json.dump();
}

std::optional<PartnersLocalSave> PartnersLocalSave::FromJson(std::string_view text, std::string& error) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        PartnersLocalSave save;
        save.Id = json.at("Id").get<std::string>();
        save.EventId = json.at("EventId").get<std::string>();
        save.LastSeenScores = json.at("LastSeenScores").get<std::vector<int>>();
        // A stored list of 5 and 7 becomes 5, 7, 0, 0, so positions 0 to 3 can index it.
        save.LastSeenScores.resize(Positions, 0);
        return save;
    } catch (const nlohmann::json::exception& failure) {
        // Bad syntax, a missing member and a member of the wrong type all end here.
        error = failure.what();
        return std::nullopt;
    }
}

}  // namespace Tovak::Application
