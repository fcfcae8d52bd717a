/*
 * Reduces a list of unlockable items to three flags, one per kind of cosmetic, and shows the
 * matching parts. The list comes from the player view model for a league or straight from a
 * caller, and both ways end in SetItems.
 */
#include "room/views/leagues/LeaderboardTitleRewardView.h"

#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application::Views {

void LeaderboardTitleRewardView::SetUnlockableContentReward(Api::LeaderboardLeagueType league) {
    if (league == Api::league_none) {
        Object().SetActive(false);
        return;
    }
    // Without a view model the list is empty, which makes SetItems hide the view.
    SetItems(_playerViewModel ? _playerViewModel->GetItemsUnlockedByLeague(league)
                              : std::vector<Api::UnlockableContentItem>{});
}

void LeaderboardTitleRewardView::SetItems(const std::vector<Api::UnlockableContentItem>& items) {
    bool frame = false;
    bool nameplate = false;
    bool gift = false;
    // Several locked items of one kind still show a single part.
    for (const Api::UnlockableContentItem& item : items) {
        if (!item.is_locked()) {
            continue;
        }
        if (Api::ItemIdExtensions::IsAvatarFrame(item.item())) {
            frame = true;
        } else if (Api::ItemIdExtensions::IsChatNameplate(item.item())) {
            nameplate = true;
        } else if (Api::ItemIdExtensions::IsGift(item.item())) {
            gift = true;
        }
    }
    Framework::SafeSetActive(_avatarFrameReward, frame);
    Framework::SafeSetActive(_chatNameplateReward, nameplate);
    Framework::SafeSetActive(_giftReward, gift);
    // A plus shows only when a part follows it: frame and gift without a nameplate use the first
    // plus alone, all three use both.
    Framework::SafeSetActive(_avatarFramePlus, frame && (nameplate || gift));
    Framework::SafeSetActive(_chatNameplatePlus, nameplate && gift);
    Object().SetActive(frame || nameplate || gift);
}

}  // namespace Tovak::Application::Views
