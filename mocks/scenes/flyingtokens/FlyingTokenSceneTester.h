#pragma once

#include <memory>

#include "app/contracts/popups/IShellPopUps.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Mock {

// Plays reward tokens and the reward pop-ups that end in them, by hand: volleys of an item flying from the
// tester's place (and from two more starts) to their top-bar counters, their speed-up, and six reward
// pop-ups on canned rewards whose collect grants nothing.
class FlyingTokenSceneTester final : public Framework::ADisposableView {
public:
    Api::ItemId _itemId = Api::Coins;
    int _amount = 1000;
    int _tokenAmount = 10;
    float _tokenFlightDuration = 0.4f;
    float _tokenSpawnDelay = 0.1f;
    float _speedUpDuration = 0.2f;
    // Screen pixels: the tokens fly on the overlay's screen canvas, whose world is the screen.
    float _explosionRange = 150;
    float _explosionDuration = 0.3f;
    Engine::Ref<Engine::Transform> _secondVolleyStart;
    Engine::Ref<Engine::Transform> _thirdVolleyStart;
    Api::ItemId _secondVolleyItemId = Api::BingoCredits;
    Api::ItemId _thirdVolleyItemId = Api::Xp;
    // Turns world positions into screen points; none on a screen-space canvas, whose positions are the
    // screen's.
    Engine::Ref<Engine::Camera> _camera;
    using Level = Di::Level<FlyingTokenSceneTester, Framework::ADisposableView>;
    using References =
        Engine::References<&FlyingTokenSceneTester::_secondVolleyStart,
                           &FlyingTokenSceneTester::_thirdVolleyStart, &FlyingTokenSceneTester::_camera>;

    void Init(std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
              std::shared_ptr<Application::IEconomyPopUps> economyPopUps,
              std::shared_ptr<Application::IShellPopUps> shellPopUps,
              std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
              std::shared_ptr<Core::Random> random);
    using Injection = Di::Method<&FlyingTokenSceneTester::Init>;

    const std::shared_ptr<Framework::IGenericPopUpViewModel>& GenericPopUpViewModel() const {
        return genericPopUps_;
    }

    void SendVolley();
    void SendVolleys();
    void SpeedUp();
    void ShowDailyBonusPopUp();
    void ShowFacebookBonusPopUp();
    void ShowFriendInviteeRewardPopUp();
    void ShowFriendInviterRewardPopUp();
    void ShowFriendInvitePopUp();
    void ShowRoundRewardPopUp();

    // A new canned reward: twelve payouts, each drawn from 0 up to its bound.
    Api::BonusReward CannedReward();

private:
    void SendVolleyFrom(Api::ItemId item, const Engine::Transform& start);
    void Show(const Rx::Observable<Rx::Unit>& popUp);

    std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokens_;
    std::shared_ptr<Application::IEconomyPopUps> economyPopUps_;
    std::shared_ptr<Application::IShellPopUps> shellPopUps_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUps_;
    std::shared_ptr<Core::Random> random_;
};

}  // namespace Tovak::Mock
