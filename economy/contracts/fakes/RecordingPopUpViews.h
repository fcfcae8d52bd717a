/*
 * Test doubles for the economy's pop-ups that turn each recorded call into one line of text
 * instead of showing anything. An override formats its arguments, with the Describe helpers for
 * payouts and colours, and hands the line to Write, which appends it to the journal. None of the
 * overrides calls its base, so the visible work of the real view is skipped. The journal is a
 * shared pointer, so a test that keeps its own copy reads the lines of several views in one
 * sequence.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "protocol/common.pb.h"

namespace Tovak::Application {

// Where the stand-ins write what was put on them, one line per call ("SetPayout 5x1, 2x100"). A template's
// copies share their template's journal.
using PopUpJournal = std::shared_ptr<std::vector<std::string>>;

// Joins the items as id, "x" and amount, with the id as its number: items (5, 1) and (2, 100) give
// "5x1, 2x100". The separator depends on the text so far, so the first item gets none, and an
// empty payout gives an empty string.
inline std::string DescribePayout(const std::vector<Api::RewardItem>& payout) {
    std::string text;
    for (const Api::RewardItem& item : payout) {
        text +=
            (text.empty() ? "" : ", ") + std::to_string(item.item_id()) + "x" + std::to_string(item.amount());
    }
    return text;
}

// Copies the reward's repeated field into a vector, the form SetPayout takes, so the result stays
// valid after the reward is gone.
inline std::vector<Api::RewardItem> PayoutOf(const Api::BonusReward& reward) {
    return {reward.payout().begin(), reward.payout().end()};
}

// A view without a journal drops its lines, so a test that doesn't look at them can leave the
// journal unset.
inline void Write(const PopUpJournal& journal, std::string line) {
    if (journal != nullptr) {
        journal->push_back(std::move(line));
    }
}

// Stand-ins that tests register as the templates of the economy's pop-ups.
class RecordingBonusRewardPopUpView final : public BonusRewardPopUpView {
public:
    // Null until a test assigns it. The member is public so that it can be set on the template
    // before copies are made.
    PopUpJournal journal;
    using Level = Di::Level<RecordingBonusRewardPopUpView, BonusRewardPopUpView>;
    void SetPayout(const std::vector<Api::RewardItem>& payout) override {
        // An empty payout still leaves a line, "SetPayout " with the trailing space, which an
        // exact comparison must include.
        Write(journal, "SetPayout " + DescribePayout(payout));
    }
};

class RecordingGenericRewardPopUpView final : public GenericRewardPopUpView {
public:
    PopUpJournal journal;
    using Level = Di::Level<RecordingGenericRewardPopUpView, GenericRewardPopUpView>;
    void SetData(const Api::BonusReward& reward) override {
        // Only the numeric type is written, so two rewards of one type with different payouts
        // leave the same line.
        Write(journal, "SetData " + std::to_string(reward.type()));
    }
    void SetPayout(const std::vector<Api::RewardItem>& payout) override {
        Write(journal, "SetPayout " + DescribePayout(payout));
    }
};

class RecordingLevelUpPopupView final : public LevelUpPopupView {
public:
    PopUpJournal journal;
    using Level = Di::Level<RecordingLevelUpPopupView, LevelUpPopupView>;
    void SetLevelFromTo(int fromLevel, int toLevel) override {
        Write(journal, "SetLevelFromTo " + std::to_string(fromLevel) + " " + std::to_string(toLevel));
    }
    void SetPayout(const std::vector<Api::RewardItem>& payout,
                   const std::vector<Api::UnlockableContentItem>& unlocked) override {
        // The payout is spelled out, but the unlocked content only counted: one item (1, 50) with
        // two unlocks gives "SetPayout 1x50 unlocked 2".
        Write(journal,
              "SetPayout " + DescribePayout(payout) + " unlocked " + std::to_string(unlocked.size()));
    }
};

class RecordingLogInBonusPopUpView final : public LogInBonusPopUpView {
public:
    PopUpJournal journal;
    using Level = Di::Level<RecordingLogInBonusPopUpView, LogInBonusPopUpView>;
    void SetPayout(const Api::BonusReward& dayReward) override {
        // The parameter is a whole reward here, and the line holds its type number rather than its
        // items, unlike the SetPayout lines of the other views.
        Write(journal, "SetPayout " + std::to_string(dayReward.type()));
    }
};

class RecordingBonusRewardDataPopUpView final : public BonusRewardDataPopUpView {
public:
    PopUpJournal journal;
    using Level = Di::Level<RecordingBonusRewardDataPopUpView, BonusRewardDataPopUpView>;
    void SetData(const Api::BonusReward& reward) override {
        Write(journal, "SetData " + std::to_string(reward.type()));
    }
};

class RecordingRoundRewardPopupView final : public RoundRewardPopupView {
public:
    PopUpJournal journal;
    using Level = Di::Level<RecordingRoundRewardPopupView, RoundRewardPopupView>;
    // The reward isn't described, so the line proves only that the call came and where it stands
    // in the order.
    void SetRoundReward(const Api::RoundReward&) override { Write(journal, "SetRoundReward"); }
};

// Red, green, blue, alpha in decimal, so opaque red with byte channels reads "255,0,0,255".
// std::to_string keeps a byte channel a number, where appending it directly would add a character.
inline std::string DescribeColor(Color32 color) {
    return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + "," +
           std::to_string(color.a);
}

// The CRM family records its calls in order; the dual offer also its second button.
template <class Base>
class RecordingCrmPopupViewOf : public Base {
public:
    // Shared by the classes derived below, whose own overrides write to this same journal, so
    // their lines and the common ones keep one order.
    PopUpJournal journal;
    void TurnOffPopupUi() override { Write(journal, "TurnOffPopupUi"); }
    void SetBackgroundImage(const std::string& artUrl) override {
        // The address is only written down and no picture is requested, so the closing that
        // CrmPopupView does when no picture comes can't happen here.
        Write(journal, "SetBackgroundImage " + artUrl);
    }
    void SetButtonData(Color32 color, const std::string& text) override {
        Write(journal, "SetButtonData " + DescribeColor(color) + " " + text);
    }
};

// Adds no override of its own: the common recording covers what is noted of the plain pop-up.
class RecordingCrmPopupView final : public RecordingCrmPopupViewOf<CrmPopupView> {
public:
    using Level = Di::Level<RecordingCrmPopupView, CrmPopupView>;
};

class RecordingCrmDualOfferPopupView final : public RecordingCrmPopupViewOf<CrmDualOfferPopupView> {
public:
    using Level = Di::Level<RecordingCrmDualOfferPopupView, CrmDualOfferPopupView>;
    // The second button has its own line name, so a test can tell it from SetButtonData even when
    // colour and text are equal.
    void SetDualOfferButtonData(Color32 color, const std::string& text) override {
        Write(journal, "SetDualOfferButtonData " + DescribeColor(color) + " " + text);
    }
};

class RecordingCrmChainOfferPopupView final : public RecordingCrmPopupViewOf<CrmChainOfferPopupView> {
public:
    using Level = Di::Level<RecordingCrmChainOfferPopupView, CrmChainOfferPopupView>;
    void SetData(const Api::PopupChainOffer& offer) override {
        // The type comes from the popup info nested in the offer; the rest of the chain isn't
        // written.
        Write(journal, "SetData " + std::to_string(offer.popup_info().type()));
    }
};

class RecordingCrmRateShowPopUpView final : public RecordingCrmPopupViewOf<CrmRateShowPopUpView> {
public:
    using Level = Di::Level<RecordingCrmRateShowPopUpView, CrmRateShowPopUpView>;
    void SetData(const Api::CRMPopupRateHostConfig& config) override {
        Write(journal, "SetData " + config.title());
    }
};

class RecordingCongratsPopupView final : public CongratsPopupView {
public:
    PopUpJournal journal;
    using Level = Di::Level<RecordingCongratsPopupView, CongratsPopupView>;
    void SetData(std::shared_ptr<const IStoreItem> storeItem,
                 const std::vector<Framework::InventoryItem>& items) override {
        // A null store item is written as "none", so a purchase without a known product and with
        // no items reads "SetData none 0".
        Write(journal, "SetData " + (storeItem ? storeItem->Id() : std::string("none")) + " " +
                           std::to_string(items.size()));
    }
};

class RecordingNotEnoughFundsPopUpView final : public NotEnoughFundsPopUpView {
public:
    PopUpJournal journal;
    using Level = Di::Level<RecordingNotEnoughFundsPopUpView, NotEnoughFundsPopUpView>;
    void SetWatchRewardedVideoActive(bool shown) override {
        // The std::string is needed, since both operands would otherwise be character pointers,
        // which can't be added.
        Write(journal, std::string("SetWatchRewardedVideoActive ") + (shown ? "true" : "false"));
    }
};

}  // namespace Tovak::Application
