#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/BingoService.h"
#include "bingo/GameMonoInstaller.h"
#include "bingo/contracts/testing/FakeAutoDaubViewModel.h"
#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "bingo/testing/FakeBingoApiService.h"
#include "bingo/testing/GameServiceFixture.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/storage/FileStorage.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/di/Context.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/storage/DataPaths.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient::Testing {

// A headless bingo room scene: both installers over the bingo API's fake, the room's null services and the
// session's fakes, on the manual clock. Compose() builds the scene, with the round screen's installer when
// one is given.
class BingoSceneFixture : public GameServiceFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    GameMonoInstallerSettings GameSettings();
    void Compose(bool speedBingo = false, GameMonoInstallerSettings game = {},
                 std::shared_ptr<Di::IInstaller> bingoViews = nullptr);
    // Each join of the room raises the bingo API's join with the next state, a frame later as a reply
    // comes.
    void JoinsWith(std::vector<Api::RoundState> states);
    std::string InSeconds(double seconds);
    // A round on sale with one package of one card at 10 credits.
    Api::Round RoundWithPackage(const std::string& roundId);
    Api::RoundState StateOf(const std::string& roundId, const std::string& nextRoundId, double startsIn);
    std::vector<std::string> CardIds() const;

    Core::TempDirectory directory;
    std::shared_ptr<Engine::DataPaths> paths;
    std::shared_ptr<Framework::FileStorage> fileStorage;
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> keyValues =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakeAutoDaubViewModel> autoDaub = std::make_shared<FakeAutoDaubViewModel>();
    std::shared_ptr<FakeBingoApiService> bingoApi = std::make_shared<FakeBingoApiService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> transparentLoadingScreenViewModel =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeLuckyDaubService> luckyDaub = std::make_shared<FakeLuckyDaubService>();
    std::unique_ptr<Di::Context> project;
    std::unique_ptr<Di::Context> scene;
    std::shared_ptr<BingoService> round;
};

}  // namespace Tovak::BingoClient::Testing
