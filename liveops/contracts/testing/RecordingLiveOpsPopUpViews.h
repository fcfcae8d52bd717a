/*
 * Turns each SetData call on a live-ops pop-up into one line of text, so that a test can compare
 * what a view was given without any pop-up content being built. The bingo-hall views write their
 * own lines, while the event and reward views inherit the recording from a shared base. A line
 * holds at most one field of the message it came from, such as an id or a count. Level pairs a
 * recording class with the view contract it derives from.
 */
#pragma once

#include <string>

#include "economy/contracts/testing/RecordingPopUpViews.h"
#include "framework/contracts/testing/PopUpJournal.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BingoHallUnclaimedRewardData.pb.h"

namespace Tovak::Application {

// Stand-ins that tests register as the templates of the live-ops pop-ups; each writes its calls to the
// journal.
template <class Base>
class RecordingEventIdPopUpViewOf : public Base {
public:
    // Public so that a test can read it or put another journal in its place, as are the journals
    // of the bingo-hall views.
    Framework::PopUpJournal journal;
    void SetData(const std::string& eventId) override { Framework::Write(journal, "SetData " + eventId); }
};

// This class and the next two derive from the same contract and differ only as types. Their lines
// look alike: SetData("e1") gives "SetData e1" in each, so the text alone does not tell which of
// the three was opened.
class RecordingEventPopUpView final : public RecordingEventIdPopUpViewOf<EventPopUpView> {
public:
    using Level = Di::Level<RecordingEventPopUpView, EventPopUpView>;
};

class RecordingItemCollectionEventPopupView final : public RecordingEventIdPopUpViewOf<EventPopUpView> {
public:
    using Level = Di::Level<RecordingItemCollectionEventPopupView, EventPopUpView>;
};

class RecordingCollectionEventPopupView final : public RecordingEventIdPopUpViewOf<EventPopUpView> {
public:
    using Level = Di::Level<RecordingCollectionEventPopupView, EventPopUpView>;
};

// Adds nothing but Level to the economy's recording base, so what it writes is decided there; the
// same goes for the golden ball view below.
class RecordingEventRewardPopUpView final : public RecordingBonusRewardDataView<EventRewardPopUpView> {
public:
    using Level = Di::Level<RecordingEventRewardPopUpView, EventRewardPopUpView>;
};

class RecordingGoldenBallEventFinishedPopupView final
    : public RecordingBonusRewardDataView<GoldenBallEventFinishedPopupView> {
public:
    using Level = Di::Level<RecordingGoldenBallEventFinishedPopupView, GoldenBallEventFinishedPopupView>;
};

class RecordingBingoHallPopUpView final : public BingoHallPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<RecordingBingoHallPopUpView, BingoHallPopUpView>;
    // Of the whole progress message only the rounds played are written: 12 gives "SetData 12
    // rounds". A test about another field would see no difference here.
    void SetData(const Api::BingoHallProgressResponse& progress) override {
        Framework::Write(journal, "SetData " + std::to_string(progress.rounds_played()) + " rounds");
    }
};

class RecordingBingoHallRewardClaimPopUpView final : public BingoHallRewardClaimPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<RecordingBingoHallRewardClaimPopUpView, BingoHallRewardClaimPopUpView>;
    // The code is joined as it comes, so an empty one leaves "SetData " with its trailing space.
    void SetData(const Api::BingoHallCodeResponse& code) override {
        Framework::Write(journal, "SetData " + code.code());
    }
};

class RecordingBingoHallAgentPopUpView final : public BingoHallAgentPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<RecordingBingoHallAgentPopUpView, BingoHallAgentPopUpView>;
    // The contract passes no data, so the line is the bare word, the same as the one from the
    // reward-claimed view below.
    void SetData() override { Framework::Write(journal, "SetData"); }
};

class RecordingBingoHallRewardPopUpView final : public BingoHallRewardPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<RecordingBingoHallRewardPopUpView, BingoHallRewardPopUpView>;
    // The index is written unshifted, so the milestone with index 0 reads "SetData milestone 0".
    void SetData(const Api::BingoHallUnclaimedRewardData& data) override {
        Framework::Write(journal, "SetData milestone " + std::to_string(data.milestone_index()));
    }
};

class RecordingBingoHallRewardClaimedPopUpView final : public BingoHallRewardClaimedPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<RecordingBingoHallRewardClaimedPopUpView, BingoHallRewardClaimedPopUpView>;
    void SetData() override { Framework::Write(journal, "SetData"); }
};

}  // namespace Tovak::Application
