/*
 * Checks the JSON text of messages, the way back from it, and which messages may be turned into
 * log text. The first test keeps a table of messages with their expected text, passes it to the
 * shared check and then parses each text into a new message, so one table serves both directions.
 * The second test covers input that ToJson would not write itself, including text that must be
 * refused. The last one sorts messages into those that give no log text and those whose log text
 * equals their JSON.
 */
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/MessageEquality.h"
#include "protocol/MessageText.h"
#include "protocol/api.pb.h"
#include "protocol/tests/EncodingCases.h"

namespace Tovak::Api {
namespace {

using google::protobuf::Message;
using Testing::Make;
using Testing::Unknown;

// A new row is also read back by the loop at the end, so its text must be exactly what ToJson
// writes, without extra spaces or another order of members.
TEST(MessageTextTests, TheTextFormIsTheJsonMapping) {
    std::vector<Testing::JsonText> cases;
    auto add = Testing::AddTo(cases);
    add("lower camel-case members, defaults left out", Make<BingoCallRequest>([](BingoCallRequest& m) {
            m.set_card_id("abc");
            m.set_player_level(7);
        }),
        R"({"cardId":"abc","playerLevel":7})");
    // A field at its default has no member in the text, so a message with nothing set becomes an
    // empty object.
    add("a message at its defaults", std::make_unique<BingoCallRequest>(), "{}");
    add("lists as arrays", Make<BingoCallRequest>([](BingoCallRequest& m) {
            m.add_daubs(true);
            m.add_daubs(false);
        }),
        R"({"daubs":[true,false]})");
    add("enumeration values by their schema names", Make<RewardItem>([](RewardItem& m) {
            m.set_amount(5);
            m.set_item_id(PrideRanbowGift);
        }),
        R"({"amount":5,"itemId":"PrideRanbowGift"})");
    // The number has to survive both ways: the parse below must take a bare 145 for an enumeration
    // field and give it back unchanged.
    add("an enumeration number without a name stays a number",
        Make<RewardItem>([](RewardItem& m) { m.set_item_id(static_cast<ItemId>(145)); }),
        R"({"itemId":145})");
    // The second number is 2^64 - 1, which a double cannot hold exactly. As a string it keeps all
    // its digits in readers that store JSON numbers as doubles.
    add("64-bit integers as strings", Make<PlayerWallet>([](PlayerWallet& m) {
            m.set_co(10000);
            m.set_sb(18446744073709551615ULL);
        }),
        R"({"co":"10000","sb":"18446744073709551615"})");
    // The key "b" is put in before "a", yet "a" is expected first, so the text depends neither on
    // insertion order nor on the map's own iteration order.
    add("maps as objects in key order", Make<ApplyBoosterResponse>([](ApplyBoosterResponse& m) {
            (*m.mutable_booster_effect())["b"].set_egg_reward(EggsGold);
            (*m.mutable_booster_effect())["a"].add_extra_daubs(true);
        }),
        R"({"boosterEffect":{"a":{"extraDaubs":[true]},"b":{"eggReward":"EggsGold"}}})");
    // Calling the mutable accessor is enough to make the sub-message present, and presence alone
    // puts it into the text.
    add("a present empty sub-message",
        Make<BatchedNotification>([](BatchedNotification& m) { m.mutable_bingo_call_notification(); }),
        R"({"bingoCallNotification":{}})");
    add("a oneof member", Make<JoinGameNotificationV2>([](JoinGameNotificationV2& m) {
            m.set_live_show(true);
            m.mutable_round_state()->set_bingo_left(3);
        }),
        R"({"liveShow":true,"roundState":{"bingoLeft":3}})");
    add("floats",
        Make<GameConfigChangeNotification>([](GameConfigChangeNotification& m) { m.set_chat_delay(1.5F); }),
        R"({"chatDelay":1.5})");
    add("upper camel-case field names as written", Make<DBLevelRewardItem>([](DBLevelRewardItem& m) {
            m.set_bingocredits(5);
            m.mutable_boosters()->set_autodaubbooster(1);
        }),
        R"({"BingoCredits":"5","Boosters":{"AutoDaubBooster":1}})");
    // Field 9 is added as an unknown varint. This makes it the row for which the comparison of
    // messages below is skipped.
    add("unknown fields are not shown", Make<LiveShowNotification>([](LiveShowNotification& m) {
            m.set_host_id("h");
            Unknown(m).AddVarint(9, 1);
        }),
        R"({"hostId":"h"})");
    Testing::ExpectJsonText(cases);

    // Each text reads back as the message it came from (but for the unknown fields, which it does not hold).
    for (const Testing::JsonText& c : cases) {
        SCOPED_TRACE(c.name);
        // New() gives an empty message of the same concrete type as the row's, and the caller owns
        // it.
        const std::unique_ptr<Message> back(c.message->New());
        // The text is parsed a second time only on failure, to print the error. A failed assertion
        // here ends the whole test, so later rows are not tried.
        ASSERT_TRUE(FromJson(c.json, *back)) << FromJson(c.json, *back).Error();
        EXPECT_EQ(ToJson(*back), c.json);
        // Unknown fields are lost in the text, so a message that has some cannot equal its copy.
        // The comparison of texts above still holds for it.
        if (c.message->GetReflection()->GetUnknownFields(*c.message).empty()) {
            EXPECT_TRUE(Equals(*back, *c.message));
        }
    }
}

// "card_id" is the schema's spelling and "playerLevel" the JSON one; both are taken within one
// object.
TEST(MessageTextTests, TheJsonParseTakesEitherNameAndRefusesWhatTheMessageLacks) {
    BingoCallRequest request;
    ASSERT_TRUE(FromJson(R"({"card_id": "abc", "playerLevel": 7, "daubs": [true]})", request));
    EXPECT_EQ(request.card_id(), "abc");
    EXPECT_EQ(request.player_level(), 7);
    PlayerWallet wallet;
    // A 64-bit field may come as a number or as a string, though ToJson writes strings.
    ASSERT_TRUE(FromJson(R"({"co": 10000, "sb": "18446744073709551615"})", wallet));
    EXPECT_EQ(wallet.co(), 10000);
    EXPECT_EQ(wallet.sb(), 18446744073709551615ULL);
    RewardItem reward;
    ASSERT_TRUE(FromJson(R"({"itemId": 145})", reward));
    EXPECT_EQ(reward.item_id(), 145);

    // The refused texts cover broken syntax, a wrong value type, an unknown member, an array in
    // place of an object and empty input.
    for (const char* bad :
         {"not json", R"({"cardId": 5})", R"({"noSuchMember": 1})", R"({"playerLevel": "x"})", "[1]", ""}) {
        SCOPED_TRACE(bad);
        // Filled again before each parse, so that the empty object expected at the end proves that
        // a refused parse clears the message instead of leaving the old card id in it.
        request.set_card_id("kept?");
        const ParseResult result = FromJson(bad, request);
        EXPECT_FALSE(result);
        // The error must name the full type of the message, so that a log line tells which parse
        // failed.
        EXPECT_NE(result.Error().find("Tovak.Api.BingoCallRequest"), std::string::npos) << result.Error();
        EXPECT_EQ(ToJson(request), "{}");
    }
}

TEST(MessageTextTests, LogInMessagesAndTheGamesListAreNeverLogged) {
    AuthorizationRequest request;
    request.set_guest_token("secret");
    AuthorizationResponse answer;
    answer.set_token("secret");
    AuthorizationResponseV2 answerV2;
    answerV2.mutable_authorization_response()->set_token("secret");
    GetListOfGamesResponse games;
    games.add_games()->set_game_id("g");
    // Its log line would name the bonus code in the reply's path.
    const ApplyReferralCodeResponse code;
    // The vector holds bare pointers to the locals above and owns nothing.
    for (const Message* message : std::vector<const Message*>{&request, &answer, &answerV2, &games, &code}) {
        SCOPED_TRACE(message->GetTypeName());
        EXPECT_TRUE(IsNeverLogged(*message));
        EXPECT_FALSE(ToLogText(*message).has_value());
    }

    JoinGameNotificationV2 join;
    join.set_game_id("g");
    AuthorizationBlockedResponse blocked;
    blocked.set_message("m");
    // The refusal goes by exact type. One entry of the games list may be logged although the list
    // may not, and the blocked answer may be logged although the other authorization messages here
    // may not.
    for (const Message* message : std::vector<const Message*>{&join, &blocked, &games.games(0)}) {
        SCOPED_TRACE(message->GetTypeName());
        EXPECT_FALSE(IsNeverLogged(*message));
        // An empty optional never equals a string, so this also checks that there is a log text at
        // all.
        EXPECT_EQ(ToLogText(*message), ToJson(*message));
    }
}

}  // namespace
}  // namespace Tovak::Api
