/*
 * Turns the attribution SDK's callbacks into state the rest of the app can query. Initialize
 * connects the handlers and starts the SDK; from then on install data, app-open links and deep
 * links arrive as key-value maps, from which the handlers pick the inviter, the bingo-hall id, the
 * conversion status and the app link. Events tell listeners when to read that state again. Calls
 * also go the other way, for invite links and the player's id. Dispose drops the connections and
 * stops the purchase connector.
 */
#include "app/attribution/AppsFlyerService.h"

#include <nlohmann/json.hpp>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"

namespace Tovak::Application {

namespace {

using Attribution::AttributionData;

// Gives back a copy of the value, so the result does not depend on the callback's map; a missing
// key is nullopt, while a key with an empty value is an empty string.
std::optional<std::string> Find(const AttributionData& data, std::string_view key) {
    const auto found = data.find(key);
    return found != data.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

// Each key and value on the console, under the callback's name.
void LogData(std::string_view kind, const AttributionData& data) {
    for (const auto& [key, value] : data) {
        Framework::Log::Info(Core::Format("AppsFlyer, {0}, key={1}, value={2}", kind, key, value));
    }
}

}  // namespace

AppsFlyerService::AppsFlyerService(std::shared_ptr<Attribution::IAttributionSdk> sdk,
                                   std::shared_ptr<Framework::IKeyValueStorage> preferences)
    : sdk_(std::move(sdk)), preferences_(std::move(preferences)) {}

void AppsFlyerService::Initialize() {
    ADisposableService::Initialize();
    auto& sdk = *sdk_;
    // The connections are kept in sdkEvents_ because several handlers capture this; Dispose clears
    // the list to end them.
    sdkEvents_.push_back(sdk.ConversionDataReceived().Connect(
        [this](const AttributionData& data) { OnConversionData(data); }));
    sdkEvents_.push_back(sdk.ConversionDataFailed().Connect([](const std::string& error) {
        Framework::Log::Error("AppsFlyer, onConversionDataFail: '" + error + "'");
    }));
    sdkEvents_.push_back(sdk.AppOpenAttribution().Connect(
        [this](const AttributionData& data) { OnAppOpenAttribution(data); }));
    sdkEvents_.push_back(sdk.AppOpenAttributionFailed().Connect([](const std::string& error) {
        Framework::Log::Error("AppsFlyer, onAppOpenAttributionFailure: '" + error + "'");
    }));
    sdkEvents_.push_back(sdk.PurchaseValidationSucceeded().Connect(
        [this](const std::string& info) { OnPurchaseValidated(info); }));
    sdkEvents_.push_back(sdk.PurchaseValidationFailed().Connect([](const std::string& error) {
        Framework::Log::Error("AppsFlyer, Purchase validation error: " + error);
    }));
    // The handlers above are connected before Init and Start, so a report raised during either
    // call already has its listener.
    sdk.Init(Framework::Config::AppsFlyerDevKey, Framework::Config::AppsFlyerAppId);
    Framework::Log::Info("AppsFlyer, initializing purchase connector");
    sdk.StartPurchaseConnector(Attribution::PurchaseConnectorSettings{});
    Framework::Log::Info("AppsFlyer, starting sdk");
    sdk.Start();
    sdkEvents_.push_back(sdk.DeepLinkReceived().Connect(
        [this](const Attribution::DeepLinkResult& result) { OnDeepLink(result); }));
    started_ = true;
    // An unset preference reads as 0, so the install event goes out once and the stored 1 holds it
    // back on later runs. Without a preference store nothing could remember that, and the event is
    // not sent.
    if (preferences_ && preferences_->GetInt(InstallEventKey, 0) == 0) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::funnel_login_install);
        preferences_->SetInt(InstallEventKey, 1);
    }
}

void AppsFlyerService::Dispose() {
    sdkEvents_.clear();
    // The exchange resets the flag, so a second Dispose, or one without a completed Initialize,
    // does not stop the connector.
    if (std::exchange(started_, false)) {
        sdk_->StopPurchaseConnector();
    }
    ADisposableService::Dispose();
}

void AppsFlyerService::OnConversionData(const AttributionData& data) {
    LogData("ConversionData", data);
    const auto status = Find(data, "af_status");
    // A missing "af_status" gives Error, exactly "Non-organic" gives NonOrganic, and every other
    // value gives Organic, an empty string included.
    conversionStatus_ = !status                    ? Framework::ConversionStatus::Error
                        : *status == "Non-organic" ? Framework::ConversionStatus::NonOrganic
                                                   : Framework::ConversionStatus::Organic;
    // Install data only fills an empty inviter: if a deep link has already set "A", a "user_id" of
    // "B" here is ignored. The event below is raised in either case.
    if (const auto inviter = Find(data, "user_id"); inviter && inviterId_.empty()) {
        inviterId_ = *inviter;
    }
    TryGetBingoHallLinkData(data);
    onInviterInfoReceived_.RaiseSafe();
}

