// The moments pack reward pop-up, headless on a 1080 x 1920 canvas: the wrapper and headline of the pack's
// best card, its opening on a tap or by itself, the dealing, the analytics and the cards counted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "collections/contracts/popups/CollectionsPopUpService.h"
#include "collections/contracts/testing/FakeMomentsShadowService.h"
#include "collections/moments/views/tests/MomentsViewsFixture.h"
#include "framework/Config.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Core::TimeSpan;
using State = ReceivingPacksDummy::State;

// The fixture makes the pop-up from the catalogue's template, fills it with a pack and opens it.
// Tests then advance the clock or press its buttons, and read the result from the stage's state,
// the recorded analytics and the calls noted by the fakes. `collected` counts how often the
// collect callback ran.
class MomentsPackRewardPopUpTest : public MomentsViewsFixture {
protected:
    // Builds a pack whose cards all come from one set: 3 becomes the card id "set-stage-3". The
    // order of the numbers is the order of the cards, and a number may be repeated.
    static Api::PackReward Pack(const std::vector<int>& cards, const std::string& trigger = "bingo_round") {
        Api::PackReward pack;
        pack.set_pack_id("pack-1");
        pack.set_trigger_name(trigger);
        for (int c : cards) {
            // add_cards() returns a message owned by the pack, so filling it through the reference
            // fills the pack itself.
            Api::CardReward& card = *pack.add_cards();
            card.set_set_id("set-stage");
            card.set_card_id("set-stage-" + std::to_string(c));
        }
        return pack;
    }
    MomentsPackRewardPopUpView& PopUp(const Api::PackReward& pack, bool welcome = false, bool last = true) {
        Engine::AssetCatalog::Entry* entry = catalog->Find(CollectionsPopUpAddresses::MomentsPackRewardPopUp);
        EXPECT_NE(entry, nullptr);
        // The catalogue entry hands out an untyped pointer. It is asked for a SceneTemplate by
        // type, which is what makes the static cast valid. The template is then kept in
        // `templates` while the view is instantiated from it.
        templates.push_back(std::static_pointer_cast<Engine::SceneTemplate>(
            entry->Make(Di::TypeOf<Engine::SceneTemplate>(), *types)));
        auto& view = *context->Container().InstantiateComponent<MomentsPackRewardPopUpView>(
            *templates.back(), Engine::HandleOf(canvas).get());
        // The pack and the collect callback are both given before Open(). The one frame after it
        // lets the pictures load, so the tests start from a closed pack that is ready to open.
        view.SetData(pack, nullptr, welcome, last);
        // ReturnUnit() yields one value and completes at once, so collecting never holds up the
        // pop-up's closing here.
        view.SetDoOnCollect([this] {
            ++collected;
            return Rx::Observable<>::ReturnUnit();
        });
        view.Open();
        f.driver.Step();
        return view;
    }
};

