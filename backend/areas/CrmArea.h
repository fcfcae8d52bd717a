#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class CRMPopupsResponse;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class StoreArea;

// The player's CRM: GET "dips" answers the pop-ups (at the log-in, named by the player's greeting; the
// lobby's opening at priorities 50 and 20, the store's opening and a round's end), the lobby's banners (one
// that skips its pop-up) and a chain offer of a free, a paid and a free step. POST "dips" records what the
// player did and answers the whole data, without a pop-up the player clicked or closed.
// "/chain-offers/claim-item/" takes the chain's current step: a paid one only with a transaction whose
// receipt the store validated, each transaction once. "deep-link/" answers the canned code with the
// soft-update pop-up. The pictures the pop-ups name are drawn here on their first request.
class CrmArea : public BackendArea {
public:
    // The deep-link code that opens the soft-update pop-up.
    static constexpr const char* DeepLinkCode = "crm-update";
    // The chain offer's pop-up and its paid step's store bundle.
    static constexpr const char* ChainId = "crm-chain";
    static constexpr const char* PaidStepBundle = "com.tovak.storebundle.62";

    CrmArea(BackendState& state, StoreArea& store);
    ~CrmArea() override;
    void Install(BackendRoutes& routes) override;

    // What GET "dips" answers now.
    Api::CRMPopupsResponse Data() const;
    // Each report of POST "dips", as "<popup_id> <action>", in order.
    std::vector<std::string> Reports() const;
    // The chain offer's current position.
    int ChainPosition() const;
    // The steps claimed, as "<item_index> <transaction>", in order.
    std::vector<std::string> Claims() const;

private:
    struct Held;

    // Under the state's lock: the data with its pictures' addresses on the host the request named.
    Api::CRMPopupsResponse Answer(const std::string& host) const;
    // Under the state's lock: the data with the log-in pop-up named by the player's greeting.
    Api::CRMPopupsResponse GreetedData() const;

    BackendState& state_;
    StoreArea& store_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
