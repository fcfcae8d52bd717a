/*
 * Serves pop-ups, banners and a chain offer from one stored message that Install fills at start
 * and the handlers then change: a report can remove a pop-up, a claim moves the chain on. Replies
 * are built on copies, where GreetedData puts in the player's greeting and Answer turns the stored
 * "art:" names into addresses on the request's host, which lead back to the art route that draws
 * the picture. The handlers take no lock themselves although they use helpers that need the
 * state's lock held, while the public getters lock it on their own. Install must run before
 * ChainPosition, which reads the chain it adds.
 */
#include "backend/areas/CrmArea.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <mutex>

#include <fmt/format.h>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/StoreArea.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "protocol/api/CRMPopupRequest.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimRequest.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/DeepLinkRequest.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"

namespace Tovak::Backend {

namespace {

// The end date Popup gives by default; the strip offer and the chain replace it with a nearer one.
constexpr const char* Forever = "2099-01-01T00:00:00.000Z";
// The log-in's pop-up, named by the player's greeting when answered.
constexpr const char* WelcomeId = "crm-welcome";

// The UTC time this long from now, in the server's time form.
std::string FromNow(std::chrono::hours ahead) {
    const std::time_t at = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + ahead);
    // gmtime_r writes into this local struct, so concurrent callers do not share a buffer as they
    // would with gmtime.
    std::tm utc{};
    gmtime_r(&at, &utc);
    // tm counts years from 1900 and months from 0, so a tm_year of 130 with a tm_mon of 0 prints
    // as "2030-01". The milliseconds are not measured but written as zeros.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.000Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// The name serves twice: as the file name the art route answers, with ".png" added, and as what
// follows "art:" in a pop-up's stored URL. The colours are red, green and blue bytes.
struct Look {
    const char* name;
    std::uint8_t top[3];
    std::uint8_t bottom[3];
};

// The pictures the pop-ups name: a two-colour sky with a shower of bingo balls.
constexpr Look Looks[] = {
    {"welcome", {0x6A, 0x2C, 0xD8}, {0xF2, 0x4B, 0x9A}}, {"lobby50", {0x0E, 0x7C, 0x86}, {0x2D, 0xC6, 0x7A}},
    {"lobby20", {0xF5, 0x9E, 0x0B}, {0xE1, 0x3C, 0x4A}}, {"store", {0x1E, 0x3A, 0x8A}, {0x39, 0xA0, 0xED}},
    {"update", {0x33, 0x41, 0x55}, {0x7C, 0x3A, 0xED}},  {"strip", {0xBE, 0x18, 0x5D}, {0xFB, 0x92, 0x3C}},
    {"banner", {0x15, 0x80, 0x3D}, {0xA3, 0xE6, 0x35}},  {"chain", {0x4C, 0x1D, 0x95}, {0x06, 0xB6, 0xD4}},
};

// Paints each pixel in two passes, first the sky and then any ball that covers it, and returns the
// encoded PNG as a byte string ready to be a reply's body.
std::string Picture(const Look& look) {
    constexpr int Width = 450;
    constexpr int Height = 560;
    // Four bytes a pixel, 1,008,000 in all; the cast makes the product std::size_t from its first
    // step.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Width) * Height * 4);
    struct Ball {
        float x, y, r;
    };
    // Centre and radius in pixels. The balls neither overlap nor leave the picture, so the order
    // they are painted in makes no difference.
    const Ball balls[] = {{80, 90, 46},   {330, 70, 38},  {210, 180, 60}, {60, 300, 34},
                          {380, 260, 52}, {150, 420, 44}, {330, 470, 36}};
    for (int y = 0; y < Height; ++y) {
        // Dividing by Height - 1 makes t exactly 1 on the last row, so the sky ends on the full
        // bottom colour.
        const float t = static_cast<float>(y) / (Height - 1);
        for (int x = 0; x < Width; ++x) {
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * Width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // The difference is an int and may be negative, so a channel can also fall. For
                // "welcome", red goes from 106 to 242 and is 174 halfway, while blue drops from
                // 216 to 154.
                pixel[c] = static_cast<std::uint8_t>(look.top[c] + (look.bottom[c] - look.top[c]) * t);
            }
            pixel[3] = 255;
            for (const Ball& ball : balls) {
                const float dx = static_cast<float>(x) - ball.x;
                const float dy = static_cast<float>(y) - ball.y;
                const float distance = std::sqrt(dx * dx + dy * dy);
                if (distance < ball.r) {
                    // A white ball with a coloured band and a soft light on its upper left.
                    const bool band = distance > ball.r * 0.55f && distance < ball.r * 0.75f;
                    // The light is 1 at a point up and left of the centre by 0.35 of the radius,
                    // and fades to 0 one radius away from that point; the max stops it from going
                    // negative beyond that.
                    const float light =
                        std::max(0.0f, 1.0f - std::hypot(dx + ball.r * 0.35f, dy + ball.r * 0.35f) / ball.r);
                    for (int c = 0; c < 3; ++c) {
                        const float base = band ? look.bottom[c] : 235.0f;
                        // White peaks at 235 + 20 = 255, but a band can go over: a channel of 251
                        // would reach 271, which does not fit a byte, hence the cap.
                        pixel[c] = static_cast<std::uint8_t>(std::min(255.0f, base + 20.0f * light));
                    }
                }
            }
        }
    }
    const std::vector<std::uint8_t> png = Engine::ImageCodec::EncodePng(Width, Height, rgba);
    return std::string(png.begin(), png.end());
}

// Fills what the pop-ups have in common. Button, icon, banner picture and timer stay unset for the
// caller to add, and the end date is the far one unless the caller sets its own.
Api::CRMPopup Popup(const std::string& id, const std::string& name, int priority, Api::GameLocation location,
                    Api::CRMPopupTrigger trigger, Api::CRMPopupType type, const std::string& art) {
    Api::CRMPopup popup;
    popup.set_popup_id(id);
    popup.set_popup_name(name);
    popup.set_dynamic_popup_id(id + "-1");
    popup.set_priority(priority);
    popup.set_location(location);
    popup.set_trigger(trigger);
    popup.set_type(type);
    popup.set_end_date(Forever);
    popup.set_art_url(art);
    return popup;
}

// What the data means depends on the action: for open_store the callers pass a store section such
// as "Coins", for purchase_store_item a bundle id, and for actions that need nothing an empty
// string.
void SetButton(Api::CRMPopupButton& button, const std::string& text, const std::string& color,
               Api::CRMPopupAction action, const std::string& data) {
    button.set_text(text);
    button.set_color(color);
    button.set_action(action);
    button.set_action_data(data);
}

void AddReward(google::protobuf::RepeatedPtrField<Api::RewardItem>& items, Api::ItemId item, int amount) {
    Api::RewardItem& added = *items.Add();
    added.set_item_id(item);
    added.set_amount(amount);
}

}  // namespace

