#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace Tovak::Api {
class MomentsAlbumResponse;
class MomentsCard;
class MomentsSet;
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The active moments album as the views receive it. Its sets are the reply's own messages, which the album
// keeps alive: a card the moments service changes in place is seen by every holder of the album.
class MomentsAlbum {
public:
    explicit MomentsAlbum(std::shared_ptr<Api::MomentsAlbumResponse> response);
    // A copy of the reply, for tests and mocks.
    static std::shared_ptr<MomentsAlbum> From(const Api::MomentsAlbumResponse& response);

    std::string Id;
    std::string Name;
    // In wire order.
    std::vector<Api::MomentsSet*> Sets;
    // The reward for completing the whole album.
    std::vector<const Api::RewardItem*> Reward;
    // The end in UTC (a text without a zone read as local time); none for an empty or unreadable text.
    std::optional<Core::DateTime> EndTime;

    // The first set of that id (exact comparison), or none.
    Api::MomentsSet* GetSetById(const std::string& setId) const;
    const Api::MomentsAlbumResponse& Response() const { return *response_; }

    // The first card of that id in the set (exact comparison), or none.
    static Api::MomentsCard* GetCardById(Api::MomentsSet& set, const std::string& cardId);
    // The album's end time read from its text: UTC, or none when empty or unreadable.
    static std::optional<Core::DateTime> ReadEndTime(const std::string& text);

private:
    std::shared_ptr<Api::MomentsAlbumResponse> response_;
};

}  // namespace Tovak::Application