TEST_F(MomentsPackRewardPopUpTest, AGoldAndTwoCommonCardsShowTheGoldWrapperAndOpenAfterOneAndAHalfSeconds) {
    MomentsPackRewardPopUpView& view = PopUp(Pack({3, 8, 2}));
    ReceivingPacksDummy& stage = *view._animationScript;
    EXPECT_EQ(view._packInfoLabel->Text(), "You've just received\n<size=80>A GOLD PACK</size> from");
    EXPECT_EQ(view._triggerLabel->Text(), "WINNING A BINGO!");
    EXPECT_EQ(stage.Wrapper(), stage.WrapperGold.Get());
    EXPECT_FALSE(stage.WrapperBasic->ActiveSelf());
    EXPECT_EQ(stage.CurrentState(), State::PackVisible);
    // Each card is counted as collected, in the pack's order.
    EXPECT_EQ(*moments->calls, (std::vector<std::string>{"CollectCard(set-stage, set-stage-3)",
                                                         "CollectCard(set-stage, set-stage-8)",
                                                         "CollectCard(set-stage, set-stage-2)"}));
    // The analytics of the showing are read before anything opens the pack, so the event belongs
    // to the wrapper's appearance and not to the opening.
    const auto shown = Analytics(Framework::AnalyticsHook::bingo_moments_pack_shown);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(Value(shown[0], "pack_type"), "moment_rarity_gold");
    EXPECT_EQ(Value(shown[0], "album_id"), "album-summer");
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    Shoot("pack-gold-wrapper");
    // With the second before, 1.4 s have run since the first frame, just short of the 1.5 s after
    // which the pack opens by itself. The next 0.2 s make it 1.6 s and cross that limit, so the
    // two checks hold the delay between them.
    f.driver.RunFor(TimeSpan::FromSeconds(0.4));
    EXPECT_EQ(stage.CurrentState(), State::PackVisible) << "the pictures loaded in the first frame";
    f.driver.RunFor(TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(stage.CurrentState(), State::PackOpening);
    // Two seconds are enough for the wrapper to go and the three cards to be dealt. The headline
    // changes from "received" to "unwrapped" on the way.
    f.driver.RunFor(TimeSpan::FromSeconds(2));
    EXPECT_EQ(stage.CurrentState(), State::CardsVisible);
    EXPECT_EQ(view._packInfoLabel->Text(), "You unwrapped\n<size=80>A GOLD PACK!</size>");
    for (MomentsCardView* card : view.Cards()) {
        EXPECT_TRUE(card->Object().ActiveSelf());
    }
    // Cards() follows the pack's order, so index 0 is card 3 and index 2 is card 2.
    EXPECT_TRUE(view.Cards()[0]->_newMarker->ActiveSelf()) << "a card not owned before is new";
    EXPECT_FALSE(view.Cards()[2]->_newMarker->ActiveSelf()) << "a second copy is not";
    Shoot("pack-dealt");

    view._confirmButton->Press();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_EQ(collected, 1);
    const auto opened = Analytics(Framework::AnalyticsHook::bingo_moments_pack_opened);
    ASSERT_EQ(opened.size(), 1U);
    // The ids are sent as the text of a JSON array, in the pack's order and without spaces. The
    // comparison is on the exact text, so a change of separator would fail here too.
    EXPECT_EQ(Value(opened[0], "card_ids"), R"(["set-stage-3","set-stage-8","set-stage-2"])");
    EXPECT_EQ(Value(opened[0], "cards_amount"), "3");
    EXPECT_EQ(Value(opened[0], "pack_id"), "pack-1");
}

TEST_F(MomentsPackRewardPopUpTest, ATapOpensAtOnceAndTheWelcomePacksAlbumButtonOpensTheAlbumOnce) {
    // The two flags mark a welcome pack that is also the last one of its batch. The trigger has no
    // text of its own in the list, so it is shown literally. Its tags must appear as characters,
    // which is why PlainText() is compared.
    MomentsPackRewardPopUpView& view = PopUp(Pack({9, 1}, "my <b>own</b> trigger"), true, true);
    ReceivingPacksDummy& stage = *view._animationScript;
    EXPECT_EQ(stage.Wrapper(), stage.WrapperAce.Get()) << "an ace beats the rest";
    EXPECT_EQ(view._triggerLabel->PlainText(), "my <b>own</b> trigger")
        << "an unlisted trigger shows as written";
    // The state is checked straight after the press, without a frame between. The tap must also
    // withdraw the scheduled opening, or that would still be pending for a pack already being
    // opened.
    view._stageButton->Press();
    EXPECT_EQ(stage.CurrentState(), State::PackOpening);
    EXPECT_FALSE(stage.IsAutoOpenScheduled());
    // A second tap skips the wrapper's going.
    view._stageButton->Press();
    EXPECT_EQ(stage.CurrentState(), State::PackOpened);
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_EQ(stage.CurrentState(), State::CardsVisible);
    ASSERT_EQ(Analytics(Framework::AnalyticsHook::bingo_moments_intro_shown).size(), 1U);

    // Two presses with no frame between them stand for a double tap. The counts below, one collect
    // and one intro_opened, show that the second press has no effect.
    view._goToAlbumButton->Press();
    view._goToAlbumButton->Press();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(albums->calls.empty()) << "the album opens when the pop-up's showing asks what follows it";
    Rx::Testing::Recorder<Rx::Unit> album;
    // The album is opened by subscribing to LeadsInto(), not by the press. Two subscriptions still
    // give a single ShowAlbum() call, so whoever asks a second time doesn't open the album again.
    album.Watch(view.LeadsInto());
    album.Watch(view.LeadsInto());
    EXPECT_EQ(albums->calls, std::vector<std::string>{"ShowAlbum()"});
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Analytics(Framework::AnalyticsHook::bingo_moments_intro_opened).size(), 1U);
    const auto actions = Analytics(Framework::AnalyticsHook::bingo_moments_intro_pack_action);
    // The one press reports two actions, first the closing of the pack and then the opening of the
    // album, and their order is checked.
    ASSERT_EQ(actions.size(), 2U);
    EXPECT_EQ(Value(actions[0], "action"), "close");
    EXPECT_EQ(Value(actions[1], "action"), "open");
}

