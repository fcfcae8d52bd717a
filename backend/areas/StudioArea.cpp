/*
 * Turns the HTTP requests of a host's studio into commands that another thread collects and plays.
 * A request passes the token check and the body check, is stamped with its host and waits in
 * pending_. TakeCommands moves the waiting commands to inPlay_, and PublishRound clears those once
 * the caller has played them and reports the new count. The bingo count in each command's answer
 * is worked out from the published count and both lists, so the caller must take, play and publish
 * in that order. The route handlers take no lock of their own, while the public methods do.
 */
#include "backend/areas/StudioArea.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/RoomArea.h"

namespace Tovak::Backend {

namespace {

constexpr const char* Bearer = "Bearer ";

// Gives no command for an unknown action, a missing key or a value of the wrong type; the caller
// turns that into a 400.
std::optional<StudioCommand> CommandOf(const std::string& action, const nlohmann::json& body) {
    StudioCommand command;
    const auto text = [&](const char* key) {
        return body.contains(key) && body[key].is_string() ? std::optional(body[key].get<std::string>())
                                                           : std::nullopt;
    };
    // Only JSON integers pass: 7 is read, while 7.0 and "7" count as absent.
    const auto number = [&](const char* key) {
        return body.contains(key) && body[key].is_number_integer() ? std::optional(body[key].get<int>())
                                                                   : std::nullopt;
    };
    if (action == "round-start" && text("start")) {
        command.kind = StudioCommand::Kind::RoundStart;
        command.text = *text("start");
    } else if (action == "ball" && number("number") && *number("number") >= 1 && *number("number") <= 75) {
        // The range test sits in the branch condition, so ball 75 is taken and ball 76 falls
        // through to the final refusal.
        command.kind = StudioCommand::Kind::Ball;
        command.number = *number("number");
    } else if (action == "others-bingo" && text("name") && number("level")) {
        command.kind = StudioCommand::Kind::OthersBingo;
        command.text = *text("name");
        command.number = *number("level");
    } else if (action == "round-end" && text("next") && body.contains("prizes") &&
               body["prizes"].is_array()) {
        command.kind = StudioCommand::Kind::RoundEnd;
        command.text = *text("next");
        // The array's order is kept as the order of places. An empty array is accepted, but one
        // entry that is not an integer refuses the whole command.
        for (const nlohmann::json& prize : body["prizes"]) {
            if (!prize.is_number_integer()) {
                return std::nullopt;
            }
            command.prizes.push_back(prize.get<int>());
        }
    } else if (action == "chat" && text("text") && !text("text")->empty()) {
        command.kind = StudioCommand::Kind::Chat;
        command.text = *text("text");
    } else {
        return std::nullopt;
    }
    return command;
}

}  // namespace

// The count starts at the full pool, so answers given before the first PublishRound are counted
// from there.
StudioArea::StudioArea(BackendState& state, const HostArea& hosts)
    : state_(state), hosts_(hosts), bingosLeft_(RoomArea::BingosPerRound) {}

std::optional<std::string> StudioArea::HostOf(const BackendRequest& request, const std::string& action) {
    const std::string authorization = request.recorded.Header("authorization").value_or("");
    // A missing header was read as an empty string, so it fails the prefix test like any other
    // scheme. The prefix is matched exactly, with its capital and its space.
    const std::optional<std::string> host =
        authorization.rfind(Bearer, 0) == 0 ? hosts_.HostOfToken(authorization.substr(std::strlen(Bearer)))
                                            : std::nullopt;
    if (!host) {
        // Recorded here so that both routes log a refused token alike; they only have to send the
        // 403.
        refusals_.push_back("403 " + action);
    }
    return host;
}

void StudioArea::Install(BackendRoutes& routes) {
    routes.Answer("/studio/round", [this](const BackendRequest& request) {
        if (!HostOf(request, "round")) {
            return Error(403, 1, "forbidden");
        }
        return Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply::Json(
            200, nlohmann::json{{"start", roundStartIso_}, {"running", roundRunning_}}.dump()));
    });
    routes.Answer("/studio/{}", [this](const BackendRequest& request) {
        const std::string& action = request.segments.at(0);
        const std::optional<std::string> host = HostOf(request, action);
        if (!host) {
            return Error(403, 1, "forbidden");
        }
        // With exceptions turned off, malformed JSON gives a discarded value, which is not an
        // object and so ends in the 400 below instead of a throw.
        const nlohmann::json body = nlohmann::json::parse(request.recorded.body, nullptr, false);
        std::optional<StudioCommand> command = body.is_object() ? CommandOf(action, body) : std::nullopt;
        if (!command) {
            refusals_.push_back("400 " + action);
            return Error(400, 22, "bad request");
        }
        // The host comes from the token and not from the body, so a request cannot speak for
        // another host. The id stands in when the account has no name.
        command->hostId = *host;
        command->hostName = hosts_.HostNameOf(*host).value_or(*host);
        pending_.push_back(std::move(*command));
        // Replays the unplayed commands on the published count, the new one included. With 5
        // published, one others' bingo in play and one pending, the answer is 3; with a round end
        // between them it is the pool less 1.
        int left = bingosLeft_;
        // The commands in play arrived before the pending ones and must be counted first, because
        // a round's end or start discards the subtractions before it.
        for (const std::vector<StudioCommand>* unplayed : {&inPlay_, &pending_}) {
            for (const StudioCommand& waiting : *unplayed) {
                if (waiting.kind == StudioCommand::Kind::RoundEnd ||
                    waiting.kind == StudioCommand::Kind::RoundStart) {
                    left = RoomArea::BingosPerRound;
                } else if (waiting.kind == StudioCommand::Kind::OthersBingo) {
                    left = std::max(0, left - 1);
                }
            }
        }
        return Net::Testing::ScriptStep::Answer(
            Net::Testing::ScriptedReply::Json(200, nlohmann::json{{"bingoLeft", left}}.dump()));
    });
}

std::vector<StudioCommand> StudioArea::TakeCommands() {
    std::lock_guard lock(state_.mutex);
    // Appended and not assigned, so commands from an earlier call that are not yet published stay
    // in the count.
    inPlay_.insert(inPlay_.end(), pending_.begin(), pending_.end());
    return std::exchange(pending_, {});
}

void StudioArea::PublishRound(const std::string& startIso, bool running, int bingosLeft) {
    std::lock_guard lock(state_.mutex);
    roundStartIso_ = startIso;
    roundRunning_ = running;
    bingosLeft_ = bingosLeft;
    // The published count already includes these commands, so keeping them would subtract their
    // bingos twice. Commands in pending_ arrived after the last take and stay.
    inPlay_.clear();
}

std::vector<std::string> StudioArea::Refusals() const {
    std::lock_guard lock(state_.mutex);
    return refusals_;
}

}  // namespace Tovak::Backend
