// The tutorial scene's gift and reward pop-ups, with the live room's picker and the economy's round reward
// rows, on a 1080 x 1920 canvas over recording fakes, on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "economy/views/round/RoundRewardItemView.h"
#include "economy/views/round/RoundRewardPopUpMonoInstaller.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/images/NullImageViewModel.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/views/TutorialGiftPopUpView.h"
#include "onboarding/views/TutorialPopUpTemplates.h"
#include "onboarding/views/TutorialRewardPopupView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Image.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/RoundRewardItem.pb.h"
#include "room/contracts/testing/FakeChatViewModel.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/contracts/views/AGiftPickerView.h"
#include "room/views/gifts/GiftContainerItemView.h"
#include "room/views/gifts/GiftTemplates.h"
#include "room/views/gifts/GiftView.h"

namespace Tovak::Application::Testing {
namespace {

// The upcast makes the pointer's type exactly the interface being bound. Ownership is shared with
// the fixture, so a test reads its recordings from the same fake the pop-ups use.
template <class T, class Fake>
void BindAs(Di::Container& c, const std::shared_ptr<Fake>& fake) {
    c.Bind<T>().FromInstance(std::static_pointer_cast<T>(fake));
}

// Puts every gift on page 1, so position alone orders them.
Api::GiftItem Gift(Api::ItemId id, int position, int price, const std::string& name) {
    Api::GiftItem gift;
    gift.set_gift_id(id);
    gift.set_page(1);
    gift.set_position(position);
    gift.set_price_coins(price);
    gift.set_display_name(name);
    return gift;
}

// Both pop-ups placed closed on the tutorial's canvas, injected from a scene context.
struct TutorialPopUps : Engine::Testing::EventFixture {
    // The fakes are shared pointers made before the constructor body runs, so the body can fill
    // them and then bind the same objects.
    std::shared_ptr<FakeGiftService> gifts = std::make_shared<FakeGiftService>();
    std::shared_ptr<FakeChatViewModel> chat = std::make_shared<FakeChatViewModel>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    // Takes the type registry, so it has to be declared after types: members are initialised in
    // order of declaration.
    Engine::AssetSystem assets{driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Tutorial");
    Engine::Testing::HeadlessScreen screen{world};
    // Plain pointers to views that live in the scene. They are set once in the constructor and
    // dangle if a test destroys the pop-up's object.
    Views::TutorialGiftPopUpView* giftPopUp = nullptr;
    Views::TutorialRewardPopupView* rewardPopUp = nullptr;

    TutorialPopUps() {
        Views::GiftTemplates::AddTemplates(*catalog);
        assets.AddCatalog(catalog);
        // Seven gifts at positions 0 to 6, priced from 10 to 150 coins. The tests rely on the
        // first, the thumbs-up.
        gifts->gifts = std::vector<Api::GiftItem>{
            Gift(Api::ThumbUpGift, 0, 10, "Thumbs Up"), Gift(Api::SmileyGift, 1, 20, "Smile"),
            Gift(Api::HeartGift, 2, 30, "Heart"),       Gift(Api::CoffeeCupGift, 3, 40, "Coffee"),
            Gift(Api::BalloonGift, 4, 60, "Flower"),    Gift(Api::FireworkGift, 5, 80, "Sunshine"),
            Gift(Api::CoinDropGift, 6, 150, "Coin Drop"),
        };
        // A balance of 1000 covers even the dearest gift at 150, so no test here runs short of
        // coins.
        inventory->coins.SetValue(1000);
        inventory->level.SetValue(1);
        // Both gift unlock steps start as already seen, so the tests begin past them.
        unlocks->steps[Framework::FeaturesUnlockSteps::GiftsButtons] = FeatureUnlockStepStates::Seen;
        unlocks->steps[Framework::FeaturesUnlockSteps::GiftsChooseWindow] = FeatureUnlockStepStates::Seen;
        auto& back = AddRect(canvasObject, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        back.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::FromBytes(0x24, 0x10, 0x4A));
        // The pop-ups are built before anything is bound, because the reward rows' binding below
        // needs the finished reward list, and the scene has to hold both views when it is
        // injected.
        giftPopUp = &Views::BuildTutorialGiftPopUp(canvasObject, &Views::GiftTemplates::BuildTutorialPicker);
        rewardPopUp = &Views::BuildTutorialRewardPopUp(canvasObject);
        Di::Container& c = context->Container();
        BindAs<IGiftViewModel>(c, gifts);
        BindAs<IChatViewModel>(c, chat);
        BindAs<IStoreViewModel>(c, store);
        BindAs<Framework::IInventoryViewModel>(c, inventory);
        BindAs<IPlayerViewModel>(c, player);
        BindAs<IFeaturesUnlockService>(c, unlocks);
        c.Bind<Framework::IImageViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IImageViewModel>(std::make_shared<Framework::NullImageViewModel>()));
        c.Bind<Framework::IAudioService>().FromInstance(std::static_pointer_cast<Framework::IAudioService>(
            std::make_shared<Framework::FakeAudioService>()));
        // Rows are bound against this pop-up's own list, which is why a row taken from the pool is
        // later found with that list as its parent.
        Views::BindRoundRewardRows(c, *rewardPopUp->_rewardList);
        // Comes after the last binding and before the context starts, so the views are injected
        // from a complete container.
        Engine::InjectOnStart(*context, scene);
        context->Start();
        // Two frames pass before a test touches the pop-ups, so they have been through their
        // start-up by then.
        driver.Step();
        driver.Step();
    }
    // The context goes first, while the scene, the asset system and the fakes it refers to are
    // still alive. Left to member order, the screen would be destroyed before it.
    ~TutorialPopUps() { context.reset(); }

