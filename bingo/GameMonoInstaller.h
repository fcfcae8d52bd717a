#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "bingo/IBoosterPlacement.h"
#include "bingo/contracts/RoomFeature.h"
#include "platform/core/Event.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace Tovak::BingoClient {

struct GameMonoInstallerSettings {
    // The host game mode's scene (a player streams from the phone) binds hostMode (which it needs) in place
    // of the viewers' video, video breaks, host follow and bad-bingo saves. A slot room binds the API of
    // roomApi (which it needs) and no bingo API, boosters, bad-bingo saves, mini game or show games.
    bool hostGameMode = false;
    // Host mode's own services: the stand-ins of the video, video breaks, round statistics, automatic
    // buying, bad-bingo saves and host follow, the stream service and the stream control.
    SceneRow hostMode;
    bool isSlotGame = false;
    // Binds the room's API: its IGameApiService, its ILiveShowViewModel and its IBingoApiService under
    // GameMonoInstaller::UndecoratedBingoApiId, which the scene's decorated bingo API wraps; empty binds the
    // bingo API over the session.
    SceneRow roomApi;
    std::map<RoomFeature, SceneRow> features;
    // True when the app goes to the background, false when it comes back; empty for none.
    std::function<Core::EventConnection(std::function<void(bool)>)> subscribeToApplicationPause;
    // A development build's booster placement aimed at the cards' prizes, used while the development
    // configuration is in force; empty (a release build) keeps placement random everywhere.
    std::function<std::shared_ptr<const IBoosterPlacement>()> developmentBoosterPlacement;
};

// The room scene's composition: the room's API with the client boosters over its bingo face, its social and
// video services, the bad-bingo saves and the scene's controller GameService, which is created when the
// context starts.
class GameMonoInstaller final : public Di::IInstaller {
public:
    static constexpr std::string_view UndecoratedBingoApiId = "UndecoratedBingoApi";

    explicit GameMonoInstaller(GameMonoInstallerSettings settings);

    void InstallBindings(Di::Container& container) override;

    // The scene's bingo API: the client boosters over the room's own (bound under UndecoratedBingoApiId),
    // ended with the scene; the aimed placement, when given, while the development configuration is in force.
    // Shared with the test scenes that compose a room of their own.
    static void BindDecoratedBingoApi(Di::Container& container,
                                      const std::function<std::shared_ptr<const IBoosterPlacement>()>& aimed);
    // The bad-bingo saves over the session, the key-value store and the generic pop-ups.
    static void BindBadBingoPrevention(Di::Container& container);
    // The room's mini game while none is composed (ClosedMiniGame); also what a MiniGame row falls back on in
    // a scene without a mini game.
    static void BindClosedMiniGame(Di::Container& container);
    // A slot room's scene: the live room's features given, over the slot room's API that the row binds.
    static void InstallSlotRoom(const std::map<RoomFeature, SceneRow>& features, Di::Container& container,
                                SceneRow slotRoomApi);

private:
    // The feature's installer, or the default when none was handed in.
    void InstallFeature(Di::Container& container, RoomFeature feature, const SceneRow& fallback) const;

    GameMonoInstallerSettings settings_;
};

}  // namespace Tovak::BingoClient