void AppsFlyerService::OnAppOpenAttribution(const AttributionData& data) {
    LogData("AttributionData", data);
    Framework::Log::Info("AppsFlyer, onAppOpenAttribution: '" + nlohmann::json(data).dump() + "'");
    TryGetBingoHallLinkData(data);
}

void AppsFlyerService::OnDeepLink(const Attribution::DeepLinkResult& result) {
    if (result.status != Attribution::DeepLinkStatus::Found) {
        Framework::Log::Info("AppsFlyer, Deep link not found");
        return;
    }
    if (result.data.empty()) {
        Framework::Log::Error("AppsFlyer, Deep link does not contain deep link data");
        return;
    }
    LogData("DeepLink", result.data);
    // Unlike the install data, a deep link replaces an inviter that is already known, and
    // listeners are told only when the link names one.
    if (const auto inviter = Find(result.data, "user_id")) {
        inviterId_ = *inviter;
        onInviterInfoReceived_.RaiseSafe();
    }
    TryGetBingoHallLinkData(result.data);
    TryKeepAppLink(result.data);
}

void AppsFlyerService::TryGetBingoHallLinkData(const AttributionData& data) {
    const auto value = Find(data, "deep_link_value");
    if (!value) {
        return;
    }
    const std::string campaign = Find(data, "campaign").value_or("");
    const std::string subtitle = Find(data, "deep_link_sub1").value_or("");
    Framework::Log::Info(Core::Format(
        "TryGetBingoHallLinkData(): deepLinkCampaign={0}, deepLinkSubtitle={1}, deepLinkValue={2}", campaign,
        subtitle, *value));
    // Either field may mark the campaign: with campaign "spring", subtitle "bingo-hall" and value
    // "42", the id becomes "42". Other links leave the earlier id in place.
    if (campaign == "bingo-hall" || subtitle == "bingo-hall") {
        bingoHallId_ = *value;
    }
}

void AppsFlyerService::TryKeepAppLink(const AttributionData& data) {
    auto link = Find(data, "deep_link_value");
    // The fallback is used only when "deep_link_value" is absent. A value of "42" is found first,
    // fails the prefix test below, and "af_dp" is not consulted.
    if (!link) {
        link = Find(data, "af_dp");
    }
    if (link && link->starts_with(DeepLinkUrlPrefix)) {
        deeplinkData_ = *link;
        onDeepLinkReceived_.RaiseSafe();
    }
}

void AppsFlyerService::OnPurchaseValidated(const std::string& information) {
    Framework::Log::Info("AppsFlyer, Purchase validation success: " + information);
    // With exceptions turned off, malformed text yields a discarded value instead of throwing;
    // that value is not an object, so the check below ends the handler.
    const nlohmann::json parsed = nlohmann::json::parse(information, nullptr, false);
    if (!parsed.is_object()) {
        return;
    }
    if (parsed.contains("productPurchase")) {
        Framework::Log::Info("AppsFlyer, Android in-app purchase validated");
    }
    if (parsed.contains("subscriptionPurchase")) {
        Framework::Log::Info("AppsFlyer, Android subscription validated");
    }
}

void AppsFlyerService::GenerateUserInviteLink() {
    const AttributionData parameters{{"user_id", Framework::Config::PlayerId()}};
    // The reply comes through a callback that captures this, which is why the token of alive_ is
    // passed along with it.
    sdk_->GenerateInviteLink(
        OneLinkTemplateId, parameters, alive_.Token(), [this](const Attribution::InviteLinkResult& result) {
            if (result.Succeeded()) {
                onInviteLinkGenerated_.RaiseSafe(result.link);
            } else {
                Framework::Log::Error("AppsFlyer, onInviteLinkGeneratedFailure, error=" + result.error);
            }
        });
}

std::optional<std::string> AppsFlyerService::GetDeepLinkData() {
    // Reading consumes the link: the next call returns nullopt until another app link is kept, so
    // one link is not handled twice.
    return std::exchange(deeplinkData_, std::nullopt);
}

void AppsFlyerService::SetUserId(std::string playerId) {
    if (!playerId.empty()) {
        sdk_->SetCustomerUserId(playerId);
    }
}

}  // namespace Tovak::Application