// The area's whole state. The message in data keeps its "art:" names and is edited in place by the
// handlers; pictures holds the PNGs already drawn, by look name. The list claimedTransactions is
// kept apart from claims because it is searched to refuse a transaction's second use, while claims
// is only a record for reading.
struct CrmArea::Held {
    Api::CRMPopupsResponse data;
    std::map<std::string, std::string> pictures;
    std::vector<std::string> reports;
    std::vector<std::string> claims;
    std::vector<std::string> claimedTransactions;
};

CrmArea::CrmArea(BackendState& state, StoreArea& store)
    : state_(state), store_(store), held_(std::make_unique<Held>()) {}

// Defined here, where Held is complete, because the unique_ptr needs the full type to delete it.
CrmArea::~CrmArea() = default;

// Registers the four routes, then fills the starting data. It appends to the stored lists, so a
// second call would add every pop-up, banner and chain again.
void CrmArea::Install(BackendRoutes& routes) {
    routes.Answer("/dips", [this](const BackendRequest& request) {
        if (request.recorded.method == "POST") {
            Api::CRMPopupRequest asked;
            request.recorded.ParseBody(asked);
            // Each POST is recorded, also one with no_user_action, which leaves the pop-ups as
            // they are.
            held_->reports.push_back(asked.popup_id() + " " + Api::CRMPopupUserAction_Name(asked.action()));
            // A pop-up the player clicked or closed is not offered again.
            if (asked.action() != Api::no_user_action) {
                auto& popups = *held_->data.mutable_popups();
                // The vote on a rate-the-show pop-up earns its thank-you gift, once: the pop-up then leaves.
                for (const Api::CRMPopup& popup : popups) {
                    // Only a button click on a rate-the-show pop-up pays; closing it removes it
                    // without a gift. The grant has to come before the erase below, which destroys
                    // the pop-up holding the reward list, and since the pop-up is then gone a
                    // repeated vote finds nothing to pay.
                    if (popup.popup_id() == asked.popup_id() && popup.type() == Api::crm_popup_type_rate_show &&
                        asked.action() == Api::button_click) {
                        for (const Api::RewardItem& item : popup.rate_host_config().reward()) {
                            state_.player.Grant(item.item_id(), item.amount());
                        }
                    }
                }
                // Only the pop-up list is searched, so a report about a banner or the chain offer
                // removes nothing. An unknown id leaves the list unchanged.
                popups.erase(std::remove_if(popups.begin(), popups.end(),
                                            [&asked](const Api::CRMPopup& popup) {
                                                return popup.popup_id() == asked.popup_id();
                                            }),
                             popups.end());
            }
        }
        // GET and POST end in the same full answer. Without a Host header the picture addresses
        // fall back to the loopback host.
        return Reply(Answer(request.recorded.Header("host").value_or("127.0.0.1")));
    });
    routes.Answer("/chain-offers/claim-item/", [this](const BackendRequest& request) {
        Api::ChainOfferClaimRequest asked;
        request.recorded.ParseBody(asked);
        Api::PopupChainOffer* chain = nullptr;
        for (Api::PopupChainOffer& offer : *held_->data.mutable_chain_offers()) {
            if (offer.popup_info().popup_id() == asked.popup_id()) {
                chain = &offer;
            }
        }
        if (chain == nullptr) {
            return Error(404, 3, "no such chain offer");
        }
        const int steps = chain->chain_offer_items_size();
        // Steps are claimed strictly in order: with the chain at 1, both 0 and 2 are refused. The
        // second test covers a finished chain, whose position equals the number of steps and would
        // otherwise index past the last one.
        if (asked.item_index() != chain->current_item_index() || asked.item_index() >= steps) {
            return Error(400, 11, "not the chain's current step");
        }
        const Api::ChainOfferItem& step = chain->chain_offer_items(asked.item_index());
        if (step.item_type() == Api::paid) {
            const std::string& transaction = asked.transaction_id();
            // A transaction must be named, validated by the store and not yet used for a claim
            // here. Failing any of these returns before anything is changed, so the same step can
            // be tried again.
            if (transaction.empty() || !store_.WasValidatedLocked(transaction) ||
                std::find(held_->claimedTransactions.begin(), held_->claimedTransactions.end(),
                          transaction) != held_->claimedTransactions.end()) {
                return Error(400, 12, "the step is not paid for");
            }
            // A paid step grants nothing here; it only marks the transaction as used. The payout
            // loop below serves the free steps.
            held_->claimedTransactions.push_back(transaction);
        } else {
            for (const Api::RewardItem& item : step.payout()) {
                state_.player.Grant(item.item_id(), item.amount());
            }
        }
        // A free step claimed without a transaction is recorded as its index and a trailing space,
        // such as "0 ".
        held_->claims.push_back(std::to_string(asked.item_index()) + " " + asked.transaction_id());
        const int next = asked.item_index() + 1;
        // With three steps, claiming step 2 makes next 3: a looped chain goes back to 0, any other
        // stays at 3, where the check above refuses every further claim.
        chain->set_current_item_index(next < steps ? next : (chain->is_looped() ? next % steps : next));
        return Reply(Api::ChainOfferClaimResponse());
    });
    routes.Answer("/deep-link/", [](const BackendRequest& request) {
        Api::DeepLinkRequest asked;
        request.recorded.ParseBody(asked);
        if (asked.link_id() != DeepLinkCode) {
            return Error(404, 3, "no such link");
        }
        Api::DeepLinkResponse reply;
        reply.set_action(Api::open_CRM_popup);
        // This must stay equal to the id of the soft-update pop-up added below. That pop-up has no
        // trigger of its own.
        reply.set_data("crm-soft-update");
        return Reply(reply);
    });
    routes.Answer("/crm/art/{}", [this](const BackendRequest& request) {
        // The path segment that the route's {} matched, for example "strip.png".
        const std::string& file = request.segments.at(0);
        for (const Look& look : Looks) {
            if (file == std::string(look.name) + ".png") {
                // The map's operator[] creates an empty entry on the first request, and emptiness
                // is what tells that the picture is still to be drawn. Later requests reuse the
                // stored bytes.
                std::string& picture = held_->pictures[look.name];
                if (picture.empty()) {
                    picture = Picture(look);
                }
                return Net::Testing::ScriptStep::Answer(
                    Net::Testing::ScriptedReply{200, "image/png", picture});
            }
        }
        return Net::Testing::ScriptStep::Answer(404);
    });

    // The player's CRM as it starts.
    Api::CRMPopupsResponse& data = held_->data;
    // Stores a placeholder, since the host is not known until a request arrives; Answer replaces
    // it.
    const auto art = [](const char* name) { return std::string("art:") + name; };
    Api::CRMPopup welcome =
        Popup(WelcomeId, "Welcome", 40, Api::lobby, Api::login, Api::crm_popup_type_crm, art("welcome"));
    SetButton(*welcome.mutable_button(), "GET COINS", "#2DC67A", Api::open_store, "Coins");
    *data.add_popups() = welcome;
    Api::CRMPopup lobby50 = Popup("crm-lobby-50", "Lobby offer", 50, Api::lobby, Api::lobby_opened,
                                  Api::crm_popup_type_crm, art("lobby50"));
    SetButton(*lobby50.mutable_button(), "SHOP NOW", "#F59E0B", Api::open_store, "BingoCredits");
    *data.add_popups() = lobby50;
    Api::CRMPopup lobby20 = Popup("crm-lobby-20", "Two deals", 20, Api::lobby, Api::lobby_opened,
                                  Api::crm_popup_type_dual_offer, art("lobby20"));
    SetButton(*lobby20.mutable_button(), "COINS", "#2DC67A", Api::open_store, "Coins");
    SetButton(*lobby20.mutable_dual_offer_button(), "CREDITS", "#39A0ED", Api::open_store, "BingoCredits");
    // Worked out once, when Install runs, so later requests see the same moment come nearer rather
    // than a fresh 53 hours.
    lobby20.set_timer_until(FromNow(std::chrono::hours(53)));
    *data.add_popups() = lobby20;
    Api::CRMPopup store = Popup("crm-store", "Store tip", 30, Api::lobby, Api::store_opened,
                                Api::crm_popup_type_crm, art("store"));
    SetButton(*store.mutable_button(), "OK", "#39A0ED", Api::close_popup, "");
    *data.add_popups() = store;
    Api::CRMPopup rate = Popup("crm-rate-show", "Rate the show", 10, Api::round, Api::game_round_finished,
                               Api::crm_popup_type_rate_show, "");
    SetButton(*rate.mutable_button(), "VOTE", "#F24B9A", Api::do_nothing, "");
    Api::CRMPopupRateHostConfig& config = *rate.mutable_rate_host_config();
    config.set_show_after_round(1);
    config.set_interval(60);
    config.set_title("How was @host's show, @player?");
    config.set_text("Rate tonight's show and take a thank-you gift.");
    config.set_show_times(3);
    AddReward(*config.mutable_reward(), Api::BingoCredits, 5);
    AddReward(*config.mutable_reward(), Api::Coins, 500);
    *data.add_popups() = rate;
    Api::CRMPopup update = Popup("crm-soft-update", "New version", 5, Api::lobby, Api::no_trigger,
                                 Api::crm_popup_type_soft_update, art("update"));
    SetButton(*update.mutable_button(), "UPDATE", "#7C3AED", Api::open_store, "");
    *data.add_popups() = update;
    Api::CRMPopup strip = Popup("crm-strip-offer", "Lucky pack", 60, Api::lobby, Api::no_trigger,
                                Api::crm_popup_type_offer, art("strip"));
    strip.set_icon_url(art("strip"));
    strip.set_timer_until(FromNow(std::chrono::hours(20)));
    // The offers with a lobby icon end, as a live server's do: the icon counts down to a sale's end.
    strip.set_end_date(FromNow(std::chrono::hours(20)));
    SetButton(*strip.mutable_button(), "BUY", "#FB923C", Api::purchase_store_item, PaidStepBundle);
    *data.add_popups() = strip;

    Api::CRMPopup banner = Popup("crm-banner-store", "Store banner", 1, Api::lobby, Api::no_trigger,
                                 Api::crm_popup_type_banner, art("banner"));
    banner.set_banner_art_url(art("banner"));
    SetButton(*banner.mutable_button(), "OPEN STORE", "#15803D", Api::open_store, "Coins");
    *data.add_banners() = banner;
    Api::CRMPopup skip = Popup("crm-banner-skip", "Straight to the store", 2, Api::lobby, Api::no_trigger,
                               Api::crm_popup_type_banner, art("banner"));
    skip.set_banner_art_url(art("banner"));
    skip.set_skip_banner_popup(true);
    SetButton(*skip.mutable_button(), "", "", Api::open_store, "BingoCredits");
    *data.add_banners() = skip;

    Api::PopupChainOffer& chain = *data.add_chain_offers();
    *chain.mutable_popup_info() = Popup(ChainId, "Treasure trail", 70, Api::lobby, Api::no_trigger,
                                        Api::crm_popup_endless_sale_3, art("chain"));
    chain.mutable_popup_info()->set_icon_url(art("chain"));
    chain.mutable_popup_info()->set_end_date(FromNow(std::chrono::hours(71)));
    chain.set_is_trigger_available(true);
    // The kinds by step index. The free steps pay 1000 and 2500 coins with one booster each; the
    // paid one names its store bundle instead of a payout.
    const Api::ChainOfferItemType kinds[] = {Api::free, Api::paid, Api::free};
    for (int index = 0; index < 3; ++index) {
        Api::ChainOfferItem& step = *chain.add_chain_offer_items();
        step.set_item_index(index);
        step.set_item_type(kinds[index]);
        if (kinds[index] == Api::paid) {
            step.mutable_store_item()->set_bundle_item_id(PaidStepBundle);
        } else {
            AddReward(*step.mutable_payout(), Api::Coins, index == 0 ? 1000 : 2500);
            AddReward(*step.mutable_payout(), Api::AutoDaubBooster24, 1);
        }
    }
}

