// The tour's sweep for secrets in what the game hands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/vandrel-play/OutgoingTexts.h"

namespace Tovak::Play {
namespace {

TEST(OutgoingTextsTest, TextsHoldingASecretAreReportedWithEverySecretMasked) {
    const std::vector<std::string> secrets{"tok-123", "dev-secret", "token="};
    struct Case {
        std::string text;
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases{
        {"GET /games/ 200", {}},
        {"Authorization failed for tok-123", {"Authorization failed for <secret 0>"}},
        {"tok-123 and dev-secret, tok-123 again", {"<secret 0> and <secret 1>, <secret 0> again"}},
        {"https://host/path?token=abc", {"https://host/path?<secret 2>abc"}},
        {"tok-12 is not the token", {}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(TextsHoldingSecrets({one.text}, secrets), one.reported) << one.text;
    }
    EXPECT_TRUE(TextsHoldingSecrets({"anything"}, {""}).empty()) << "an empty secret matches nothing";
}

// What a crash report would carry is kept even with no reporter behind the recorder.
TEST(OutgoingTextsTest, TheCrashRecorderKeepsItsKeysUserAndUserId) {
    CrashFieldsRecorder recorder(nullptr, nullptr);
    recorder.SetCustomKey("game-mode", "bingo");
    recorder.SetCustomKey("game-mode", "lobby");
    recorder.SetUser({"player-7", "Ann"});
    recorder.SetUserId("player-7");
    EXPECT_EQ(recorder.Fields(), (std::vector<std::string>{"game-mode=lobby", "player-7 Ann", "player-7"}));
}

}  // namespace
}  // namespace Tovak::Play
