#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/BackendRoutes.h"

namespace Tovak::Backend {
namespace {

using Net::Testing::RecordedRequest;
using Net::Testing::ScriptStep;

TEST(BackendRoutesTest, PathsAndPatternsChooseTheirRoute) {
    BackendRoutes routes;
    std::vector<std::string> seen;
    const auto answer = [&](int status) {
        return [&seen, status](const BackendRequest& request) {
            std::string text = std::to_string(status);
            for (const std::string& segment : request.segments) {
                text += " " + segment;
            }
            seen.push_back(text);
            return ScriptStep::Answer(status);
        };
    };
    routes.Answer("/rounds/{}/bingo-call", answer(201));
    routes.Answer("/rounds/special/bingo-call", answer(202));
    routes.Answer("/games/", answer(203));
    routes.Answer("/a/{}/{}", answer(204));

    const struct {
        std::string target;
        std::optional<int> status;
    } cases[] = {
        {"/rounds/r-1/bingo-call", 201},
        {"/rounds/r-1/bingo-call?x=1", 201},
        {"/rounds/special/bingo-call", 202},    // the exact path wins over the pattern added before it
        {"/rounds//bingo-call", std::nullopt},  // "{}" takes one segment, never an empty one
        {"/rounds/r-1/bingo-call/", std::nullopt},
        {"/games/", 203},
        {"/games", std::nullopt},
        {"/a/b/c", 204},
        {"/a/b", std::nullopt},
    };
    for (const auto& one : cases) {
        RecordedRequest request;
        request.target = one.target;
        const std::optional<ScriptStep> step = routes.Dispatch(request);
        ASSERT_EQ(step.has_value(), one.status.has_value()) << one.target;
        if (step) {
            EXPECT_EQ(step->reply.status, *one.status) << one.target;
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"201 r-1", "201 r-1", "202", "203", "204 b c"}));
    EXPECT_THROW(routes.Answer("/games/", answer(200)), std::invalid_argument);
}

// Completers of a route change its answers in the order added, whether they come before or after the route
// is answered; other routes' answers stay as they are.
TEST(BackendRoutesTest, CompletersChangeTheAnswersOfTheirRouteInTurn) {
    BackendRoutes routes;
    routes.Complete("/rounds/{}/bingo-call", [](const BackendRequest& request, ScriptStep& step) {
        step.reply.body += " first " + request.segments.at(0);
    });
    routes.Answer("/rounds/{}/bingo-call", [](const BackendRequest&) {
        return ScriptStep::Answer(Net::Testing::ScriptedReply{200, "text/plain", "answer"});
    });
    routes.Answer("/games/", [](const BackendRequest&) { return ScriptStep::Answer(200); });
    routes.Complete("/rounds/{}/bingo-call",
                    [](const BackendRequest&, ScriptStep& step) { step.reply.body += " second"; });
    RecordedRequest request;
    request.target = "/rounds/r-1/bingo-call";
    EXPECT_EQ(routes.Dispatch(request)->reply.body, "answer first r-1 second");
    request.target = "/games/";
    EXPECT_EQ(routes.Dispatch(request)->reply.body, "");
}

}  // namespace
}  // namespace Tovak::Backend
