/*
 * Drives the player's room over HTTP, one request at a time. The constructor logs in, ReadRound
 * reads the room's round with the token, and SendNext then sends the queued commands in order,
 * each answer starting the next. The round methods change the local counts at once and queue a
 * JSON command, so the counts can run ahead of the room. Each answer passes EndedForGood before it
 * is used. That check and a watch on every frame both lead to EndForGood, which drops the queue
 * and calls the onGone_ handler.
 */
#include "apps/vandrel-play/HostStudio.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "apps/vandrel-play/HostHandOver.h"
#include "backend/areas/RoomArea.h"
#include "framework/logging/Log.h"
#include "net/HttpTransport.h"
#include "net/SecurityUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponse.pb.h"

namespace Tovak::Play {

HostStudio::HostStudio(const HostHandOver& handOver, Core::FrameLoop& loop, std::function<bool()> playerRuns)
    : api_(handOver.environment.ApiEndpointUri),
      deviceId_(handOver.hostDevice),
      publicKey_(handOver.environment.DevicePublicKey),
      loop_(loop),
      playerRuns_(std::move(playerRuns)),
      bingosLeft_(Backend::RoomArea::BingosPerRound),
      transport_(std::make_unique<Net::HttpTransport>(Net::HttpTransportOptions{handOver.certificatePem})) {
    if (!playerRuns_) {
        // Captures a copy, since the caller's hand-over may not live as long as the studio.
        playerRuns_ = [handOver] { return HandOverRunLives(handOver); };
    }
    // The end found between requests too: the host is told at once, not at the next command.
    watchingRun_ = Rx::Observable<>::EveryUpdate().Subscribe([this](std::int64_t) {
        if (!gone_ && !playerRuns_()) {
            EndForGood();
        }
    });
    LogIn();
}

HostStudio::~HostStudio() {
    watchingRun_.Dispose();
}

void HostStudio::ScheduleRound(const std::string& startIso) {
    // The local state starts afresh now, not when the room answers, so a caller reading it next
    // sees the new round. The start time read at log-in belongs to the earlier round and is
    // cleared.
    balls_ = 0;
    roomRunning_ = false;
    bingosLeft_ = Backend::RoomArea::BingosPerRound;
    roundStartIso_.clear();
    Queue("round-start", nlohmann::json{{"start", startIso}}.dump());
}

void HostStudio::CallBall(int number) {
    ++balls_;
    Queue("ball", nlohmann::json{{"number", number}}.dump());
}

void HostStudio::CallOthersBingo(const std::string& displayName, int level) {
    // Counted down ahead of the room's answer and held at zero; SendNext later takes over the
    // room's own number.
    bingosLeft_ = std::max(0, bingosLeft_ - 1);
    Queue("others-bingo", nlohmann::json{{"name", displayName}, {"level", level}}.dump());
}

void HostStudio::FinishRound(const std::vector<int>& prizes, const std::string& nextRoundStartIso) {
    balls_ = 0;
    roomRunning_ = false;
    bingosLeft_ = Backend::RoomArea::BingosPerRound;
    Queue("round-end", nlohmann::json{{"next", nextRoundStartIso}, {"prizes", prizes}}.dump());
}

void HostStudio::Say(const std::string& text) {
    Queue("chat", nlohmann::json{{"text", text}}.dump());
}

void HostStudio::Queue(std::string action, std::string body) {
    if (gone_) {
        return;
    }
    queue_.push_back({std::move(action), std::move(body)});
    SendNext();
}

void HostStudio::LogIn() {
    const std::string secret = Net::SecurityUtils::GenerateSecret();
    Api::AuthorizationRequest request;
    request.set_application_type(Api::host_app);
    request.set_device_id(deviceId_);
    // The same secret goes into the guest token and, encrypted with the back end's key, into the
    // device token, so both must be made from one GenerateSecret call.
    request.set_guest_token(Net::SecurityUtils::GenerateJwt(deviceId_, secret, loop_.Clock().UtcNow()));
    request.set_device_token(Net::SecurityUtils::EncryptSecret(secret, publicKey_));
    busy_ = true;
    transport_->Start(
        {api_ + "authorization/",
         "POST",
         {"Content-Type: application/protobuf"},
         request.SerializeAsString(),
         Net::HttpResend::Allowed},
        [this](Net::HttpTransferOutcome outcome) {
            busy_ = false;
            if (EndedForGood(outcome)) {
                return;
            }
            Api::AuthorizationResponse reply;
            if (outcome.statusCode != 200 || !Api::Parse(outcome.body, reply) || reply.token().empty()) {
                // ReadRound is not reached after a refused log-in, so ready_ is not set there and
                // the onReady_ handler is not called.
                refusals_.push_back("log-in " + std::to_string(outcome.statusCode));
                Framework::Log::Warn("The host's studio could not log in on the player's back end");
                queue_.clear();
                return;
            }
            token_ = reply.token();
            ReadRound();
        });
}

void HostStudio::ReadRound() {
    busy_ = true;
    transport_->Start({api_ + "studio/round", "GET", {"Authorization: Bearer " + token_}, std::nullopt},
                      [this](Net::HttpTransferOutcome outcome) {
                          busy_ = false;
                          if (EndedForGood(outcome)) {
                              return;
                          }
                          const nlohmann::json round = nlohmann::json::parse(outcome.body, nullptr, false);
                          if (outcome.statusCode == 200 && round.is_object() && round.contains("start") &&
                              round["start"].is_string() && round.contains("running") &&
                              round["running"].is_boolean()) {
                              roundStartIso_ = round["start"].get<std::string>();
                              roomRunning_ = round["running"].get<bool>();
                          } else {
                              refusals_.push_back(std::to_string(outcome.statusCode) + " round");
                              Framework::Log::Warn("The host's studio could not read the player's round");
                          }
                          // Set even when the round could not be read, so commands still go out.
                          // It comes before the handler, with busy_ already cleared, so that a
                          // command queued by the handler is sent straight away; the SendNext
                          // below serves those queued earlier.
                          ready_ = true;
                          if (const std::function<void()> ready = std::exchange(onReady_, nullptr)) {
                              ready();
                          }
                          SendNext();
                      });
}

void HostStudio::SendNext() {
    if (busy_ || !ready_ || queue_.empty()) {
        return;
    }
    // Taken off the queue before it is sent: a refused command is recorded and not tried again,
    // and the next one follows.
    Command command = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    const std::string action = command.action;
    // Not resent, because a command whose answer was lost may already have been played, and a
    // repeat could call the same ball twice.
    transport_->Start(
        {api_ + "studio/" + action,
         "POST",
         {"Authorization: Bearer " + token_, "Content-Type: application/json"},
         std::move(command.body),
         Net::HttpResend::Never},
        [this, action](Net::HttpTransferOutcome outcome) {
            busy_ = false;
            if (EndedForGood(outcome)) {
                return;
            }
            if (outcome.statusCode == 200) {
                ++sent_;
                // The room's count once this command is played; a command still queued is not in it yet.
                const nlohmann::json answer = nlohmann::json::parse(outcome.body, nullptr, false);
                // With 10 left, two quick bingos make the local count 8. The first answer says 9
                // while the second command still waits, so it is passed over; the second says 8
                // and is taken.
                if (queue_.empty() && answer.is_object() && answer.contains("bingoLeft") &&
                    answer["bingoLeft"].is_number_integer()) {
                    bingosLeft_ = answer["bingoLeft"].get<int>();
                }
            } else {
                refusals_.push_back(std::to_string(outcome.statusCode) + " " + action);
                Framework::Log::Warn("The player's back end refused the host's studio: " + refusals_.back());
            }
            SendNext();
        });
}

bool HostStudio::EndedForGood(const Net::HttpTransferOutcome& outcome) {
    // The frame watch may have ended the studio while this request was under way; its answer is
    // then dropped.
    if (gone_) {
        return true;
    }
    // A failed transfer alone is not the end: while the player's run lives, the caller handles the
    // outcome by its status. An HTTP error with a working transfer does not end the studio either.
    if (!outcome.transportFailed || playerRuns_()) {
        return false;
    }
    EndForGood();
    return true;
}

void HostStudio::EndForGood() {
    // Set before anything else, so that Queue drops new commands and the watch does not end the
    // studio twice.
    gone_ = true;
    // Taken out first: the watch may end from its own frame's call.
    Rx::Disposable watching = std::exchange(watchingRun_, Rx::Disposable());
    watching.Dispose();
    queue_.clear();
    Framework::Log::Error(
        std::string("The host's studio stops: the player's back end on ") + api_ +
        " has ended with the player's run. Start the player's game again (scripts/play) and "
        "join it anew (scripts/play --host --join FILE)");
    // Called last and only once, as the exchange empties onGone_ first. A handler that calls Say
    // here has no effect, since gone_ is already set.
    if (const std::function<void(const std::string&)> gone = std::exchange(onGone_, nullptr)) {
        gone(GoneText);
    }
}

}  // namespace Tovak::Play