// The one pop-up gatekeeper as small as the pack needs: a pop-up asked for is made from the catalogue's
// template at once, filled and opened; its stream yields when it is closed or confirmed.
class MakingGatekeeper final : public Framework::IOverlayPopUpViewModel {
public:
    using Make = std::function<Framework::APopUpView*(const std::string&, const Framework::PopUpViewKind&)>;
    explicit MakingGatekeeper(Make make) : make_(std::move(make)) {}

    // This gatekeeper has no queue: it reports nothing as open or locked, ignores SetPopUpsLocked,
    // and its WaitForAllPopUps yields at once. A pop-up asked for is therefore never held back by
    // an earlier one.
    bool IsAnyPopupOpened() const override { return false; }
    bool ArePopUpsLocked() const override { return false; }
    void SetPopUpsLocked(bool) override {}
    Stream WaitForAllPopUps() override { return Rx::Observable<>::ReturnUnit(); }
    // Makes, fills and opens the view before returning, so a caller can reach the open view as
    // soon as the call is back. The last flag is ignored.
    Stream ShowPopUpOfKind(const std::string& address, const Framework::PopUpViewKind& kind,
                           std::function<void(Framework::APopUpView&)> doBeforeOpen, bool) override {
        Framework::APopUpView* view = make_(address, kind);
        // A missing view is reported through the stream as an error and not thrown at the caller,
        // so it reaches the subscriber like every other result of the showing.
        if (view == nullptr) {
            return Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error("no view at " + address));
        }
        // The callback puts the data into the view, so it has to run before Open(). The check is
        // needed because calling an empty std::function throws.
        if (doBeforeOpen) {
            doBeforeOpen(*view);
        }
        view->Open();
        // Take(1) ends the stream at whichever comes first. A confirm that is followed by a close
        // therefore yields one value and not two.
        return view->ClosedAsObservable().Merge(view->ConfirmedAsObservable()).Take(1);
    }

private:
    Make make_;
};

// SEE ALBUM leads into the album before the pack's showing ends: what waits for that showing (the lobby's
// next pop-up) comes only once the album has closed, the album not behind it.
TEST_F(MomentsPackRewardPopUpTest,
       SeeAlbumOpensTheAlbumAtTheConfirmAndThePacksShowingEndsWhenTheAlbumCloses) {
    // The configuration is static and outlives the test, so the last line of the test sets it back
    // to false for the tests that follow.
    Framework::Config::UpdateMomentsConfig(true, false, 0);
    MomentsPackRewardPopUpView* view = nullptr;
    // The service asks for the view itself, so the test gets hold of it through the captured
    // `view`, which each showing overwrites. `view` is declared before the gatekeeper because the
    // lambda keeps a reference to it.
    auto gatekeeper = std::make_shared<MakingGatekeeper>(
        [this, &view](const std::string& address, const Framework::PopUpViewKind& kind) {
            view = &Make<MomentsPackRewardPopUpView>(address);
            // kind.find looks up the pop-up on the made object and gives it back as the base type
            // the gatekeeper works with.
            return kind.find(view->Object());
        });
    CollectionsPopUpService popUps(gatekeeper, std::make_shared<FakeMomentsShadowService>());
    for (const bool seeAlbum : {false, true}) {
        SCOPED_TRACE(seeAlbum);
        // The album calls are cleared for each pass, but `collected` is not. It adds up over both
        // passes, hence the 2 at the end: one for the confirm, one for SEE ALBUM.
        albums->calls.clear();
        Rx::Testing::Recorder<Rx::Unit> shown;
        shown.Watch(popUps.ShowMomentsPackRewardPopUp(Pack({9, 1}), nullptr, true, true, [this] {
            ++collected;
            return Rx::Observable<>::ReturnUnit();
        }));
        ASSERT_NE(view, nullptr);
        f.driver.Step();
        // The first tap opens the pack and the second skips the wrapper's going, so one second is
        // enough to have the cards dealt without waiting for the automatic opening.
        view->_stageButton->Press();
        view->_stageButton->Press();
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        ASSERT_EQ(view->_animationScript->CurrentState(), State::CardsVisible);
        EXPECT_TRUE(view->_goToAlbumButton->Object().ActiveInHierarchy()) << "the batch's last pack";
        (seeAlbum ? view->_goToAlbumButton : view->_confirmButton)->Press();
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        // The plain confirm is the counterpart: no album is opened and the showing completes by
        // itself, without albumClosed being raised.
        if (!seeAlbum) {
            EXPECT_TRUE(albums->calls.empty());
            EXPECT_EQ(shown.completions, 1) << "confirmed, nothing follows";
            continue;
        }
        EXPECT_EQ(albums->calls, std::vector<std::string>{"ShowAlbum()"}) << "the album opens at once";
        // The pack has been confirmed and a second has passed, yet the stream must still be
        // silent. Only the albumClosed signal on the next line lets it yield its value and
        // complete.
        EXPECT_TRUE(shown.values.empty()) << "the showing lasts while the album is open";
        albums->albumClosed.OnNext(Rx::Unit{});
        EXPECT_EQ(shown.values.size(), 1U);
        EXPECT_EQ(shown.completions, 1);
    }
    EXPECT_EQ(collected, 2);
    Framework::Config::UpdateMomentsConfig(false, false, 0);
}

