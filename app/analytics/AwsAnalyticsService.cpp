/*
 * Turns payloads into JSON and posts them through the API service, keeping those that come before
 * log-in. TryLogEvent is static and works through the last constructed instance; the kept events
 * and the on/off switch are static too, so they outlast an instance. Each running request is held
 * in posts_ under its own id until it ends or is disposed.
 */
#include "app/analytics/AwsAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"

namespace Tovak::Application {

namespace {

nlohmann::ordered_json JsonOf(const std::optional<Framework::AnalyticsValue>& value) {
    if (!value) {
        return nullptr;
    }
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(held)>;
            // JSON has no date type, so dates go as ISO text.
            if constexpr (std::is_same_v<T, Core::DateTime>) {
                return held.ToIsoString();
            } else {
                return held;
            }
        },
        value->Get());
}

}  // namespace

AwsAnalyticsService::AwsAnalyticsService(std::shared_ptr<Net::IApplicationApiService> api)
    : api_(std::move(api)) {
    instance_ = this;
}

AwsAnalyticsService::~AwsAnalyticsService() {
    // Killed first, so a callback that runs during the loop leaves posts_ alone.
    alive_.Kill();
    for (auto& [id, post] : posts_) {
        post.Dispose();
    }
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void AwsAnalyticsService::Initialize() {
    ADisposableService::Initialize();
    Framework::Log::Info("Initializing AWS Analytics");
}

void AwsAnalyticsService::Dispose() {
    // The map is moved out first: a post that ends during the loop erases from posts_, not from
    // the map being walked.
    std::map<int, Rx::Disposable> posts = std::move(posts_);
    posts_.clear();
    for (auto& [id, post] : posts) {
        post.Dispose();
    }
    ADisposableService::Dispose();
}

void AwsAnalyticsService::ResetForTests() {
    cachedEvents_.clear();
    instance_ = nullptr;
    sendAnalyticsToBackend_ = false;
}

void AwsAnalyticsService::TryLogEvent(const std::string& eventName, const Payload& body) {
    if (!instance_) {
        Framework::Log::Warn("Can't send event " + eventName + ". AWS Analytics Service is not initialized");
        return;
    }
    // Log-in is checked before the switch, because the log-in reply sets the switch; the other way
    // round, early events would be dropped instead of kept.
    if (!instance_->api_->LoggedInWith()) {
        cachedEvents_.emplace_back(eventName, body);
        return;
    }
    if (!sendAnalyticsToBackend_) {
        return;
    }
    // Events A and B kept before log-in and C after it go out as A, B, C. The list is emptied
    // before sending, so an event logged meanwhile cannot post them again.
    std::vector<std::pair<std::string, Payload>> cached = std::move(cachedEvents_);
    cachedEvents_.clear();
    for (const auto& [name, cachedBody] : cached) {
        instance_->Send(name, cachedBody);
    }
    instance_->Send(eventName, body);
}

std::string AwsAnalyticsService::ToJson(const std::string& eventName, const Payload& body) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const PayloadEntry& entry : body) {
        // ordered_json keeps insertion order, where plain nlohmann::json would sort the keys.
        json[entry.key] = JsonOf(entry.value);
    }
    json["EventName"] = eventName;
    return json.dump();
}

void AwsAnalyticsService::Send(const std::string& eventName, const Payload& body) {
    const std::string json = ToJson(eventName, body);
    Framework::Log::Info("Logging event to AWS: " + json);
    const int id = ++nextPostId_;
    const Core::LivenessToken alive = alive_.Token();
    // A request can end inside Subscribe, before it is in posts_. The shared flag records that, so
    // a finished request is not stored with nothing left to erase it.
    auto ended = std::make_shared<bool>(false);
    const auto end = [this, alive, id, ended] {
        *ended = true;
        if (alive) {
            posts_.erase(id);
        }
    };
    Rx::Disposable post = api_->SendAnalyticsEvent(json).Subscribe([](const std::string&) {},
                                                                   [end](std::exception_ptr) { end(); }, end);
    if (!*ended) {
        posts_.emplace(id, std::move(post));
    }
}

}  // namespace Tovak::Application
