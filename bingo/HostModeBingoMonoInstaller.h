#pragma once

#include <memory>

#include "bingo/contracts/RoomFeature.h"
#include "platform/di/IInstaller.h"

namespace Tovak::BingoClient {

struct HostModeBingoMonoInstallerSettings {
    // The round screen's scene pieces (its pop-up service, cards view and booster tokens' pool), handed in
    // by the program; without it the scene's pop-ups are a null object.
    std::shared_ptr<Di::IInstaller> bingoViews;
    // Binds the hot round's collection items for the host's screens; required.
    SceneRow collectionsHost;
};

// The round of host mode's scene: HostModeBingoService under all its interfaces, the collection items for
// the host's screens, the buddy that never plays, what the card views need of the round and the scene's
// round-screen pieces. Unlike the player's round it selects no card geometry here (the service does at its
// start) and binds no statistics, buddy or automatic buying of its own.
class HostModeBingoMonoInstaller final : public Di::IInstaller {
public:
    explicit HostModeBingoMonoInstaller(HostModeBingoMonoInstallerSettings settings);

    void InstallBindings(Di::Container& container) override;

private:
    HostModeBingoMonoInstallerSettings settings_;
};

}  // namespace Tovak::BingoClient