    // An unchecked cast. It holds because the constructor passes
    // GiftTemplates::BuildTutorialPicker as the builder of the picker; another builder would need
    // a look here.
    Views::GiftView& Picker() const { return static_cast<Views::GiftView&>(*giftPopUp->_giftView); }
    std::string SendCaption() const { return giftPopUp->_sendButtonText->Text(); }
    bool SendResponds() const { return giftPopUp->_sendButton->IsInteractable(); }
    void Run(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Checks only that the picture could be written. Its content is not compared with anything.
    void Shoot(const std::string& name) {
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("onboarding") / (name + ".png")));
    }
};

// After the press the caption stays SEND for one second, then shows 10 minus the seconds passed: 9
// after the first, 1 after the ninth. The tenth second brings SEND back and the button with it.
TEST(TutorialGiftPopUpView, SendingTellsTheChatSendsTheChosenGiftAndCountsNineToOneBeforeSendComesBack) {
    TutorialPopUps f;
    f.giftPopUp->Open();
    f.Run(0.5);
    // The close button stays off, so the player cannot leave the pop-up that way before sending.
    EXPECT_FALSE(f.giftPopUp->_closeButton->IsInteractable()) << "the tutorial keeps it open";
    // Only the thumbs-up can be chosen in the tutorial's picker; its icon chose it.
    ASSERT_TRUE(f.Picker().ChosenGift().has_value());
    EXPECT_EQ(f.Picker().ChosenGift()->itemId, Api::ThumbUpGift);

    f.giftPopUp->_sendButton->Press();
    EXPECT_EQ(f.chat->sent, std::vector<std::string>{"Sent a Thumbs Up"});
    // The chat line is built from the gift's display name, and the service gets the id and the
    // same name. The whole list is compared, so a second send would fail too.
    EXPECT_EQ(*f.gifts->calls, std::vector<std::string>{"SendGift(ThumbUpGift, false, Thumbs Up)"});
    EXPECT_FALSE(f.SendResponds());
    EXPECT_EQ(f.SendCaption(), "SEND") << "the first second";
    std::vector<std::string> captions;
    // The caption is read after each full second, so a skipped or repeated number shows up in the
    // compared list.
    for (int second = 1; second <= 9; ++second) {
        f.Run(1);
        captions.push_back(f.SendCaption());
        EXPECT_FALSE(f.SendResponds()) << second;
        if (second == 3) {
            f.Shoot("tutorial-gift-countdown");
        }
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    f.Run(1);
    EXPECT_EQ(f.SendCaption(), "SEND");
    EXPECT_TRUE(f.SendResponds());
    // Three more seconds would reveal a timer that kept running and went on to rewrite the
    // caption.
    f.Run(3);
    EXPECT_EQ(f.SendCaption(), "SEND") << "the countdown stopped";
    EXPECT_EQ(f.gifts->calls->size(), 1u) << "nothing is sent again";
}

TEST(TutorialGiftPopUpView, BuyCoinsWaitsForTheCoinStoreAndNothingChosenSendsNothing) {
    TutorialPopUps f;
    f.giftPopUp->Open();
    f.Run(0.5);
    f.giftPopUp->_buyButton->Press();
    // Fatal, because the lines below read the first entry, which an empty list does not have.
    ASSERT_EQ(f.store->openings.size(), 1u);
    EXPECT_EQ(f.store->openings.front().first, Framework::StoreType::Coins);
    EXPECT_FALSE(f.store->openings.front().second) << "no rewarded-video offer";
    EXPECT_FALSE(f.giftPopUp->_buyButton->IsInteractable());
    // Runs the callback the fake store kept, as if the store had closed without a purchase. Until
    // then the buy button stays off.
    f.store->closings.front()(false);
    EXPECT_TRUE(f.giftPopUp->_buyButton->IsInteractable()) << "whatever the result";

    // Switching the chosen gift's toggle off leaves nothing selected. The press must then reach
    // neither the gift service nor the chat, and since Send still responds, no countdown has
    // begun.
    f.Picker().SelectedGift()->Toggle()->SetIsOn(false);
    f.giftPopUp->_sendButton->Press();
    EXPECT_TRUE(f.gifts->calls->empty());
    EXPECT_TRUE(f.chat->sent.empty());
    EXPECT_TRUE(f.SendResponds());
}

TEST(TutorialGiftPopUpView, TheCountdownEndsWithThePopUp) {
    auto f = std::make_unique<TutorialPopUps>();
    f->giftPopUp->Open();
    f->Run(0.5);
    f->giftPopUp->_sendButton->Press();
    // The object is destroyed while the countdown is under way, and giftPopUp must not be used
    // after this line. The two seconds that follow cover the first change of caption, so a
    // countdown that outlived its view would run into the destroyed object.
    f->giftPopUp->Object().DestroyImmediate();
    f->Run(2);
    EXPECT_EQ(f->gifts->calls->size(), 1u);
}

// A reward line with only its type, place and ball count set.
Api::RoundRewardItem Line(int place, int balls) {
    Api::RoundRewardItem line;
    line.set_type(Api::RoundRewardType::parimutuel);
    line.set_place(place);
    line.set_ball_call(balls);
    return line;
}

TEST(TutorialRewardPopupView, RewardsTakePooledRowsInOrderAndClosingGivesThemBack) {
    TutorialPopUps f;
    f.rewardPopUp->Open();
    f.rewardPopUp->AddReward(Line(1, 24));
    f.rewardPopUp->AddReward(Line(2, 31));
    f.Run(1);
    // Fatal, since the rows are read by index below.
    ASSERT_EQ(f.rewardPopUp->Rows().size(), 2u);
    for (const auto& row : f.rewardPopUp->Rows()) {
        EXPECT_TRUE(row->Object().ActiveSelf());
        EXPECT_EQ(row->Object().Parent(), f.rewardPopUp->_rewardList.Get());
    }
    // A lower sibling index comes earlier in the list, so the reward added first has to stand
    // before the second.
    EXPECT_LT(f.rewardPopUp->Rows()[0]->Object().SiblingIndex(), f.rewardPopUp->Rows()[1]->Object().SiblingIndex());
    f.Shoot("tutorial-reward-popup");
    // The address is taken before closing, because Close empties Rows. It stays usable afterwards
    // because the row goes back to its pool, switched off but not destroyed.
    const Engine::SceneObject* first = &f.rewardPopUp->Rows()[0]->Object();
    f.rewardPopUp->Close();
    EXPECT_TRUE(f.rewardPopUp->Rows().empty());
    EXPECT_FALSE(first->ActiveSelf());
    // A row given back is reused.
    f.rewardPopUp->Open();
    f.rewardPopUp->AddReward(Line(3, 40));
    // Two rows were made and both given back, so the third reward takes one of them and the total
    // stays 2. A row made anew would bring it to 3.
    EXPECT_EQ(f.context->Container().Resolve<Views::RoundRewardItemView::Pool>()->NumTotal(), 2);
}

}  // namespace
}  // namespace Tovak::Application::Testing
