/*
 * Tests UrlText through its public functions, mostly with tables of inputs and expected texts run
 * in a loop. The functions keep no state, so there is no fixture and the tests do not depend on
 * their order. The loops use EXPECT rather than ASSERT and name the input on failure, so one bad
 * row neither hides the others nor stays anonymous.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/url/UrlText.h"

namespace Tovak::Url {
namespace {

// The rows reach the different ways Resolve picks its parts: an own scheme ("g:h"), an own
// authority ("//g"), an empty path ("?y"), a path from the root ("/g") and one merged with the
// base's folder ("g").
TEST(UrlTextTests, ResolvesTheReferencesOfRfc3986) {
    // Section 5.4: the normal and the abnormal examples against one base.
    const std::pair<std::string, std::string> cases[] = {
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"g;x?y#s", "http://a/b/c/g;x?y#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"./", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../g", "http://a/g"},
        {"../../../g", "http://a/g"},
        {"../../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {".g", "http://a/b/c/.g"},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g/../h", "http://a/b/c/h"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/../x", "http://a/b/c/g?y/../x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
        {"http:g", "http:g"},
        {"g%2E%2E/x", "http://a/b/c/g%2E%2E/x"},
        {"%2E%2E/x", "http://a/b/c/%2E%2E/x"},
    };
    // In "../../../g" the merged path is "/b/c/../../../g": two steps up empty the output, the
    // third finds nothing to remove, and "/g" is left. The "%2E%2E/x" row holds the opposite rule,
    // that escaped dots are a plain name and climb nowhere.
    for (const auto& [reference, expected] : cases) {
        EXPECT_EQ(UrlText::Resolve("http://a/b/c/d;p?q", reference), std::optional<std::string>(expected))
            << reference;
    }
}

TEST(UrlTextTests, ResolvingNeedsAnAbsoluteBaseAndValidTexts) {
    // The base's closing slash matters: without it "v4" would count as the last segment and be
    // replaced by "session".
    EXPECT_EQ(UrlText::Resolve("https://api.example.test/v4/", "session/login"),
              std::optional<std::string>("https://api.example.test/v4/session/login"));
    // The first and third rows fail through the base, which lacks a scheme; the others fail
    // through the reference, with a bare space and a "%" not followed by hexadecimal digits.
    for (const auto& [base, reference] : std::vector<std::pair<std::string, std::string>>{
             {"/relative/base", "g"}, {"http://a/b", "g h"}, {"not a url", "g"}, {"http://a/b", "%zz"}}) {
        EXPECT_EQ(UrlText::Resolve(base, reference), std::nullopt) << base << " " << reference;
    }
}

// The expected texts fix three details: only "." and ".." get their dots escaped, "..." does not;
// a "%" in the input is escaped like any other character; and a character beyond ASCII is escaped
// byte by byte, so the two bytes of the accented letter give "%C3%A9".
TEST(UrlTextTests, EachSegmentStaysOneSegment) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain-Code_1.~", "plain-Code_1.~"},
        {"../x?y#z", "..%2Fx%3Fy%23z"},
        {"a/b", "a%2Fb"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {"...", "..."},
        {"two words", "two%20words"},
        {"100%+1", "100%25%2B1"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"", ""},
    };
    for (const auto& [segment, escaped] : cases) {
        EXPECT_EQ(UrlText::EscapeSegment(segment), escaped) << segment;
    }
    // Slashes between segments stay bare while the one inside the second segment becomes "%2F", so
    // the path still has exactly two segments.
    EXPECT_EQ(UrlText::PathFromSegments({"referral-code", "../admin?x#y"}),
              "/referral-code/..%2Fadmin%3Fx%23y");
    // Resolved against a base, the escaped segment does not climb out of its folder.
    EXPECT_EQ(UrlText::Resolve("https://h/api/", "referral-code/" + UrlText::EscapeSegment("..")),
              std::optional<std::string>("https://h/api/referral-code/%2E%2E"));
    // No segments means no slash either, so the result is "" and not "/".
    EXPECT_EQ(UrlText::PathFromSegments({}), "");
}

TEST(UrlTextTests, QueryValuesEscapeAndDecode) {
    // The text is both the input of the two escapes and the expected result of decoding them, so
    // each row checks the way there and back.
    struct Row {
        std::string text;
        std::string dataString;
        std::string queryValue;
    };
    const Row rows[] = {
        {"vandrel://webstore-reward", "vandrel%3A%2F%2Fwebstore-reward", "vandrel%3A%2F%2Fwebstore-reward"},
        {"HOST APP Request", "HOST%20APP%20Request", "HOST+APP+Request"},
        {"a+b=c&d", "a%2Bb%3Dc%26d", "a%2Bb%3Dc%26d"},
        {"line\nnext", "line%0Anext", "line%0Anext"},
        {"\xE2\x82\xAC 5", "%E2%82%AC%205", "%E2%82%AC+5"},
    };
    for (const Row& row : rows) {
        // Adds the row's text to a failure of any of the four checks below.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(UrlText::EscapeDataString(row.text), row.dataString);
        EXPECT_EQ(UrlText::EscapeQueryValue(row.text), row.queryValue);
        // One decoder reads both forms, since "%20" and "+" each give a space. A real plus
        // survives because both escapes write it as "%2B", as the "a+b=c&d" row shows.
        EXPECT_EQ(UrlText::DecodeQueryValue(row.dataString), std::optional<std::string>(row.text));
        EXPECT_EQ(UrlText::DecodeQueryValue(row.queryValue), std::optional<std::string>(row.text));
    }
    // Covers an escape cut off after no digit and after one, and a wrong character in the first
    // place, at the start and inside a text.
    for (const char* broken : {"%", "%4", "%zz", "a%g1"}) {
        EXPECT_EQ(UrlText::DecodeQueryValue(broken), std::nullopt) << broken;
    }
}

TEST(UrlTextTests, ReadsALinksLastSegmentAndQuery) {
    // "open" is the authority here, so the path is "/store/offer%20pack" and its last segment
    // decodes to "offer pack". The query holds an escaped slash, a key without "=" and a plus for
    // a space.
    const std::string link = "vandrel://open/store/offer%20pack?user-id=42&redirect-url=a%2Fb&flag&name=J+D";
    EXPECT_EQ(UrlText::LastPathSegment(link), std::optional<std::string>("offer pack"));
    const std::vector<QueryParameter> expected = {
        {"user-id", "42"}, {"redirect-url", "a/b"}, {"flag", ""}, {"name", "J D"}};
    // Comparing whole vectors checks the order and the number of parameters as well as their
    // texts.
    EXPECT_EQ(UrlText::QueryParameters(link), std::optional<std::vector<QueryParameter>>(expected));
    EXPECT_EQ(UrlText::QueryValue(link, "redirect-url"), std::optional<std::string>("a/b"));
    EXPECT_EQ(UrlText::QueryValue(link, "missing"), std::nullopt);

    const std::pair<std::string, std::string> lastSegments[] = {
        {"https://cdn.test/images/avatar.png", "avatar.png"},
        {"https://cdn.test/images/", ""},
        {"https://cdn.test", ""},
        {"profile://3", ""},
        {"relative/path/file.json?v=1", "file.json"},
    };
    for (const auto& [address, segment] : lastSegments) {
        EXPECT_EQ(UrlText::LastPathSegment(address), std::optional<std::string>(segment)) << address;
    }
    // Comparing with an empty vector, not nullopt, holds the difference between an address without
    // a query and one that does not parse.
    EXPECT_EQ(UrlText::QueryParameters("https://cdn.test/x"), std::vector<QueryParameter>{});
    // The bare space in the host makes the parse fail, so both readers answer nullopt rather than
    // an empty result.
    EXPECT_EQ(UrlText::LastPathSegment("http://bad host/"), std::nullopt);
    EXPECT_EQ(UrlText::QueryParameters("http://bad host/"), std::nullopt);
}

}  // namespace
}  // namespace Tovak::Url
