#pragma once

#include <functional>
#include <memory>

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace Tovak::BingoClient {

class BingoService;
struct BingoServiceDependencies;

struct BingoMonoInstallerSettings {
    // The room plays speed bingo on 3x3 cards.
    bool isSpeedBingoMode = false;
    // The round screen's composition (its pop-up service, cards panel, automatic buying and token pools),
    // handed in by the program; without it the scene's pop-ups are a null object.
    std::shared_ptr<Di::IInstaller> bingoViews;
    // Whether the player is still too new for a bad bingo; empty asks the player view model.
    std::function<bool()> isBadBingoDenied;
};

// The bingo round of a room scene: selects the card geometry for the process before any card exists, then
// binds the round service, the round statistics, the buddy and what the card views need of the round, then
// the round screen's services. The room's API and the scene's controller come from GameMonoInstaller.
class BingoMonoInstaller final : public Di::IInstaller {
public:
    explicit BingoMonoInstaller(BingoMonoInstallerSettings settings);

    void InstallBindings(Di::Container& container) override;

    using RoundServiceFactory = std::function<std::shared_ptr<BingoService>(BingoServiceDependencies)>;
    // The round service the factory makes over the scene's services, under all its interfaces, once; an
    // empty isBadBingoDenied asks the player view model. Shared with the host mode's round.
    static void BindRoundService(Di::Container& container, std::function<bool()> isBadBingoDenied,
                                 RoundServiceFactory make);
    // What the round screen's card views and cards panel need of the round and of the services around it.
    static void BindCardsRound(Di::Container& container);

private:
    BingoMonoInstallerSettings settings_;
};

}  // namespace Tovak::BingoClient
