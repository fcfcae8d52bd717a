#pragma once

#include <memory>

#include "bingo/BingoService.h"

namespace Tovak::BingoClient {

// The round of host mode's scene, where a player streams the show: the player's round service, whose start
// also picks the card geometry by the room's game type (3 x 3 for speed bingo, else 5 x 5), and whose round
// end only records the next round's start, fetches the room's talking points and goes to the next round
// with the cards discarded: no winners, rewards, level-ups, offers or prompts. Main thread only.
class HostModeBingoService final : public BingoService {
public:
    static constexpr Core::ClassTag CallerClass{"HostModeBingoService"};

    explicit HostModeBingoService(BingoServiceDependencies dependencies);

    void Initialize() override;
    void RunRoundFinishRoutine(const std::shared_ptr<Api::RoundFinishedNotification>& notification,
                               int bingosWon) override;

private:
    std::shared_ptr<Framework::IApplicationService> application_;
    std::shared_ptr<Application::IShowApiService> showApiService_;
};

}  // namespace Tovak::BingoClient
