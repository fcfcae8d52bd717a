/*
 * Checks how profile edits become server requests and how accepted values reach the player view
 * model. The fixture logs a guest in against a scripted server, whose recorded requests are parsed
 * back and compared. Run carries an update through to its end, and the fakes for the view model,
 * the application and the store are set or read directly. The price and purchase of a name change
 * are checked against the store fake alone.
 */
#include "app/player/PlayerProfileService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/tests/ShellSessionTest.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/PlayerProfileRequest.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/ValidatePlayerNameRequest.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"

namespace Tovak::Application {
namespace {

using Net::Testing::ScriptedReply;
using Net::Testing::ScriptStep;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlayerProfileServiceTest : public Testing::ShellSessionTest {
protected:
    PlayerProfileServiceTest() {
        // The answer must be scripted before the log-in asks for it. The token expires a day ahead
        // of the test's clock.
        AnswerLogIn(server, Net::Testing::Authorized("t", "p1", Now() + Core::TimeSpan::FromDays(1)));
        LogInAsGuest();
        // A room is known although the application is not in the Game state yet. This lets the
        // first test show that the state, and not the room, decides whether game_id is sent.
        application->currentRoomGame = Framework::ShowGameModel{"game-7", "Hall", {}};
        server.Script("/profile",
                      {ScriptStep::Answer(ScriptedReply::Protobuf(Api::PlayerProfileResponse()))});
    }

    // Watches the update and pumps until it ends, whether by completing or by an error. The caller
    // must look at values or errors to tell which. An update that does not end fails the test
    // here.
    Rx::Testing::Recorder<Rx::Unit> Run(Rx::Observable<Rx::Unit> update) {
        Rx::Testing::Recorder<Rx::Unit> recorder;
        recorder.Watch(std::move(update));
        EXPECT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
        return recorder;
    }
    // Reads the newest request, so an update must have been sent first: back() needs a list that
    // is not empty.
    Api::PlayerProfileRequest LastProfileRequest() const {
        Api::PlayerProfileRequest request;
        server.RequestsTo("/profile").back().ParseBody(request);
        return request;
    }

    std::shared_ptr<FakePlayerViewModel> playerViewModel = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    // Declared last because its initializer uses the fakes above it.
    PlayerProfileService profiles{session, playerViewModel, application, store};
};

TEST_F(PlayerProfileServiceTest, AnAcceptedUpdateAppliesToThePlayerWithTheGameIdOnlyInAGame) {
    EXPECT_EQ(Run(profiles.UpdateProfile("Mara", "profile://3", static_cast<Api::ItemId>(1003),
                                         static_cast<Api::ItemId>(1102)))
                  .values.size(),
              1u);
    Api::PlayerProfileRequest request = LastProfileRequest();
    EXPECT_EQ(request.player_name(), "Mara");
    EXPECT_EQ(request.frame(), 1003);
    EXPECT_EQ(request.unlockable_frame(), 0);
    EXPECT_FALSE(request.is_player_name_change_flow());
    EXPECT_EQ(request.game_id(), "");
    // The view model gets one call for each part of the profile, in this order: image, name,
    // frame, nameplate.
    EXPECT_THAT(playerViewModel->calls,
                ElementsAre("UpdateProfileImage(profile://3)", "UpdateName(Mara)",
                            "UpdateProfileFrameImage(1003, 0)", "UpdateChatNameplate(1102)"));

    application->state = Framework::ApplicationState::Game;
    // The plain number 9 selects the overload for unlockable frames. The request then carries the
    // marker Api::Frame as its frame and 9 as the unlockable one, where the first call sent 1003
    // and 0.
    Run(profiles.UpdateProfile("Mara", "profile://3", 9, static_cast<Api::ItemId>(1102)));
    request = LastProfileRequest();
    EXPECT_EQ(request.frame(), Api::Frame);
    EXPECT_EQ(request.unlockable_frame(), 9);
    EXPECT_EQ(request.game_id(), "game-7");

    // The name-change prompt sends the room's id in the lobby too.
    application->state = Framework::ApplicationState::Lobby;
    Run(profiles.UpdateProfileChangeNamePopup("Kit", "profile://3", Api::Frame, 9,
                                              static_cast<Api::ItemId>(1102)));
    request = LastProfileRequest();
    EXPECT_TRUE(request.is_player_name_change_flow());
    EXPECT_EQ(request.game_id(), "game-7");
}

TEST_F(PlayerProfileServiceTest, ARefusedUpdateReachesTheCallerAndChangesNothing) {
    // Takes the place of the reply that the constructor scripted for the same path.
    server.Script("/profile",
                  {ScriptStep::Answer(ScriptedReply::Json(400, R"({"code":16,"message":"bad name"})"))});
    const auto recorder =
        Run(profiles.UpdateProfile("Bad", "profile://3", static_cast<Api::ItemId>(1003), Api::None));
    EXPECT_EQ(recorder.errors.size(), 1u);
    // Nothing may be written to the view model before the server has accepted, or the player would
    // see a refused name.
    EXPECT_THAT(playerViewModel->calls, IsEmpty());
}

TEST_F(PlayerProfileServiceTest, NamesAreValidatedAndProposedByTheServer) {
    server.Script("/profile/validate-name",
                  {ScriptStep::Answer(ScriptedReply::Protobuf(Api::ValidatePlayerNameResponse()))});
    Api::GeneratePlayerNameResponse proposal;
    proposal.set_player_name("LuckyOtter");
    server.Script("/profile/generate-name", {ScriptStep::Answer(ScriptedReply::Protobuf(proposal))});

    EXPECT_EQ(Run(profiles.ValidateName("Mara")).values.size(), 1u);
    Api::ValidatePlayerNameRequest validated;
    server.RequestsTo("/profile/validate-name").back().ParseBody(validated);
    EXPECT_EQ(validated.player_name(), "Mara");

    Rx::Testing::Recorder<std::shared_ptr<Api::GeneratePlayerNameResponse>> generated;
    generated.Watch(profiles.GeneratePlayerName());
    // Pumped here because Run takes only observables of Rx::Unit. The assertions stop the test
    // before values[0] could be read from an empty list.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return generated.Ended(); }));
    ASSERT_EQ(generated.values.size(), 1u);
    EXPECT_EQ(generated.values[0]->player_name(), "LuckyOtter");
}

TEST_F(PlayerProfileServiceTest, TheNameChangeIsPricedAndBoughtForRealMoney) {
    // A product that the store does not list gives an empty price and no error. Once listed at
    // 1.5, it reads "$1.50".
    EXPECT_EQ(profiles.GetNameChangePrice(), "");
    store->items["com.tovak.changename"] = std::make_shared<FakeStoreItem>("com.tovak.changename", 1.5f);
    EXPECT_EQ(profiles.GetNameChangePrice(), "$1.50");

    std::vector<bool> results;
    profiles.BuyNameChange(
        [&](bool success, std::shared_ptr<const IPurchaseResult>) { results.push_back(success); });
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].productId, "com.tovak.changename");
    EXPECT_FALSE(store->purchases[0].softCurrency);
    // The purchase stays open until the store finishes it; the callback then runs once with the
    // store's result.
    store->Finish(true);
    EXPECT_THAT(results, ElementsAre(true));
}

}  // namespace
}  // namespace Tovak::Application
