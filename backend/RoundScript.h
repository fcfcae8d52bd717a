#pragma once

#include <string>
#include <vector>

namespace Tovak::Backend {

class RoomArea;
struct RoundBingo;
struct ScriptedWinner;

// What a round driver does to a room: the room's own area in the back end's process, or a host's studio
// reaching it from another process. The winners of a round's end are the room's bingos by place, paid the
// prizes given.
class RoundScript {
public:
    virtual ~RoundScript() = default;

    // The start of the round the room has scheduled; empty when the script cannot tell.
    virtual std::string RoundStartIso() const = 0;
    // Whether the room's current round has had a ball.
    virtual bool HasBalls() const = 0;
    // The current round's bingos still to be won, as far as the script knows.
    virtual int BingosLeft() const = 0;
    virtual void ScheduleRound(const std::string& startIso) = 0;
    virtual void CallBall(int number) = 0;
    virtual void CallOthersBingo(const std::string& displayName, int level) = 0;
    virtual void FinishRound(const std::vector<int>& prizes, const std::string& nextRoundStartIso) = 0;
};

// The room's own area. The area outlives the script.
class RoomRoundScript : public RoundScript {
public:
    explicit RoomRoundScript(RoomArea& room) : room_(room) {}

    std::string RoundStartIso() const override;
    bool HasBalls() const override;
    int BingosLeft() const override;
    void ScheduleRound(const std::string& startIso) override;
    void CallBall(int number) override;
    void CallOthersBingo(const std::string& displayName, int level) override;
    void FinishRound(const std::vector<int>& prizes, const std::string& nextRoundStartIso) override;

private:
    RoomArea& room_;
};

// The round's bingos as winners by place: each place the prize at its index, places beyond the list the last
// prize (none without prizes).
std::vector<ScriptedWinner> WinnersByPlace(const std::vector<RoundBingo>& bingos,
                                           const std::vector<int>& prizes);

}  // namespace Tovak::Backend
