/*
 * Opens the vendor's web shop in a browser, either with a freshly requested token or directly for
 * one product, and handles links that lead back into the app. LoadConfig has to be called
 * separately; until its asset arrives, links and requests to open the shop are parked and then
 * replayed by OnConfigLoaded. The token path runs from GenerateTokenAndOpenShop through
 * GenerateToken and RequestToken to LoginToWebStore, with the token passed on in _currentToken. A
 * link's operation payload waits in a field until the next token request uses it up.
 */
#include "economy/offers/XsollaService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "economy/offers/XsollaConfig.h"
#include "economy/offers/XsollaTokenRecords.h"
#include "framework/Config.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/device/Application.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Exceptions.h"
#include "platform/url/UrlText.h"
#include "platform/webshop/IWebShopSdk.h"

namespace Tovak::Application {

namespace {

using Framework::Log;

// Culture-invariant and without regard to case: links are ASCII where it matters.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

XsollaService::XsollaService(std::shared_ptr<WebShop::IWebShopSdk> sdk,
                             std::shared_ptr<Engine::Application> application)
    : sdk_(std::move(sdk)), application_(std::move(application)) {}

XsollaService::~XsollaService() = default;

void XsollaService::Initialize() {
    AService::Initialize();
    if (application_ == nullptr) {
        return;
    }
    deepLinks_ = application_->DeepLinkActivated().Connect(
        [this](const std::string& url) { OnDeepLinkActivated(url); });
    // A link that started the app is already there before the handler is connected, so it is
    // picked up here and waits for the config.
    if (!application_->AbsoluteUrl().empty()) {
        _pendingDeepLinkUrl = application_->AbsoluteUrl();
    }
}

void XsollaService::Dispose() {
    deepLinks_.Disconnect();
    AService::Dispose();
}

Rx::CompositeDisposable& XsollaService::Kept() {
    // The list is made on demand, so a subscription also has an owner while the base class holds
    // none.
    if (DisposeWithService == nullptr) {
        DisposeWithService = std::make_shared<Rx::CompositeDisposable>();
    }
    return *DisposeWithService;
}

void XsollaService::LoadConfig() {
    Framework::AssetLoadingHelper::LoadAsset<XsollaConfig>(std::string(XsollaConfig::Address))
        .Subscribe(
            [this, alive = alive_.Token()](const std::shared_ptr<XsollaConfig>& config) {
                // The load can finish after the service is gone, so the token is checked before
                // any member is touched.
                if (alive) {
                    OnConfigLoaded(config);
                }
            },
            [](std::exception_ptr error) { Log::Error(error); })
        .AddTo(Kept());
}

void XsollaService::OnConfigLoaded(std::shared_ptr<XsollaConfig> config) {
    if (config == nullptr) {
        // The service stays uninitialized, so parked requests are kept and a later successful load
        // still serves them.
        Log::Error("[XsollaService] Failed to load XsollaConfig asset.");
        return;
    }
    _xsollaConfig = std::move(config);
    // The flag has to be set before the replay below, since both handlers check it and would
    // otherwise park the request again.
    _isInitialized = true;
    if (!_pendingDeepLinkUrl.empty()) {
        const std::string url = std::exchange(_pendingDeepLinkUrl, {});
        OnDeepLinkActivated(url);
    }
    if (std::exchange(_pendingOpenWebShop, false)) {
        OpenWebShop();
    }
}

void XsollaService::OnDeepLinkActivated(const std::string& url) {
    if (!_isInitialized) {
        // One link is kept; a later one that arrives before the config replaces it.
        _pendingDeepLinkUrl = url;
        return;
    }
    Log::Info("[XsollaService] Activated: " + url);
    // The return from the shop is matched first. It needs no config value and ends here without a
    // token request.
    if (StartsWithIgnoringCase(url, WebstoreReturnUrl)) {
        onWebstorePurchase_.RaiseSafe();
        return;
    }
    // An empty prefix would take every link of the app for the vendor's.
    if (_xsollaConfig == nullptr || _xsollaConfig->LinkSchema.empty() ||
        !StartsWithIgnoringCase(url, _xsollaConfig->LinkSchema)) {
        return;
    }
    const std::optional<std::string> payload = Url::UrlText::QueryValue(url, "operationPayload");
    if (!payload.has_value() || payload->empty()) {
        Log::Error("[XsollaService] No operationPayload found in the deep link URL with xsolla scheme");
    } else if (!XsollaOperationPayload::IsWellFormed(*payload)) {
        // A link anyone can send: only a payload of the vendor's own form is passed on.
        Log::Error(
            "[XsollaService] The operationPayload of the deep link is not a well-formed payload; a new one "
            "is made");
    } else {
        _pendingOperationPayload = *payload;
    }
    // All three outcomes lead here. Without a stored payload, GenerateToken makes a new one, so a
    // link with a missing or malformed payload still opens the shop.
    GenerateTokenAndOpenShop();
}

void XsollaService::OpenWebShop() {
    if (!_isInitialized) {
        // Several calls before the config arrives collapse into this one flag and open the shop
        // once.
        _pendingOpenWebShop = true;
        return;
    }
    GenerateTokenAndOpenShop();
}

void XsollaService::GenerateTokenAndOpenShop() {
    const Core::LivenessToken alive = alive_.Token();
    GenerateToken(Framework::Config::PlayerId(), Framework::Config::CountryCode)
        .Subscribe([](Rx::Unit) { Log::Info("[XsollaService] Token generated successfully"); },
                   [this, alive](std::exception_ptr error) {
                       if (!alive) {
                           return;
                       }
                       Log::Error("[XsollaService] Error generating token: " + Rx::ErrorMessage(error));
                       if (GenericPopUpViewModel != nullptr) {
                           GenericPopUpViewModel
                               ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong, {})
                               .Subscribe()
                               .AddTo(Kept());
                       }
                   },
                   [this, alive] {
                       if (alive) {
                           // The shop opens on completion, by which time GenerateToken has stored
                           // the new token. A failed request ends in the error handler instead, so
                           // the shop is not opened with a token left from an earlier request.
                           LoginToWebStore();
                       }
                   })
        .AddTo(Kept());
}

Rx::Observable<Rx::Unit> XsollaService::GenerateToken(const std::string& userId,
                                                      const std::string& countryCode) {
    // The request is built when the method is called, not on subscription, so the parked payload
    // is used up even if nobody subscribes. Without a config, the login and project values keep
    // their defaults.
    XsollaTokenRequest request;
    if (_xsollaConfig != nullptr) {
        request.LoginId = _xsollaConfig->LoginId;
        request.Settings = {_xsollaConfig->ProjectId, _xsollaConfig->MerchantId};
    }
    request.User = {userId, countryCode};
    request.OperationPayload =
        _pendingOperationPayload.empty() ? XsollaOperationPayload::Generate() : _pendingOperationPayload;
    // A link's payload serves one request.
    _pendingOperationPayload.clear();
    const Core::LivenessToken alive = alive_.Token();
    return RequestToken(request).Select([this, alive](const std::string& token) {
        if (alive) {
            _currentToken = token;
        }
        return Rx::UnitValue;
    });
}

Rx::Observable<std::string> XsollaService::RequestToken(const XsollaTokenRequest& request) {
    Log::Info("[XsollaService]: Requesting token with payload: " + request.OperationPayload.value_or(""));
    std::shared_ptr<WebShop::IWebShopSdk> sdk = sdk_;
    const std::string body = request.ToJson();
    return Rx::Observable<>::Create<std::string>([sdk, body](Rx::Observer<std::string> observer) {
               // This flag is shared by the reply and the disposal below, so that disposing
               // cancels a request still under way but not one already answered.
               auto answered = std::make_shared<bool>(false);
               const WebShop::IWebShopSdk::RequestId id =
                   sdk->RequestToken(body, [observer, answered](WebShop::WebShopReply reply) {
                       *answered = true;
                       if (reply.result != WebShop::WebRequestResult::Success) {
                           observer.OnError(std::make_exception_ptr(std::runtime_error(
                               fmt::format("Request failed: {0}\nStatus Code: {1}\nResponse: {2}",
                                           reply.error, reply.statusCode, reply.body))));
                           return;
                       }
                       std::string token;
                       try {
                           // A body that cannot be read becomes an error of the stream instead of
                           // an exception thrown into the SDK's callback.
                           token = XsollaTokenResponse::ReadToken(reply.body);
                       } catch (const std::exception&) {
                           observer.OnError(std::current_exception());
                           return;
                       }
                       observer.OnNext(token);
                       observer.OnCompleted();
                   });
               return Rx::Disposable::Create([sdk, id, answered] {
                   if (!*answered) {
                       sdk->Cancel(id);
                   }
               });
           })
        .Timeout(Core::TimeSpan::FromSeconds(TokenRequestSeconds), Core::TimeKind::Unscaled);
}

void XsollaService::LoginToWebStore() {
    if (_currentToken.empty()) {
        Log::Error("Cannot open web shop: Token is not generated");
        return;
    }
    OpenPage("token=" + _currentToken);
}

void XsollaService::OpenPage(const std::string& query) {
    // Without a browser to hand the page to, or one that opened nothing, the player is told rather than
    // left with nothing.
    const bool handedOver = sdk_->OpenPage(query, [this, alive = alive_.Token()](bool opened) {
        if (!opened && alive.IsAlive()) {
            TellPageNotOpened();
        }
    });
    if (!handedOver) {
        TellPageNotOpened();
    }
}

void XsollaService::TellPageNotOpened() {
    Log::Error("[XsollaService] The web shop's page could not be opened");
    if (GenericPopUpViewModel != nullptr) {
        GenericPopUpViewModel->ShowInfoPopUp(PageNotOpenedTitle, PageNotOpenedText, std::nullopt, nullptr)
            .Subscribe()
            .AddTo(Kept());
    }
}

void XsollaService::OpenWebDirectPurchase(const std::string& sku) {
    // The player id and the SKU (server data) are escaped, so neither can add or replace a query key.
    OpenPage("user-id=" + Url::UrlText::EscapeDataString(Framework::Config::PlayerId()) +
             "&purchase-sku=" + Url::UrlText::EscapeDataString(sku) +
             "&redirect-url=" + Url::UrlText::EscapeDataString(WebstoreReturnUrl));
}

}  // namespace Tovak::Application
