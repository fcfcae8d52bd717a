/*
 * Pop-up views that draw nothing and turn each SetData call into one line of text in their
 * journal, which a test then compares. Views filled with an event id share one template base, the
 * reward views take theirs from the economy fakes, and the bingo hall views each write their own
 * line. The Level alias in each concrete class pairs it with the view interface it takes the place
 * of.
 */
#pragma once

#include <string>

#include "economy/contracts/testing/FakePopUpViews.h"
#include "framework/contracts/testing/PopUpJournal.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BingoHallUnclaimedRewardData.pb.h"

namespace Tovak::Application {

// Stand-ins that tests register as the templates of the live-ops pop-ups; each writes its calls to the
// journal.
template <class Base>
class FakeEventIdPopUpViewOf : public Base {
public:
    // Public, so a test can reach it from outside; SetData writes to whichever journal is held at
    // the time of the call.
    Framework::PopUpJournal journal;
    void SetData(const std::string& eventId) override { Framework::Write(journal, "SetData " + eventId); }
};

// The template base does not know which final class derives from it, so each final class declares
// its own Level.
class FakeEventPopUpView final : public FakeEventIdPopUpViewOf<EventPopUpView> {
public:
    using Level = Di::Level<FakeEventPopUpView, EventPopUpView>;
};

// Behaves exactly like FakeEventPopUpView and writes the same "SetData e-1" for event e-1. Only
// the type differs, so the journal line alone does not tell which of these views was filled.
class FakeItemCollectionEventPopupView final : public FakeEventIdPopUpViewOf<EventPopUpView> {
public:
    using Level = Di::Level<FakeItemCollectionEventPopupView, EventPopUpView>;
};

class FakeCollectionEventPopupView final : public FakeEventIdPopUpViewOf<EventPopUpView> {
public:
    using Level = Di::Level<FakeCollectionEventPopupView, EventPopUpView>;
};

// The recording comes from FakeBonusRewardDataView; only the Level pairing is added here.
class FakeEventRewardPopUpView final : public FakeBonusRewardDataView<EventRewardPopUpView> {
public:
    using Level = Di::Level<FakeEventRewardPopUpView, EventRewardPopUpView>;
};

class FakeGoldenBallEventFinishedPopupView final
    : public FakeBonusRewardDataView<GoldenBallEventFinishedPopupView> {
public:
    using Level = Di::Level<FakeGoldenBallEventFinishedPopupView, GoldenBallEventFinishedPopupView>;
};

class FakeBingoHallPopUpView final : public BingoHallPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeBingoHallPopUpView, BingoHallPopUpView>;
    void SetData(const Api::BingoHallProgressResponse& progress) override {
        // Only the round count reaches the journal: 3 rounds played gives "SetData 3 rounds". A
        // difference in another field of the progress does not show.
        Framework::Write(journal, "SetData " + std::to_string(progress.rounds_played()) + " rounds");
    }
};

class FakeBingoHallRewardClaimPopUpView final : public BingoHallRewardClaimPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeBingoHallRewardClaimPopUpView, BingoHallRewardClaimPopUpView>;
    void SetData(const Api::BingoHallCodeResponse& code) override {
        // Code 123456 gives "SetData 123456"; an empty code still leaves the space after the word,
        // which matters when whole lines are compared.
        Framework::Write(journal, "SetData " + code.code());
    }
};

class FakeBingoHallAgentPopUpView final : public BingoHallAgentPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeBingoHallAgentPopUpView, BingoHallAgentPopUpView>;
    // There is no data to describe, so the line is the bare word without a trailing space.
    void SetData() override { Framework::Write(journal, "SetData"); }
};

class FakeBingoHallRewardPopUpView final : public BingoHallRewardPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeBingoHallRewardPopUpView, BingoHallRewardPopUpView>;
    void SetData(const Api::BingoHallUnclaimedRewardData& data) override {
        // The index is written as received, without shifting it to start at one: index 2 gives
        // "SetData milestone 2".
        Framework::Write(journal, "SetData milestone " + std::to_string(data.milestone_index()));
    }
};

class FakeBingoHallRewardClaimedPopUpView final : public BingoHallRewardClaimedPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeBingoHallRewardClaimedPopUpView, BingoHallRewardClaimedPopUpView>;
    // The text equals that of FakeBingoHallAgentPopUpView, so a test using both views has to tell
    // them apart by other means than this line.
    void SetData() override { Framework::Write(journal, "SetData"); }
};

}  // namespace Tovak::Application
