/*
 * Converts a cached drop to a JSON object and back through the to_json and from_json pair that
 * nlohmann::json finds by argument lookup. The two message lists pass through protobuf JSON text,
 * entry by entry. Both directions must use the same keys, or a stored value reads back as its
 * default.
 */
#include "liveops/goldenball/GoldenBallDropCachedData.h"

#include "protocol/MessageText.h"

namespace Tovak::Application {
namespace {

template <class TMessage>
nlohmann::json ToArray(const std::vector<TMessage>& messages) {
    // Starts as an explicit array so that an empty list is written as []; a default-constructed
    // json would be null, which FromArray rejects.
    nlohmann::json array = nlohmann::json::array();
    for (const TMessage& message : messages) {
        array.push_back(nlohmann::json::parse(Api::ToJson(message)));
    }
    return array;
}

template <class TMessage>
std::vector<TMessage> FromArray(const nlohmann::json& json, const char* member) {
    std::vector<TMessage> messages;
    const auto found = json.find(member);
    // An absent list reads as empty, but one present with another type, null included, throws.
    if (found == json.end()) {
        return messages;
    }
    if (!found->is_array()) {
        throw nlohmann::json::type_error::create(302, std::string(member) + " is not an array",
                                                 found.operator->());
    }
    for (const nlohmann::json& entry : *found) {
        TMessage message;
        const Api::ParseResult parsed = Api::FromJson(entry.dump(), message);
        if (!parsed) {
            throw nlohmann::json::type_error::create(302, parsed.Error(), &entry);
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

}  // namespace

void to_json(nlohmann::json& json, const GoldenBallDropCachedData& data) {
    json = nlohmann::json{{"EventId", data.EventId},
                          {"EventTransactionId", data.EventTransactionId},
                          {"Multiplier", data.Multiplier},
                          {"Points", data.Points},
                          {"SendTries", data.SendTries},
                          {"Bumpers", ToArray(data.Bumpers)},
                          {"WinFieldCounters", ToArray(data.WinFieldCounters)}};
}

// A missing plain member takes its default, while one of the wrong type throws. Members are
// assigned in turn, so after a throw data may be partly filled and must not be used.
void from_json(const nlohmann::json& json, GoldenBallDropCachedData& data) {
    data.EventId = json.value("EventId", std::string());
    data.EventTransactionId = json.value("EventTransactionId", std::string());
    data.Multiplier = json.value("Multiplier", 0);
    data.Points = json.value("Points", 0);
    data.SendTries = json.value("SendTries", 0);
    data.Bumpers = FromArray<Api::GoldenBallBumper>(json, "Bumpers");
    data.WinFieldCounters = FromArray<Api::GoldenBallWinFieldCounter>(json, "WinFieldCounters");
}

}  // namespace Tovak::Application
