#pragma once

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace Tovak::Api {

class ReferralTrackGoalInfo;

// How far a count of invites has come along the referral track.
struct InviteStageCompletedInfo {
    // How many goals are reached, 0 to 4.
    int StageCompleted = 0;
    // From the last reached goal to the next one, 0 to 1; 0 once the last goal is reached.
    float CurrentStageProgress = 0.0F;
    // The target of the goal worked towards, or of the last reached goal when there is no goal after
    // it.
    int GoalTargetValue = 0;
    // The invite count described.
    int CurrentValue = 0;

    bool HasAnyProgress() const { return StageCompleted >= 1 || CurrentStageProgress > 0.0F; }

    // Reads the track's goals (goals_info of a ReferralTrackResponse) for `progress` invites. The
    // last reached goal is the major goal when the progress passes its target, else the goal with
    // the largest target at most the progress (the first of equal ones). The progress towards the
    // next stage's goal is the share of the way between the two targets; before the first goal it is
    // the share of the smallest target.
    //
    // A track that breaks the expected form still gives a sound answer: goals of a stage that the
    // enumeration does not name are ignored, of a repeated stage the first counts, a missing next
    // stage counts as the end of the track, and a share whose span is not positive is 0. Shares stay
    // within 0 and 1.
    static InviteStageCompletedInfo GetInviteProgress(
        const google::protobuf::RepeatedPtrField<ReferralTrackGoalInfo>& goals, int progress);
};

}  // namespace Tovak::Api
