// The profile's and the bonus codes' endpoints of the local back end: the server repeats the client's checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "backend/LocalBackend.h"
#include "backend/areas/ProfileArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/StoreArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/PlayerProfileRequest.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/ValidatePlayerNameRequest.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Backend {
namespace {

// Sends profile changes, name checks and bonus codes to an in-process back end and checks the
// status, the error code and what the next log-in reports. Requests go out through Post, and LogIn
// reads back what the server kept, so a test sees stored state and not just a reply. Where a test
// needs a purchase or a switch, it sets it directly on the back end's areas between requests. Each
// test gets its own back end, so a name change or code used in one does not reach another.
class ProfileAreaTest : public ::testing::Test {
protected:
    // Returns the whole outcome without judging it, because the tests need refusals and their
    // error codes as much as successes.
    Net::HttpTransferOutcome Post(const std::string& path, const google::protobuf::Message& body) {
        return Testing::PostTo(driver, transport, backend, path, body.SerializeAsString());
    }
    // Every call sends the complete profile, so an argument left out sends its default and does
    // not mean "unchanged": a call with just a name puts the frame back to white.
    Net::HttpTransferOutcome Profile(const std::string& name, Api::ItemId frame = Api::PlayerFrameWhite,
                                     Api::ItemId nameplate = Api::PlayerNameplateBlue, int unlockable = 0) {
        Api::PlayerProfileRequest asked;
        asked.set_player_name(name);
        asked.set_profile_image("profile://3");
        asked.set_frame(frame);
        asked.set_unlockable_frame(unlockable);
        asked.set_nameplate(nameplate);
        return Post("profile", asked);
    }
    // A reply that fails to parse is recorded as a failure, but the function still returns, so
    // later checks in the same test also run.
    Api::AuthorizationResponse LogIn() {
        Api::AuthorizationResponseV2 reply;
        EXPECT_TRUE(Api::Parse(Post("authorization/v2", Api::AuthorizationRequest()).body, reply));
        return reply.authorization_response();
    }

