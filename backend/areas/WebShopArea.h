#pragma once

#include <deque>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;
class RewardArea;
class StoreArea;

// The web-shop vendor's stand-in, on the back end's own server: its user-id token service (POST
// "/api/v1/user-id/token", each body recorded, answered with a new token, an empty one, 401, or a cut
// answer that holds a token but is no JSON, as scripted)
// and the web-store site's "/", a plain page. A direct-purchase page ("/?user-id=..&purchase-sku=..") is a
// purchase made in the browser: it is recorded and queues a `webstore` reward of the SKU's bundle in
// "rewards/", as the server does when the vendor reports a payment.
class WebShopArea : public BackendArea {
public:
    enum class TokenAnswer { Token, EmptyToken, Unauthorized, Malformed };

    struct DirectPurchase {
        std::string playerId;
        std::string sku;
        std::string redirectUrl;
        // The reward queued for it; empty when the SKU is not in the catalogue.
        std::string rewardId;
    };

    WebShopArea(BackendState& state, StoreArea& store, RewardArea& rewards);
    void Install(BackendRoutes& routes) override;

    // The answers of the next token requests, one each; then new tokens again.
    void ScriptTokenAnswers(std::vector<TokenAnswer> answers);
    // The token requests' bodies, in order.
    std::vector<std::string> TokenRequests() const;
    // The tokens handed out, in order.
    std::vector<std::string> Tokens() const;
    // The shop pages asked for with a token, by their token.
    std::vector<std::string> ShopVisits() const;
    std::vector<DirectPurchase> DirectPurchases() const;

private:
    BackendState& state_;
    StoreArea& store_;
    RewardArea& rewards_;
    std::deque<TokenAnswer> answers_;
    std::vector<std::string> requests_;
    std::vector<std::string> tokens_;
    std::vector<std::string> visits_;
    std::vector<DirectPurchase> purchases_;
};

}  // namespace Tovak::Backend
