/*
 * Wraps one album reply: the constructor copies out the id, name and end time, and keeps raw
 * pointers to the sets and reward items inside the reply. Those pointers stay valid because
 * response_ shares ownership of the message, also in copies of the album. Lookups walk the same
 * message and hand back pointers into it.
 */
#include "collections/contracts/MomentsAlbum.h"

#include <utility>

#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsSet.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application {

// The response must not be null, since its fields are read at once.
MomentsAlbum::MomentsAlbum(std::shared_ptr<Api::MomentsAlbumResponse> response)
    : response_(std::move(response)) {
    Id = response_->album_id();
    Name = response_->display_name();
    // Taken mutable so that a card can be changed in place through Sets.
    for (Api::MomentsSet& set : *response_->mutable_sets()) {
        Sets.push_back(&set);
    }
    for (const Api::RewardItem& item : response_->reward_for_the_completion()) {
        Reward.push_back(&item);
    }
    EndTime = ReadEndTime(response_->end_time());
}

std::shared_ptr<MomentsAlbum> MomentsAlbum::From(const Api::MomentsAlbumResponse& response) {
    // The album holds its own copy, so later changes to the caller's reply do not reach it.
    return std::make_shared<MomentsAlbum>(std::make_shared<Api::MomentsAlbumResponse>(response));
}

Api::MomentsSet* MomentsAlbum::GetSetById(const std::string& setId) const {
    for (Api::MomentsSet* set : Sets) {
        if (set->set_id() == setId) {
            return set;
        }
    }
    return nullptr;
}

Api::MomentsCard* MomentsAlbum::GetCardById(Api::MomentsSet& set, const std::string& cardId) {
    for (Api::MomentsCard& card : *set.mutable_cards()) {
        if (card.card_id() == cardId) {
            return &card;
        }
    }
    return nullptr;
}

std::optional<Core::DateTime> MomentsAlbum::ReadEndTime(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<Core::DateTime> parsed = Core::DateTime::TryParseLenient(text);
    if (!parsed) {
        return std::nullopt;
    }
    return parsed->ToUniversalTime();
}

}  // namespace Tovak::Application
