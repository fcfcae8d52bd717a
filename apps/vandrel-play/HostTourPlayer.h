#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tovak::Backend {
class LocalBackend;
}  // namespace Tovak::Backend

namespace Tovak::Net {
class WebSocketConnection;
}  // namespace Tovak::Net

namespace Tovak::Play {

// The player in the room the hosts' tour watches: the player's own room socket on the same back end, which
// hears what every player in the room hears, so that the tour checks that what the host saw and did reached
// a player (the round's balls and end, the chat's lines and removals, the show's games). The game itself is
// not composed beside the hosts' application: the configuration is one client's per process. Main thread
// only; the back end outlives it.
class HostTourPlayer {
public:
    explicit HostTourPlayer(const Backend::LocalBackend& backend);
    ~HostTourPlayer();
    HostTourPlayer(const HostTourPlayer&) = delete;
    HostTourPlayer& operator=(const HostTourPlayer&) = delete;

    bool Open() const { return open_; }
    // The player's one chat line, sent on the socket as the game sends it (later calls send nothing); Said
    // once it was written.
    void Say(const std::string& text);
    bool Said() const { return said_; }

    bool HeardBall(int number) const;
    bool HeardRoundEnd(const std::string& roundId) const;
    bool HeardLine(const std::string& text) const;
    // The room was told to take the player's lines out (a host's mute or clear).
    bool HeardRemovalOf(const std::string& playerId) const;
    bool HeardShowGame(const std::string& gameId) const;

private:
    void OnFrame(const std::string& text);

    const Backend::LocalBackend& backend_;
    std::unique_ptr<Net::WebSocketConnection> socket_;
    bool open_ = false;
    bool saying_ = false;
    bool said_ = false;
    std::vector<int> balls_;
    std::vector<std::string> roundEnds_;
    std::vector<std::string> lines_;
    std::vector<std::string> removals_;
    std::vector<std::string> games_;
};

}  // namespace Tovak::Play