    // The order of these members matters: the transport is built from the back end's certificate,
    // so the back end must be constructed first. Destruction runs the other way, and the transport
    // goes before the back end it talks to.
    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(ProfileAreaTest, NamesOutsideTheRulesAreRefused) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The valid names sit on both length limits, three and ten characters, and the refused ones
    // just outside them at two and eleven. "semi-colon" is ten characters long, so its hyphen is
    // what gets it refused, and the last name fails on its accented letter.
    for (const Case& c :
         {Case{"abc", true}, Case{"Ten Chars1", true}, Case{"ab", false}, Case{"Eleven Char", false},
          Case{"semi-colon", false}, Case{"caf\xc3\xa9", false}}) {
        SCOPED_TRACE(c.name);
        Api::ValidatePlayerNameRequest asked;
        asked.set_player_name(c.name);
        const Net::HttpTransferOutcome outcome = Post("profile/validate-name", asked);
        EXPECT_EQ(outcome.statusCode, c.valid ? 200 : 400);
        if (!c.valid) {
            EXPECT_EQ(Testing::ErrorCodeOf(outcome), ProfileArea::InvalidNameCode);
        }
    }
}

TEST_F(ProfileAreaTest, TheFreeChangeComesOnceAndAPaidOneNeedsAReceiptEach) {
    // The first new name is free and uses up the free change, which the log-in then reports so
    // that the client can tell.
    EXPECT_EQ(Profile("Rosa").statusCode, 200);
    EXPECT_TRUE(LogIn().player_state().player_name_already_changed());
    const Net::HttpTransferOutcome unpaid = Profile("Rosalind");
    EXPECT_EQ(Testing::ErrorCodeOf(unpaid), ProfileArea::NameChangeNotPaidCode);
    // The picture, frame and nameplate change without a new name.
    EXPECT_EQ(Profile("Rosa", Api::PlayerFrameParty).statusCode, 200);

    // One purchase pays for one change: "Rosalind" uses it up, and "Rosie" straight after is
    // refused again.
    backend.Area<StoreArea>().SetBoughtBefore(ProfileArea::NameChangeProduct);
    EXPECT_EQ(Profile("Rosalind").statusCode, 200);
    EXPECT_EQ(Testing::ErrorCodeOf(Profile("Rosie")), ProfileArea::NameChangeNotPaidCode);

    // The refused "Rosie" must have left no trace, so the name is still "Rosalind". The frame is
    // white again, not the party one, because the paid change was sent with the default frame.
    const Api::AuthorizationResponse logIn = LogIn();
    EXPECT_EQ(logIn.player_profile().name(), "Rosalind");
    EXPECT_EQ(logIn.player_profile().profile_image_uri(), "profile://3");
    EXPECT_EQ(logIn.player_profile().frame(), Api::PlayerFrameWhite);
    EXPECT_EQ(logIn.player_profile().nameplate(), Api::PlayerNameplateBlue);
}

TEST_F(ProfileAreaTest, LockedFramesAndNameplatesAreRefused) {
    // An empty name keeps the name rules and the paid change out of the way, so the refusal can
    // come from the item alone.
    EXPECT_EQ(Testing::ErrorCodeOf(Profile("", Api::PlayerFrameDiamond)), ProfileArea::LockedItemCode);
    EXPECT_EQ(Testing::ErrorCodeOf(Profile("", Api::PlayerFrameWhite, Api::PlayerNameplateRainbow)),
              ProfileArea::LockedItemCode);
    // This request and the next differ in the unlockable frame's number alone, so that number
    // decides between refusal at 9 and acceptance at 2.
    EXPECT_EQ(Testing::ErrorCodeOf(Profile("", static_cast<Api::ItemId>(1500), Api::PlayerNameplateBlue, 9)),
              ProfileArea::LockedItemCode);
    EXPECT_EQ(Profile("", static_cast<Api::ItemId>(1500), Api::PlayerNameplateBlue, 2).statusCode, 200);
    EXPECT_EQ(LogIn().player_profile().unlockable_frame(), 2);
}

TEST_F(ProfileAreaTest, TheBonusCodeIsTakenOnceAndOthersAreRefusedByKind) {
    EXPECT_FALSE(LogIn().configs().ref_code_enabled());
    // The codes are off until switched on here, and the log-in's flag follows the switch.
    backend.Area<ProfileArea>().SetBonusCodesEnabled(true);
    EXPECT_TRUE(LogIn().configs().ref_code_enabled());
    struct Case {
        std::string code;
        int status;
        int error;
    };
    // The order of the cases matters: the second sends the code that the first has just used up,
    // and would succeed if it ran alone. An error of -1 stands for a reply without an error code.
    // The last code carries an escaped slash, so it stays one path segment on its way to the
    // server.
    for (const Case& c : {Case{"WELCOME10", 200, -1}, Case{"WELCOME10", 400, ProfileArea::CodeUsedCode},
                          Case{"SUMMER23", 400, ProfileArea::CodeExpiredCode},
                          Case{"NOPE%2F..", 400, ProfileArea::CodeUnknownCode}}) {
        SCOPED_TRACE(c.code);
        const Net::HttpTransferOutcome outcome =
            Testing::PostTo(driver, transport, backend, "referral-code/" + c.code, std::nullopt);
        EXPECT_EQ(outcome.statusCode, c.status);
        EXPECT_EQ(Testing::ErrorCodeOf(outcome), c.error);
    }
    // Four requests were sent but one code was accepted, so exactly one invitee reward may be
    // waiting.
    const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
    int invitee = 0;
    for (const Api::BonusReward& reward : pending.bonus_rewards()) {
        invitee += reward.type() == Api::ref_code_invitee ? 1 : 0;
    }
    EXPECT_EQ(invitee, 1);
    // Taking a code also turns the flag off for this player, although the switch set above was not
    // touched again.
    EXPECT_FALSE(LogIn().configs().ref_code_enabled());
}

}  // namespace
}  // namespace Tovak::Backend
