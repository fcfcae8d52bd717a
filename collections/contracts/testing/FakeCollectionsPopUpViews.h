/*
 * Turns the calls that fill a reward pop-up into lines of text, so a test can check what a view
 * was given without a real template. A view's SetData and SetPayout write to the same journal, the
 * public member of that view, so their order can be read there as well. The lines keep ids, flags
 * and payouts; the rest of a message is not written.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "framework/contracts/testing/PopUpJournal.h"
#include "protocol/common/CollectionItemRewardData.pb.h"
#include "protocol/common/CollectionRewardData.pb.h"
#include "protocol/common/MomentsPackPurchaseRewardData.pb.h"
#include "protocol/common/PackReward.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application {

// Stand-ins that tests register as the templates of the collections', eggs' and moments' pop-ups; each
// writes its calls to the journal.
class FakeMomentsPackRewardPopup final : public MomentsPackRewardPopup {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeMomentsPackRewardPopup, MomentsPackRewardPopup>;
    void SetData(const Api::PackReward& packReward, const Api::MomentsPackPurchaseRewardData* purchase,
                 bool isWelcomePack, bool isLast) override {
        // The purchase data is compared with null and never read, so a test can pass an empty
        // message. Pack "p1" with purchase data gives "SetData p1 purchase ", then the flag as
        // DescribeFlag words it, then the welcome and last flags in the same way.
        Framework::Write(journal, "SetData " + packReward.pack_id() + " purchase " +
                                      Framework::DescribeFlag(purchase != nullptr) + " welcome " +
                                      Framework::DescribeFlag(isWelcomePack) + " last " +
                                      Framework::DescribeFlag(isLast));
    }
};

// The intro view adds no filling method to its base, so there is nothing to override and this
// class writes no line of its own.
class FakeMomentsIntroPopUpView final : public MomentsIntroPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeMomentsIntroPopUpView, MomentsIntroPopUpView>;
};

class FakeMomentsAlbumCompletePopup final : public MomentsAlbumCompletePopup {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeMomentsAlbumCompletePopup, MomentsAlbumCompletePopup>;
    void SetData(const std::string& albumId) override { Framework::Write(journal, "SetData " + albumId); }
    void SetPayout(const std::vector<Api::RewardItem>& payout) override {
        Framework::Write(journal, "SetPayout " + Framework::DescribePayout(payout));
    }
};

class FakeCollectionsRewardPopUpView final : public CollectionsRewardPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeCollectionsRewardPopUpView, CollectionsRewardPopUpView>;
    // The word after "SetData" tells the two overloads apart in the journal: "collection" here and
    // "item" for a single item, since the ids alone might look alike.
    void SetData(const Api::CollectionRewardData& data) override {
        Framework::Write(journal, "SetData collection " + data.collection_id());
    }
    void SetData(const Api::CollectionItemRewardData& data) override {
        Framework::Write(journal, "SetData item " + data.collection_item_id());
    }
    void SetPayout(const std::vector<Api::RewardItem>& payout) override {
        Framework::Write(journal, "SetPayout " + Framework::DescribePayout(payout));
    }
};

}  // namespace Tovak::Application