TEST_F(MomentsPackRewardPopUpTest, MoreCardsThanPlacesAreCutWithAWarning) {
    // Eight cards for seven places: the last one, a second copy of card 1, is dropped. The cut
    // applies everywhere alike, so the views, the CollectCard calls and the amount in the
    // analytics all say 7.
    MomentsPackRewardPopUpView& view = PopUp(Pack({1, 2, 3, 4, 5, 6, 7, 1}));
    EXPECT_EQ(view.Cards().size(), 7U);
    EXPECT_EQ(moments->calls->size(), 7U);
    EXPECT_EQ(Value(view.CardsData(), "cards_amount"), "7");
    bool warned = false;
    // The whole log is searched, since other lines may stand before or after the warning.
    for (const std::string& line : log->Texts()) {
        warned = warned || line == "WARN|Too much cards in pack to display! Given 8, max supported 7";
    }
    EXPECT_TRUE(warned);
    // Nobody taps, so the four seconds cover the 1.5 s wait as well as the opening and the
    // dealing.
    f.driver.RunFor(TimeSpan::FromSeconds(4));
    Shoot("pack-seven-cards");
}

// The local back end's longest names fit their cards' banners, one that long on one line, a longer one on
// two.
TEST_F(MomentsPackRewardPopUpTest, EachCardShowsItsNumberWhetherItsPictureLoadsOrNot) {
    // Card 9's picture is at an address no catalogue holds.
    moments->album->Sets[0]->mutable_cards(8)->set_prefab_address("Moments/Cards/nowhere");
    // Index 8 above counts from zero and so means card 9. Its address is changed before PopUp()
    // runs the frame in which the pictures load. Card 4 keeps its picture and serves as the
    // comparison.
    MomentsPackRewardPopUpView& view = PopUp(Pack({9, 4}));
    f.driver.RunFor(TimeSpan::FromSeconds(4));
    ASSERT_EQ(view._animationScript->CurrentState(), State::CardsVisible);
    ASSERT_EQ(view.Cards().size(), 2U);
    for (const auto& [card, number] : {std::pair{view.Cards()[0], "#9"}, std::pair{view.Cards()[1], "#4"}}) {
        EXPECT_TRUE(card->_number->Object().ActiveInHierarchy()) << number;
        EXPECT_EQ(card->_number->Text(), number);
    }
    Shoot("pack-numbers");
}

TEST_F(MomentsPackRewardPopUpTest, LongCardNamesStayInsideTheirBanners) {
    const std::vector<std::string> names = {"Last Number", "Golden Ball", "The Longest Night Of All"};
    // Index c holds card c + 1, so the names go to cards 1, 2 and 3. The pack lists the same three
    // in order, which lets the loop below compare Cards()[c] with names[c].
    for (std::size_t c = 0; c < names.size(); ++c) {
        moments->album->Sets[0]->mutable_cards(static_cast<int>(c))->set_display_name(names[c]);
    }
    MomentsPackRewardPopUpView& view = PopUp(Pack({1, 2, 3}));
    f.driver.RunFor(TimeSpan::FromSeconds(4));
    ASSERT_EQ(view._animationScript->CurrentState(), State::CardsVisible);
    for (std::size_t c = 0; c < names.size(); ++c) {
        EXPECT_EQ(view.Cards()[c]->_name->Text(), names[c]);
        // Text() gives the whole name even if the banner had no room for it, so fitting is checked
        // separately.
        EXPECT_FALSE(view.Cards()[c]->_name->IsTruncated()) << names[c];
    }
    Shoot("pack-long-names");
}

TEST_F(MomentsPackRewardPopUpTest, TheIntroCollectsAtOnceWithoutAnAnimation) {
    // The intro has no pack and needs no SetData: the collect callback alone is set before Open(),
    // and pressing confirm is all it takes to collect.
    auto& intro = Make<MomentsIntroPopUpView>(CollectionsPopUpAddresses::MomentsIntroPopUp);
    intro.SetDoOnCollect([this] {
        ++collected;
        return Rx::Observable<>::ReturnUnit();
    });
    intro.Open();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    Shoot("moments-intro");
    intro._confirmButton->Press();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(intro.HasCollected());
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