// Works on GreetedData's copy, so the stored placeholders survive and the next request may name
// another host.
Api::CRMPopupsResponse CrmArea::Answer(const std::string& host) const {
    Api::CRMPopupsResponse answer = GreetedData();
    const auto address = [&host](std::string* url) {
        // "art:strip" becomes the host's path /crm/art/strip.png. Empty URLs lack the prefix and
        // stay empty, so place can be run on every pop-up whichever pictures it has.
        if (url->starts_with("art:")) {
            *url = "https://" + host + "/crm/art/" + url->substr(4) + ".png";
        }
    };
    const auto place = [&address](Api::CRMPopup& popup) {
        address(popup.mutable_art_url());
        address(popup.mutable_icon_url());
        address(popup.mutable_banner_art_url());
    };
    for (Api::CRMPopup& popup : *answer.mutable_popups()) {
        place(popup);
    }
    for (Api::CRMPopup& banner : *answer.mutable_banners()) {
        place(banner);
    }
    for (Api::PopupChainOffer& chain : *answer.mutable_chain_offers()) {
        place(*chain.mutable_popup_info());
    }
    return answer;
}

// Unlike Answer, this leaves the "art:" names in place, as there is no request to take a host
// from.
Api::CRMPopupsResponse CrmArea::Data() const {
    std::lock_guard lock(state_.mutex);
    return GreetedData();
}

// The greeting is read on each call, so the log-in pop-up follows the player's current state; the
// stored name "Welcome" is not what is sent. Once that pop-up has been removed, the loop changes
// nothing.
Api::CRMPopupsResponse CrmArea::GreetedData() const {
    Api::CRMPopupsResponse data = held_->data;
    for (Api::CRMPopup& popup : *data.mutable_popups()) {
        if (popup.popup_id() == WelcomeId) {
            popup.set_popup_name(state_.player.Greeting());
        }
    }
    return data;
}

std::vector<std::string> CrmArea::Reports() const {
    std::lock_guard lock(state_.mutex);
    return held_->reports;
}

// Reads the first chain offer, the one Install adds. After the last step of a chain that does not
// loop, this is the number of steps, 3 here.
int CrmArea::ChainPosition() const {
    std::lock_guard lock(state_.mutex);
    return held_->data.chain_offers(0).current_item_index();
}

std::vector<std::string> CrmArea::Claims() const {
    std::lock_guard lock(state_.mutex);
    return held_->claims;
}

}  // namespace Tovak::Backend
