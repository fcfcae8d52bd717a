/*
 * Provides recording versions of the economy's pop-up views, so a test can check what a presenter
 * sent to a view without any real UI. Each setter turns its arguments into one short line, the
 * method name followed by a summary, and writes it to that view's own journal. Views with the same
 * setters share a template base that holds the journal. Each concrete class also declares a Level
 * alias that pairs it with the view contract it replaces, for use when it is registered as a
 * template.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "framework/contracts/testing/PopUpJournal.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CalendarRewardPayRule.pb.h"
#include "protocol/common/PopupChainOffer.pb.h"
#include "protocol/common/RoundReward.pb.h"
#include "protocol/common/SevenDaysPayRule.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application {

// Stand-ins that tests register as the templates of the economy's pop-ups; each writes its calls to the
// journal, prefixed with nothing (the test knows which pop-up it showed).
class FakeBonusRewardPopUpView final : public BonusRewardPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeBonusRewardPopUpView, BonusRewardPopUpView>;
    // The reward items are flattened to text by DescribePayout, so a test compares one string and
    // not protobuf messages.
    void SetPayout(const std::vector<Api::RewardItem>& payout) override {
        Framework::Write(journal, "SetPayout " + Framework::DescribePayout(payout));
    }
};

// Takes data and payout through separate setters and records them separately, so the journal also
// shows which came first.
class FakeGenericRewardPopUpView final : public GenericRewardPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeGenericRewardPopUpView, GenericRewardPopUpView>;
    void SetData(const Api::BonusReward& reward) override {
        // Only the type is kept, as its enum number; two rewards of one type with different
        // contents give the same line.
        Framework::Write(journal, "SetData " + std::to_string(reward.type()));
    }
    void SetPayout(const std::vector<Api::RewardItem>& payout) override {
        Framework::Write(journal, "SetPayout " + Framework::DescribePayout(payout));
    }
};

// The base class has a SetPayout name that the override below would hide; the using-declaration
// keeps the base's overloads callable on this type.
class FakeLevelUpPopupView final : public LevelUpPopupView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeLevelUpPopupView, LevelUpPopupView>;
    using LevelUpPopupView::SetPayout;
    void SetLevelFromTo(int fromLevel, int toLevel) override {
        // Written in argument order, old level first: going from 4 to 5 gives "SetLevelFromTo 4
        // 5".
        Framework::Write(journal,
                         "SetLevelFromTo " + std::to_string(fromLevel) + " " + std::to_string(toLevel));
    }
    void SetPayout(const std::vector<Api::RewardItem>& payout,
                   const std::vector<Api::UnlockableContentItem>& unlocked) override {
        // Unlocked content is recorded as a count only, so the line ends in "unlocked 0" when
        // there is none. Which items were unlocked cannot be read from the journal.
        Framework::Write(journal, "SetPayout " + Framework::DescribePayout(payout) + " unlocked " +
                                      std::to_string(unlocked.size()));
    }
};

class FakeLogInBonusPopUpView final : public LogInBonusPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeLogInBonusPopUpView, LogInBonusPopUpView>;
    void SetPayout(const Api::SevenDaysRewardData& day, const std::vector<Api::SevenDaysPayRule>& sevenDays,
                   const std::vector<Api::CalendarRewardPayRule>& thirtyDays) override {
        // Keeps the day number and the sizes of the two rule lists, seven-day first: day 3 with 7
        // and 30 rules gives "SetPayout day 3 rules 7/30".
        Framework::Write(journal, "SetPayout day " + std::to_string(day.day()) + " rules " +
                                      std::to_string(sevenDays.size()) + "/" + std::to_string(thirtyDays.size()));
    }
};

// The views that take the whole reward record its type.
template <class Base>
class FakeBonusRewardDataView : public Base {
public:
    // Lives in the shared base, so the views built on it carry one journal each and add none of
    // their own.
    Framework::PopUpJournal journal;
    // Overrides the SetData of whichever view is passed as Base, so Base must declare it virtual
    // with this exact signature; otherwise the override does not compile.
    void SetData(const Api::BonusReward& reward) override {
        Framework::Write(journal, "SetData " + std::to_string(reward.type()));
    }
};

// Adds only its Level alias. The alias cannot move into the template base, because it has to name
// the final class as well as the contract.
class FakeLogInBonusRewardPopUpView final : public FakeBonusRewardDataView<LogInBonusRewardPopUpView> {
public:
    using Level = Di::Level<FakeLogInBonusRewardPopUpView, LogInBonusRewardPopUpView>;
};

class FakePremiumBoostRewardPopupView final : public FakeBonusRewardDataView<PremiumBoostRewardPopupView> {
public:
    using Level = Di::Level<FakePremiumBoostRewardPopupView, PremiumBoostRewardPopupView>;
};

class FakeWheelRewardPopUpView final : public FakeBonusRewardDataView<WheelRewardPopUpView> {
public:
    using Level = Di::Level<FakeWheelRewardPopUpView, WheelRewardPopUpView>;
};

// Built directly on its contract, as it receives a payout and not the whole reward that the shared
// base expects.
class FakeShowGameRewardPopUpView final : public ShowGameRewardPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeShowGameRewardPopUpView, ShowGameRewardPopUpView>;
    void SetPayout(const std::vector<Api::RewardItem>& payout) override {
        Framework::Write(journal, "SetPayout " + Framework::DescribePayout(payout));
    }
};

class FakeRoundRewardPopupView final : public RoundRewardPopupView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeRoundRewardPopupView, RoundRewardPopupView>;
    // Records that the call happened and nothing about the reward, so a test can check the order
    // and number of calls but not their content.
    void SetRoundReward(const Api::RoundReward&) override { Framework::Write(journal, "SetRoundReward"); }
};

// Channels come out as decimal numbers in the order red, green, blue, alpha: an opaque orange of
// 255, 128, 0 gives "255,128,0,255". Inline because the header may be included in several source
// files.
inline std::string DescribeColor(Color32 color) {
    return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + "," +
           std::to_string(color.a);
}

// The CRM family records its calls in order.
template <class Base>
class FakeCrmPopupViewOf : public Base {
public:
    Framework::PopUpJournal journal;
    // Recorded like the setters, so a test can tell whether the UI was turned off before or after
    // the image and button were set.
    void TurnOffPopupUi() override { Framework::Write(journal, "TurnOffPopupUi"); }
    void SetBackgroundImage(const std::string& artUrl) override {
        // The URL is written as given and nothing is loaded.
        Framework::Write(journal, "SetBackgroundImage " + artUrl);
    }
    void SetButtonData(Color32 color, const std::string& text) override {
        // The text comes last and unquoted, so it may contain spaces without making the colour
        // part ambiguous; an empty text leaves a trailing space.
        Framework::Write(journal, "SetButtonData " + DescribeColor(color) + " " + text);
    }
};

class FakeCrmPopupView final : public FakeCrmPopupViewOf<CrmPopupView> {
public:
    using Level = Di::Level<FakeCrmPopupView, CrmPopupView>;
};

// Records the second button under its own method name, so its line is distinct from the first
// button's even when colour and text are equal. The journal is the one inherited from the shared
// base, which keeps both buttons in one order.
class FakeCrmDualOfferPopupView final : public FakeCrmPopupViewOf<CrmDualOfferPopupView> {
public:
    using Level = Di::Level<FakeCrmDualOfferPopupView, CrmDualOfferPopupView>;
    void SetDualOfferButtonData(Color32 color, const std::string& text) override {
        Framework::Write(journal, "SetDualOfferButtonData " + DescribeColor(color) + " " + text);
    }
};

class FakeCrmChainOfferPopupView final : public FakeCrmPopupViewOf<CrmChainOfferPopupView> {
public:
    using Level = Di::Level<FakeCrmChainOfferPopupView, CrmChainOfferPopupView>;
    void SetData(const Api::PopupChainOffer& offer) override {
        // Takes the type from the popup info nested in the offer; the chain's individual offers
        // are not recorded.
        Framework::Write(journal, "SetData " + std::to_string(offer.popup_info().type()));
    }
};

class FakeCrmRateShowPopUpView final : public FakeCrmPopupViewOf<CrmRateShowPopUpView> {
public:
    using Level = Di::Level<FakeCrmRateShowPopUpView, CrmRateShowPopUpView>;
    void SetData(const Api::CRMPopupRateHostConfig& config) override {
        // The title stands for the whole config, so tests that need to tell configs apart must
        // give them different titles.
        Framework::Write(journal, "SetData " + config.title());
    }
};

class FakeCongratsPopupView final : public CongratsPopupView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeCongratsPopupView, CongratsPopupView>;
    void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                 const std::vector<Framework::InventoryItem>& items) override {
        // A null item is a valid input and is written as "none": no item and two inventory items
        // give "SetData none 2". The check comes first because Id() is called through the pointer.
        Framework::Write(journal, "SetData " + (storeItem ? storeItem->Id() : std::string("none")) + " " +
                                      std::to_string(items.size()));
    }
};

class FakeNotEnoughFundsPopUpView final : public NotEnoughFundsPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeNotEnoughFundsPopUpView, NotEnoughFundsPopUpView>;
    // One line for each call, including repeated calls with the same value, so redundant updates
    // are visible.
    void SetWatchRewardedVideoActive(bool shown) override {
        Framework::Write(journal, "SetWatchRewardedVideoActive " + Framework::DescribeFlag(shown));
    }
};

}  // namespace Tovak::Application
