#include "backend/areas/WebShopArea.h"

#include <mutex>
#include <optional>
#include <utility>

#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/StoreArea.h"
#include "platform/url/UrlText.h"
#include "protocol/common/StoreItem.pb.h"

namespace Tovak::Backend {
namespace {

using Net::Testing::ScriptedReply;
using Net::Testing::ScriptStep;

// The text with the characters that mean something in HTML written as references.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// A plain page; with a way back, a link that leads the browser into the app, as the vendor's pages do.
ScriptStep Page(const std::string& text, const std::string& wayBack = {}) {
    std::string body = "<!DOCTYPE html><html><head><title>Web store</title></head><body><p>" + text + "</p>";
    if (wayBack.starts_with("vandrel://")) {
        body += "<p><a href=\"" + Escaped(wayBack) + "\">Back to the game</a></p>";
    }
    return ScriptStep::Answer(ScriptedReply{200, "text/html; charset=utf-8", body + "</body></html>"});
}

std::optional<std::string> QueryValue(const std::string& target, const char* key) {
    return Url::UrlText::QueryValue("https://127.0.0.1" + target, key);
}

}  // namespace

WebShopArea::WebShopArea(BackendState& state, StoreArea& store, RewardArea& rewards)
    : state_(state), store_(store), rewards_(rewards) {}

void WebShopArea::Install(BackendRoutes& routes) {
    routes.Answer("/api/v1/user-id/token", [this](const BackendRequest& request) {
        requests_.push_back(request.recorded.body);
        TokenAnswer answer = TokenAnswer::Token;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        switch (answer) {
            case TokenAnswer::Unauthorized:
                return ScriptStep::Answer(ScriptedReply::Json(401, R"({"error":"unauthorized"})"));
            case TokenAnswer::EmptyToken:
                return ScriptStep::Answer(ScriptedReply::Json(200, R"({"token":""})"));
            case TokenAnswer::Malformed:
                return ScriptStep::Answer(ScriptedReply::Json(200, R"({"token":"cut-token-1","expires":)"));
            case TokenAnswer::Token:
                break;
        }
        tokens_.push_back("shop-token-" + std::to_string(tokens_.size() + 1));
        return ScriptStep::Answer(
            ScriptedReply::Json(200, R"({"token":")" + tokens_.back() + R"(","expires":3600})"));
    });
    routes.Answer("/", [this](const BackendRequest& request) {
        const std::string& target = request.recorded.target;
        if (const std::optional<std::string> token = QueryValue(target, "token")) {
            visits_.push_back(*token);
            return Page("The web store is open.");
        }
        const std::optional<std::string> player = QueryValue(target, "user-id");
        const std::optional<std::string> sku = QueryValue(target, "purchase-sku");
        if (!player.has_value() || !sku.has_value()) {
            return Page("The web store.");
        }
        DirectPurchase purchase{*player, *sku, QueryValue(target, "redirect-url").value_or(""), {}};
        if (const Api::StoreItem* item = store_.FindLocked(*sku)) {
            RewardArea::Payout payout;
            for (const Api::RewardItem& reward : item->bundle().rewards()) {
                payout.emplace_back(reward.item_id(), reward.amount());
            }
            purchase.rewardId = rewards_.AddWebstoreRewardLocked(
                payout, *sku, static_cast<float>(item->price().amount()) / 100.0f);
        }
        purchases_.push_back(purchase);
        return Page(
            purchase.rewardId.empty() ? "Nothing of that name is sold here." : "Thank you for your purchase.",
            purchase.redirectUrl);
    });
}

void WebShopArea::ScriptTokenAnswers(std::vector<TokenAnswer> answers) {
    const std::lock_guard lock(state_.mutex);
    answers_.assign(answers.begin(), answers.end());
}

std::vector<std::string> WebShopArea::TokenRequests() const {
    const std::lock_guard lock(state_.mutex);
    return requests_;
}

std::vector<std::string> WebShopArea::Tokens() const {
    const std::lock_guard lock(state_.mutex);
    return tokens_;
}

std::vector<std::string> WebShopArea::ShopVisits() const {
    const std::lock_guard lock(state_.mutex);
    return visits_;
}

std::vector<WebShopArea::DirectPurchase> WebShopArea::DirectPurchases() const {
    const std::lock_guard lock(state_.mutex);
    return purchases_;
}

}  // namespace Tovak::Backend
