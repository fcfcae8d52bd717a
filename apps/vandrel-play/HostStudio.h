#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/RoundScript.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Net {
class HttpTransport;
struct HttpTransferOutcome;
}  // namespace Tovak::Net

namespace Tovak::Play {

struct HostHandOver;

// The host's studio in the joined hosts' application: the room's script sent to the player's back end, as
// the studio's "studio/..." requests, so that a round driver in the host's process drives the player's room.
// It logs in as the handed-over host device itself (a secret of its own, sealed with the server's key), reads
// the room's round ("studio/round": the players' count-down, or a round running), then sends the commands one
// at a time in order, each with the host token; a command the back end refuses is logged, and the next one
// goes. A request without an answer once the player's run has ended, or the run found ended at a frame, means
// the back end is gone for good: the studio says so once (the log's error and `OnGone`) and sends nothing
// more. Each answer carries the round's
// bingos left, which a driver over the studio ends the round by. Main thread only; callbacks
// never outlive it.
class HostStudio : public Backend::RoundScript {
public:
    // Whether the player's run still lives: by default the hand-over's process.
    HostStudio(const HostHandOver& handOver, Core::FrameLoop& loop, std::function<bool()> playerRuns = {});
    ~HostStudio() override;
    HostStudio(const HostStudio&) = delete;
    HostStudio& operator=(const HostStudio&) = delete;

    // The room's round as read once logged in, until the host's first round.
    std::string RoundStartIso() const override { return roundStartIso_; }
    bool HasBalls() const override { return balls_ > 0 || roomRunning_; }
    // The round's bingos left: the pool less the others' bingos sent, set anew from the studio's answer
    // whenever no command waits behind it (so the player's bingos count too).
    int BingosLeft() const override { return bingosLeft_; }
    void ScheduleRound(const std::string& startIso) override;
    void CallBall(int number) override;
    void CallOthersBingo(const std::string& displayName, int level) override;
    void FinishRound(const std::vector<int>& prizes, const std::string& nextRoundStartIso) override;
    // A line of the host's in the room's chat.
    void Say(const std::string& text);

    bool LoggedIn() const { return !token_.empty(); }
    // Logged in and the room's round read (or its reading failed): a driver may start over the studio. The
    // call comes once, on the main thread.
    bool Ready() const { return ready_; }
    void OnReady(std::function<void()> ready) { onReady_ = std::move(ready); }
    // The commands answered 200, and those refused ("<status> <action>", or "log-in <status>").
    int Sent() const { return sent_; }
    const std::vector<std::string>& Refusals() const { return refusals_; }
    bool Idle() const { return !busy_ && queue_.empty(); }
    // The player's back end gone for good: the text for the host, once.
    bool Gone() const { return gone_; }
    void OnGone(std::function<void(const std::string&)> gone) { onGone_ = std::move(gone); }

    // What the host is told when the player's back end has ended.
    static constexpr const char* GoneTitle = "STUDIO STOPPED";
    static constexpr const char* GoneText =
        "The player's game has ended, so the studio has stopped driving its room. Start the player's game "
        "again and join it anew.";

private:
    struct Command {
        std::string action;
        std::string body;
    };
    void Queue(std::string action, std::string body);
    void LogIn();
    void ReadRound();
    void SendNext();
    // Whether the outcome shows the player's back end gone for good; then the studio stops, once.
    bool EndedForGood(const Net::HttpTransferOutcome& outcome);
    void EndForGood();

    std::string api_;
    std::string deviceId_;
    std::string publicKey_;
    Core::FrameLoop& loop_;
    std::string token_;
    std::deque<Command> queue_;
    bool busy_ = false;
    bool ready_ = false;
    bool gone_ = false;
    std::function<bool()> playerRuns_;
    std::function<void(const std::string&)> onGone_;
    std::function<void()> onReady_;
    std::string roundStartIso_;
    bool roomRunning_ = false;
    int balls_ = 0;
    int bingosLeft_;
    int sent_ = 0;
    std::vector<std::string> refusals_;
    // The player's run looked at once a frame until it has ended.
    Rx::Disposable watchingRun_;
    // Last: gone first, so that no outcome reaches the rest.
    std::unique_ptr<Net::HttpTransport> transport_;
};

}  // namespace Tovak::Play
