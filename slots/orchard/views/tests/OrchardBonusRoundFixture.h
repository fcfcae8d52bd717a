#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/flyingtokens/testing/FakeFlyingTokens.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "room/contracts/testing/FakeChatViewModel.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/orchard/tests/PendingRewardViewModel.h"
#include "slots/room/views/ASlotGameInputView.h"
#include "slots/room/views/FreeSpinFanfareView.h"
#include "slots/room/views/FreeSpinView.h"
#include "slots/room/views/JackpotFanfareView.h"
#include "slots/room/views/PayoutView.h"

namespace Tovak::SlotClient::Testing {

using Framework::FakeFlyingTokens;

// "Volley(amount)" for each volley of slot bucks, in order.
inline std::vector<std::string> Volleys(const FakeFlyingTokens& tokens) {
    std::vector<std::string> volleys;
    for (const FakeFlyingTokens::Volley& volley : tokens.volleys) {
        volleys.push_back("Volley(" + std::to_string(volley.amount) + ")");
    }
    return volleys;
}

// The room model's fake as Orchardmania's scene meets it: five like strips with the jackpot symbols, bets 10
// and 100 on 35 lines, the reels at the stops, the bonus round open from the first bet at x1 and 40%.
inline std::shared_ptr<FakeSlotViewModel> OrchardRoomModel(std::vector<int> stops) {
    auto model = std::make_shared<FakeSlotViewModel>();
    model->reels = std::vector<ISlotViewModel::Strip>(
        5, ISlotViewModel::Strip{"H1", "L2", "Wild", "H3", "L5", "MinorJP", "H2", "L1", "H4", "L3", "H5",
                                 "L4", "MajorJP", "L1", "H2"});
    model->betsPerLine = {10, 100};
    model->linesCount = 35;
    model->reelStops = std::move(stops);
    model->bonusRoundEligibleBetPerLine = 10;
    model->bonusRoundQualificationProgress = 140;
    return model;
}

// The machine's views of a built room scene injected as the room's installer would: the controls, win boxes,
// fanfares and free spins' views over the game and the room model, every view with the audio.
inline void InjectMachineViews(Engine::SceneObject& root, const std::shared_ptr<ISlotGameService>& game,
                               const std::shared_ptr<ISlotViewModel>& model,
                               const std::shared_ptr<Framework::IAudioService>& audio,
                               const std::shared_ptr<Framework::IFlyingTokenViewModel>& tokens) {
    for (auto* view : root.GetComponentsInChildren<Framework::ADisposableView>(true)) {
        view->Init(Di::Optional<Framework::IAudioService>(audio));
    }
    for (auto* view : root.GetComponentsInChildren<PayoutView>(true)) {
        view->Init(model, game, Di::Optional<Framework::IFlyingTokenViewModel>(tokens));
    }
    for (auto* view : root.GetComponentsInChildren<ASlotGameInputView>(true)) {
        view->Init(game, model);
    }
    for (auto* view : root.GetComponentsInChildren<JackpotFanfareView>(true)) {
        view->Init(model);
    }
    for (auto* view : root.GetComponentsInChildren<FreeSpinFanfareView>(true)) {
        view->Init(model);
    }
    for (auto* view : root.GetComponentsInChildren<FreeSpinView>(true)) {
        view->Init(model, game);
    }
}

// The bonus round's screens on the room's camera (ortho size 9) over a 1080 x 1920 frame, on the manual
// clock, with the room model, reward service, chat and audio as fakes.
struct BonusRoundFixture {
    BonusRoundFixture() {
        Engine::Camera& camera = render.AddCamera(Engine::Color::FromBytes(0x1B, 0x0B, 0x2E));
        camera.SetOrthographicSize(9);
        camera.Object().SetTag(Engine::Camera::MainCameraTag);
        root = &render.scene.CreateObject("OrchardBonus");
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            render.driver.Step();
        }
    }
    void Run(double seconds) { render.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    double Now() { return render.driver.Loop().Time(); }
    void Shoot(const std::string& name) {
        render.Draw();
        EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
            render.world, *render.target, Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
    }
    std::size_t Count(const std::string& call) const {
        std::size_t count = 0;
        for (const std::string& line : *model->calls) {
            count += line == call ? 1 : 0;
        }
        return count;
    }

    // A card of 15 multipliers (1 to 15, cell i holding i + 1), the player's five picks and, when asked, one
    // friend who daubs at pick 1.
    static std::shared_ptr<Api::SlotRoomBonusRoundCardDetails> Card(bool withFriend) {
        auto card = std::make_shared<Api::SlotRoomBonusRoundCardDetails>();
        for (int i = 0; i < 15; ++i) {
            card->add_all_card_numbers(static_cast<float>(i + 1));
        }
        for (const float pick : {12.0f, 3.0f, 7.0f, 15.0f, 1.5f}) {
            card->add_player_numbers(pick);
        }
        card->set_current_score(1200);
        card->set_final_score(4350);
        if (withFriend) {
            Api::SlotRoomBonusRoundFriend& mate = *card->add_friends();
            mate.mutable_base_player_info()->set_display_name("<color=red>Eve</color>");
            mate.add_additional_daub_indexes(1);
            mate.set_score(300);
        }
        return card;
    }

    Engine::Testing::RenderFixture render{1080, 1920};
    Engine::SceneObject* root = nullptr;
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<FakeSlotViewModel> model = std::make_shared<FakeSlotViewModel>();
    std::shared_ptr<PendingRewardViewModel> rewards = std::make_shared<PendingRewardViewModel>();
    std::shared_ptr<Application::FakeChatViewModel> chat = std::make_shared<Application::FakeChatViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeFlyingTokens> tokens = std::make_shared<FakeFlyingTokens>();
};

}  // namespace Tovak::SlotClient::Testing
