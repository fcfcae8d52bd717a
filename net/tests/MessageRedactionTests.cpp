// What the server connection's log lines show of a wire message.
#include <gtest/gtest.h>

#include <string>

#include "net/MessageRedaction.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/ApplyReferralCodeRequest.pb.h"
#include "protocol/api/BingoHallCodeActivationRequest.pb.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"

namespace Tovak::Net {
namespace {

// The player's referral code and invite link, and a hall's prize code, never reach a log line; the rest of
// the message does.
TEST(MessageRedactionTest, TheReferralCodeLinksAndTheVideoTokenAreMaskedAndTheRestKept) {
    Api::ReferralTrackResponse track;
    // The loop below searches only for CORVEL7, the tail of this link, so a mask that left the
    // host and path readable would still pass.
    track.set_player_referral_link("https://corvel.example/invite/CORVEL7");
    track.set_current_invites_counter(4);
    Api::AddReferralLinkRequest reported;
    reported.set_link("https://corvel.example/invite/CORVEL7");
    Api::ApplyReferralCodeRequest bonus;
    bonus.set_code("WELCOME10");
    Api::StartStreamResponse stream;
    stream.set_agora_token("video-secret-123");
    stream.set_host_id("host-9");
    Api::BingoHallCodeResponse hallCode;
    hallCode.set_code("700576");
    hallCode.set_unclaimed_rewards(1);
    Api::BingoHallCodeActivationRequest redeemed;
    redeemed.set_code("700576");
    // The element type is spelled out because the six addresses have different pointer types, from
    // which a bare braced list could deduce no common one.
    for (const google::protobuf::Message* message : std::initializer_list<const google::protobuf::Message*>{
             &track, &reported, &bonus, &stream, &hallCode, &redeemed}) {
        const std::string text = RedactedLogText(*message);
        // Without this check, an empty text would pass the search for secrets below.
        EXPECT_NE(text.find("***"), std::string::npos) << text;
        // Each text is searched for all four values, though a message carries just one of them;
        // the other three searches pass trivially.
        for (const char* secret : {"CORVEL7", "WELCOME10", "video-secret-123", "700576"}) {
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
        }
    }
    // The link contains no 4, so a match cannot be a leftover of it.
    EXPECT_NE(RedactedLogText(track).find("4"), std::string::npos);
    EXPECT_NE(RedactedLogText(stream).find("host-9"), std::string::npos);
    // Redaction must leave the caller's message as it was, so the link is still whole after two
    // calls on track.
    EXPECT_EQ(track.player_referral_link(), "https://corvel.example/invite/CORVEL7")
        << "only the line is masked";
}

}  // namespace
}  // namespace Tovak::Net
