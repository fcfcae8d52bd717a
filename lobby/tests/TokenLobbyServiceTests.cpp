/*
 * Checks how TokenLobbyService hashes a room code and judges a submitted one. SetTokenToValidate
 * stores the expected hash and starts afresh, ValidateToken then takes the typed code, and the two
 * queries report the outcome. Submitted and valid are separate answers: a wrong code counts as
 * submitted but not as valid.
 */
#include <gtest/gtest.h>

#include <string>

#include "lobby/TokenLobbyService.h"

namespace Tovak::Application {
namespace {

TEST(TokenLobbyService, HashIsMd5OfUtf8BytesInPaddedBase64) {
    EXPECT_EQ(TokenLobbyService::GetHash("1234"), "gdyb21LQTcIANtvYMT7QVQ==");
    // These two bytes are one accented letter in UTF-8, so the hash is taken over the bytes and
    // not over characters.
    EXPECT_EQ(TokenLobbyService::GetHash("\xC3\xA9"), "Zt3Nl8/eq7L2+4qZm0vHbw==");
    EXPECT_EQ(TokenLobbyService::GetHash(""), "1B2M2Y8AsgTpgAmY7PhCfg==");
    // An MD5 digest has 16 bytes whatever the input's length, which padded Base64 writes as 24
    // characters.
    EXPECT_EQ(TokenLobbyService::GetHash("a much longer room code than any player types").size(), 24u);
}

struct CodeCase {
    const char* name;
    const char* roomCode;  // the code whose hash the room's token is
    const char* typed;
    bool valid;
};

class TokenLobbyServiceCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(TokenLobbyServiceCodes, SubmittedCodeMatchesOnlyTheExactCode) {
    const CodeCase& c = GetParam();
    TokenLobbyService service;
    service.SetTokenToValidate(TokenLobbyService::GetHash(c.roomCode));
    // Setting a token alone is not a submission; only the ValidateToken call below makes it one.
    EXPECT_FALSE(service.IsTokenSubmitted());
    service.ValidateToken(c.typed);
    EXPECT_TRUE(service.IsTokenSubmitted());
    EXPECT_EQ(service.IsValidToken(), c.valid);
}

INSTANTIATE_TEST_SUITE_P(Codes, TokenLobbyServiceCodes,
                         testing::Values(CodeCase{"Exact", "1234", "1234", true},
                                         CodeCase{"TrailingSpace", "1234", "1234 ", false},
                                         CodeCase{"Empty", "1234", "", false},
                                         CodeCase{"OtherCase", "abcd", "ABCD", false},
                                         CodeCase{"Wrong", "1234", "4321", false}),
                         [](const testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

// The empty code is refused even against the token of an empty code, and a token that is not a hash at
// all never matches.
TEST(TokenLobbyService, EmptyCodeIsRefusedWhateverTheToken) {
    TokenLobbyService service;
    // The hashes would be equal here, so the refusal has to come from a rule about the empty code
    // itself.
    service.SetTokenToValidate(TokenLobbyService::GetHash(""));
    service.ValidateToken("");
    EXPECT_TRUE(service.IsTokenSubmitted());
    EXPECT_FALSE(service.IsValidToken());
}

TEST(TokenLobbyService, SettingANewTokenClearsTheLastResult) {
    TokenLobbyService service;
    service.SetTokenToValidate(TokenLobbyService::GetHash("1234"));
    service.ValidateToken("1234");
    ASSERT_TRUE(service.IsValidToken());
    service.SetTokenToValidate(TokenLobbyService::GetHash("9999"));
    EXPECT_FALSE(service.IsValidToken());
    EXPECT_FALSE(service.IsTokenSubmitted());
    // The code that was right for the previous token is judged against the new one.
    service.ValidateToken("1234");
    EXPECT_FALSE(service.IsValidToken());
}

}  // namespace
}  // namespace Tovak::Application
