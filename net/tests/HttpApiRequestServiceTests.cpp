/*
 * Checks the HTTP layer against loopback HTTPS servers with scripted answers: retries, time-outs,
 * error types, headers, certificates and logging. A request is built first and sent only when a
 * recorder subscribes to it. The tests let I/O settle at a standing clock and then step the clock,
 * so time-outs and retry pauses fall at exact moments. The server's record shows how often and in
 * what form a request went out, and the recorder shows what the caller received.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "net/NetworkTimeoutException.h"
#include "net/tests/NetTestSupport.h"
#include "platform/core/IoActivity.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/rx/Exceptions.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/FollowHostsRequest.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"

namespace Tovak::Net::Testing {
namespace {

using Core::TimeSpan;
using Framework::HttpApiErrorException;
using Framework::HttpApiMethod;
using Framework::NetworkErrorException;
using Rx::Testing::Recorder;

// Finds out an error's type by rethrowing it. The same pointer is put into out and returned, so
// one expression can both test the type and fetch the error; it is null when the error is of
// another type. std::rethrow_exception needs a non-null error, which is why callers test
// InnerException() first.
template <class E>
const E* ErrorAs(const std::exception_ptr& error, const E*& out) {
    out = nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const E& typed) {
        out = &typed;
    } catch (...) {
    }
    return out;
}

// Rethrows the recorded error as E and hands it to the check; fails when it is not an E.
template <class E, class F>
void ExpectError(const std::exception_ptr& error, F check) {
    // ASSERT_TRUE and FAIL return from this helper alone, so a test goes on after a mismatch. The
    // check runs inside the catch block, where the reference to the error is valid.
    ASSERT_TRUE(error) << "no error";
    try {
        std::rethrow_exception(error);
    } catch (const E& typed) {
        check(typed);
        return;
    } catch (const std::exception& other) {
        FAIL() << "unexpected error: " << other.what();
    }
}

// Serves as the body wherever a test only needs some message to send; the game id is read back in
// the header test.
Api::FollowHostsRequest HostsRequest() {
    Api::FollowHostsRequest request;
    request.add_host_ids("host-1");
    request.set_game_id("game-7");
    return request;
}

// Two ids, so that a decoded reply can be told from the default message, which has none.
Api::PlayerHostFollowsResponse FollowsReply() {
    Api::PlayerHostFollowsResponse reply;
    reply.add_host_ids("host-1");
    reply.add_host_ids("host-2");
    return reply;
}

using FollowsRecorder = Recorder<std::shared_ptr<Api::PlayerHostFollowsResponse>>;

TEST_F(HttpTest, ServerFailuresAreSentFourTimesTwoSecondsApartThenFailWithTheStatus) {
    // A single scripted answer is given to every request, so all four sends meet a 503.
    server.Script("/profile/follows", {ScriptStep::Answer(503)});
    FollowsRecorder recorder;
    recorder.Watch(
        service->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", "", HttpApiMethod::GET));
    // Sends fall at 0, 2, 4 and 6 s. Each round checks that nothing goes out at 1.9 s and then
    // moves the last 0.1 s; after the fourth send there is no further pause.
    for (std::size_t sent = 1; sent <= 4; ++sent) {
        ASSERT_TRUE(driver.PumpIo());
        EXPECT_EQ(server.RequestCount(), sent);
        if (sent == 4) {
            break;
        }
        driver.RunFor(TimeSpan::FromSeconds(1.9));
        ASSERT_TRUE(driver.PumpIo());
        EXPECT_EQ(server.RequestCount(), sent) << "sent again before the pause ended";
        EXPECT_FALSE(recorder.Ended());
        driver.RunFor(TimeSpan::FromSeconds(0.1));
    }
    // Once the retries are used up, the caller gets a network error with the HTTP error inside it,
    // so the status is found one level down.
    ExpectError<NetworkErrorException>(recorder.lastError, [](const NetworkErrorException& error) {
        ExpectError<HttpApiErrorException>(error.InnerException(), [](const HttpApiErrorException& http) {
            EXPECT_EQ(http.StatusCode(), 503);
        });
    });
    EXPECT_EQ(server.RequestCount(), 4u);
}

TEST_F(HttpTest, AHeldReplyIsDroppedAtTheTimeOutAndSentAgain) {
    // The first request gets no answer; the second gets a proper reply.
    server.Script("/profile/follows",
                  {ScriptStep::Hold(), ScriptStep::Answer(ScriptedReply::Protobuf(FollowsReply()))});
    FollowsRecorder recorder;
    recorder.Watch(
        service->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", "", HttpApiMethod::GET));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == 1; }));
    // Still within the 10 s limit, so the request has to be in flight.
    driver.RunFor(TimeSpan::FromSeconds(9.9));
    EXPECT_EQ(Core::IoActivity::InFlight(), 1u) << "removed before its time-out";
    // This makes 10.1 s in all: the attempt is dropped, but the caller hears nothing yet because a
    // retry is due.
    driver.RunFor(TimeSpan::FromSeconds(0.2));
    ASSERT_TRUE(driver.PumpIo());
    EXPECT_EQ(Core::IoActivity::InFlight(), 0u);
    EXPECT_FALSE(recorder.Ended());
    // The pause before a retry runs from the time-out, so the second request leaves only after
    // these 2 s.
    driver.RunFor(TimeSpan::FromSeconds(2));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
    ASSERT_EQ(recorder.values.size(), 1u);
    EXPECT_EQ(recorder.values[0]->host_ids_size(), 2);
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(HttpTest, ASpendingRequestIsSentAgainOnlyWhereTheServerDidNotAct) {
    // One way for a spend to fail, with how often it may be sent and what the caller should see.
    struct Case {
        const char* name;
        ScriptStep step;
        std::size_t sent;
        long status;  // the HTTP error the caller gets, inside a network error unless 4xx; 0 for none
        // Sent on the connection kept from an earlier reply.
        bool kept = false;
    };
    // The split is whether the server may have carried out the spend. After a 500, a reset or a
    // time-out it may have, so the request goes out once. A 503 or 429 is taken as a refusal
    // without effect and is sent four times.
    const Case cases[] = {
        {"500", ScriptStep::Answer(500), 1, 500},
        {"reset after sending", ScriptStep::Close(), 1, 0},
        {"reset after sending on a kept connection", ScriptStep::Close(), 1, 0, true},
        {"time-out", ScriptStep::Hold(), 1, 0},
        {"503", ScriptStep::Answer(503), 4, 503},
        {"429", ScriptStep::Answer(429), 4, 429},
    };
    const std::string path = "/rounds/r1/apply-booster-v2";
    for (const Case& c : cases) {
        // A new server for each case starts with no recorded requests and no open connections, so
        // the counts below belong to this case alone.
        LoopbackHttpsServer spending;
        spending.Script(path, {c.step});
        spending.Script("/profile/follows", {ScriptStep::Answer(ScriptedReply::Protobuf(FollowsReply()))});
        endpoint = spending.BaseUrl();
        service = MakeService(spending.CertificatePem());
        // A finished GET leaves its connection open for the spend to use. The spend is then
        // request 2 on that connection, which the onConnection check confirms.
        if (c.kept) {
            FollowsRecorder before;
            before.Watch(service->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", "",
                                                                                 HttpApiMethod::GET));
            ASSERT_TRUE(driver.PumpIoUntil([&] { return before.Ended(); }));
        }
        Framework::ApiRequest request;
        request.address = "rounds/r1/apply-booster-v2";
        request.method = HttpApiMethod::POST;
        request.body = std::make_shared<Api::FollowHostsRequest>(HostsRequest());
        // Marks the request as one that must not be repeated once the server may have received it.
        request.retryAfterDelivery = false;
        // The untyped call can't tell the reply type from a template argument, so the prototype
        // names it.
        request.replyPrototype = &Api::FollowHostsResponse::default_instance();
        Recorder<std::shared_ptr<google::protobuf::Message>> recorder;
        recorder.Watch(service->SendApiMessageRequest(request));
        ASSERT_TRUE(driver.PumpIoUntil([&] { return spending.RequestsTo(path).size() == 1; }));
        EXPECT_EQ(spending.RequestsTo(path)[0].onConnection, c.kept ? 2u : 1u) << c.name;
        if (c.step.kind != ScriptStep::Kind::Hold) {
            // The reply in before the clock moves, or the time-out would end the attempt first.
            ASSERT_TRUE(driver.PumpIo()) << c.name;
        }
        // Passes the 10 s time-out, which ends the held case; the other cases already have their
        // outcome.
        driver.RunFor(TimeSpan::FromSeconds(11));
        // Enough rounds for every retry to show, so a count of 1 means that no retry was made
        // rather than that it was still to come.
        PumpAndPause(4);
        EXPECT_EQ(spending.RequestsTo(path).size(), c.sent) << c.name;
        // A 5xx status or a failure without any status arrives inside a network error. A 429
        // arrives as a plain HTTP error, even after its retries.
        if (c.status >= 500 || c.status == 0) {
            ExpectError<NetworkErrorException>(recorder.lastError, [&](const NetworkErrorException& error) {
                const HttpApiErrorException* http = nullptr;
                const bool inner = error.InnerException() && ErrorAs(error.InnerException(), http);
                // With no HTTP error inside, the value compared is 0, which matches the reset and
                // time-out rows.
                EXPECT_EQ(inner ? http->StatusCode() : 0, c.status) << c.name;
            });
        } else {
            ExpectError<HttpApiErrorException>(recorder.lastError, [&](const HttpApiErrorException& error) {
                EXPECT_EQ(error.StatusCode(), c.status) << c.name;
            });
        }
        // Only the time-out tells itself apart as one.
        EXPECT_EQ(Rx::IsError<Net::NetworkTimeout>(recorder.lastError), c.step.kind == ScriptStep::Kind::Hold)
            << c.name;
        // Lets go of the service while its server is still there; the next case makes its own
        // pair.
        service.reset();
    }
}

// The server has the request's start when the time-out comes in the middle of its writing: it may have it
// all, so the spend is not sent again.
TEST_F(HttpTest, ASpendingRequestTimedOutWhileBeingWrittenIsNotSentAgain) {
    LoopbackHttpsServer::Options options;
    // The server takes the headers and leaves the body unread, so the client's writing stalls
    // partway.
    options.readsHeadersOnly = true;
    LoopbackHttpsServer stalling(options);
    endpoint = stalling.BaseUrl();
    service = MakeService(stalling.CertificatePem());
    // The one host id added here is 32 << 20 = 33,554,432 characters long.
    Api::FollowHostsRequest body;
    // Far larger than a loopback connection's buffers, so its writing cannot end.
    body.add_host_ids(std::string(std::size_t{32} << 20, 'h'));
    Framework::ApiRequest request;
    request.address = "rounds/r1/apply-booster-v2";
    request.method = HttpApiMethod::POST;
    request.body = std::make_shared<Api::FollowHostsRequest>(std::move(body));
    request.retryAfterDelivery = false;
    request.replyPrototype = &Api::FollowHostsResponse::default_instance();
    Recorder<std::shared_ptr<google::protobuf::Message>> recorder;
    recorder.Watch(service->SendApiMessageRequest(request));
    const std::string path = "/rounds/r1/apply-booster-v2";
    // The request is recorded although its body never fully arrives, so from here on the server
    // counts as having been reached.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return stalling.RequestsTo(path).size() == 1; }));
    driver.RunFor(TimeSpan::FromSeconds(11));
    PumpAndPause(4);
    EXPECT_EQ(stalling.RequestsTo(path).size(), 1u);
    // No reply ever came, so the network error must hold no HTTP status.
    ExpectError<NetworkErrorException>(recorder.lastError, [](const NetworkErrorException& error) {
        const HttpApiErrorException* http = nullptr;
        EXPECT_FALSE(error.InnerException() && ErrorAs(error.InnerException(), http));
    });
    service.reset();
}

TEST_F(HttpTest, ClientErrorsFailAtOnceWithTheServerErrorOnlyForJson) {
    // The same body is used with each content type, so only the type decides whether it is read.
    const std::string body =
        R"({"status":404,"title":"Not Found","detail":"no such game","code":32,"expires":""})";
    struct Case {
        std::string contentType;
        bool parsed;
    };
    // A charset parameter after the type must not stop the body from being read as JSON; as
    // text/plain it is left alone, even though it would parse.
    for (const Case& c : {Case{"application/json", true}, Case{"application/json; charset=utf-8", true},
                          Case{"text/plain", false}}) {
        server.Script("/games/g1/join", {ScriptStep::Answer(ScriptedReply::Json(404, body, c.contentType))});
        // The server counts on across the three cases, so each one is measured from its own start.
        // One more request means that the 404 was not retried.
        const std::size_t before = server.RequestCount();
        FollowsRecorder recorder;
        recorder.Watch(service->SendApiRequest<Api::PlayerHostFollowsResponse>("games/g1/join", "",
                                                                               HttpApiMethod::POST));
        ASSERT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
        EXPECT_EQ(server.RequestCount(), before + 1) << c.contentType;
        ExpectError<HttpApiErrorException>(recorder.lastError, [&](const HttpApiErrorException& error) {
            EXPECT_EQ(error.StatusCode(), 404);
            // The assert leaves the lambda when the presence of a server error is wrong, which
            // keeps the lines below from reading an empty optional.
            ASSERT_EQ(error.ApiServerError().has_value(), c.parsed) << c.contentType;
            if (c.parsed) {
                EXPECT_EQ(error.ApiServerError()->code, 32);
                EXPECT_EQ(error.ApiServerError()->detail, "no such game");
            }
        });
    }
}

TEST_F(HttpTest, AJsonErrorBodyThatDoesNotReadIsKeptAsTheInnerError) {
    // The type says JSON but the body can't be parsed. That must not hide the 400: the status is
    // still reported, and the parse failure travels as the inner error.
    server.Script("/games/g1/join", {ScriptStep::Answer(ScriptedReply::Json(400, "{not json"))});
    FollowsRecorder recorder;
    recorder.Watch(
        service->SendApiRequest<Api::PlayerHostFollowsResponse>("games/g1/join", "", HttpApiMethod::POST));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
    ExpectError<HttpApiErrorException>(recorder.lastError, [](const HttpApiErrorException& error) {
        EXPECT_EQ(error.StatusCode(), 400);
        EXPECT_FALSE(error.ApiServerError());
        EXPECT_TRUE(error.InnerException());
    });
}

TEST_F(HttpTest, AnEmptyReplyIsTheDefaultMessageAndABadOneFailsWithoutRetry) {
    // A 200 without a body. Zero bytes are a valid protobuf message with every field at its
    // default, so this counts as success.
    server.Script("/empty", {ScriptStep::Answer(200)});
    // A 200 whose bytes can't be read as the expected message.
    server.Script("/bad", {ScriptStep::Answer(ScriptedReply{200, "application/protobuf", "\xff\xff\xff"})});
    FollowsRecorder empty;
    empty.Watch(service->SendApiRequest<Api::PlayerHostFollowsResponse>("empty", "", HttpApiMethod::GET));
    FollowsRecorder bad;
    bad.Watch(service->SendApiRequest<Api::PlayerHostFollowsResponse>("bad", "", HttpApiMethod::GET));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return empty.Ended() && bad.Ended(); }));
    ASSERT_EQ(empty.values.size(), 1u);
    EXPECT_EQ(empty.values[0]->host_ids_size(), 0);
    EXPECT_EQ(empty.completions, 1);
    ASSERT_EQ(bad.errors.size(), 1u);
    // The error text has to name the message type that failed to parse, since the status alone
    // looks like success.
    EXPECT_NE(bad.errors[0].find("PlayerHostFollowsResponse"), std::string::npos) << bad.errors[0];
    // The server did answer, so a reply that can't be read is final and is not asked for again.
    EXPECT_EQ(server.RequestsTo("/bad").size(), 1u);
}

TEST_F(HttpTest, HeadersFollowTheBodyAndTheToken) {
    server.Script("/hosts/follow", {ScriptStep::Answer(200)});
    server.Script("/profile/follows", {ScriptStep::Answer(200)});
    Recorder<std::shared_ptr<Api::FollowHostsResponse>> withBody;
    // A GET with a body and a token, set against a POST with neither: the headers must follow what
    // is given and not the method.
    withBody.Watch(service->SendApiRequest<Api::FollowHostsResponse>("hosts/follow", HostsRequest(), "tok-1",
                                                                     HttpApiMethod::GET, 10));
    FollowsRecorder bare;
    bare.Watch(
        service->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", "", HttpApiMethod::POST));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return withBody.Ended() && bare.Ended(); }));

    const RecordedRequest sent = server.RequestsTo("/hosts/follow").at(0);
    EXPECT_EQ(sent.method, "GET") << "a GET carries its body";
    EXPECT_EQ(sent.Header("content-type"), "application/protobuf");
    EXPECT_EQ(sent.Header("authorization"), "Bearer tok-1");
    // Parsing the bytes the server received proves that the body itself arrived, not just its
    // content type.
    Api::FollowHostsRequest received;
    sent.ParseBody(received);
    EXPECT_EQ(received.game_id(), "game-7");

    const RecordedRequest plain = server.RequestsTo("/profile/follows").at(0);
    EXPECT_EQ(plain.method, "POST");
    // Without a body or token the headers are missing altogether, not sent with empty values.
    EXPECT_EQ(plain.Header("content-type"), std::nullopt);
    EXPECT_EQ(plain.Header("authorization"), std::nullopt);
    EXPECT_EQ(plain.body, "");
}

TEST_F(HttpTest, BothPathFormsLandUnderTheRootAndTheEndpointIsReadWhenComposed) {
    server.Script("/store/items/", {ScriptStep::Answer(200)});
    server.Script("/inventory/v2", {ScriptStep::Answer(200)});
    // One path has a leading slash and the other has none. Both must end up directly under the
    // endpoint, without a doubled slash, and the trailing slash of the first must survive.
    auto rooted =
        service->SendApiRequest<Api::PlayerHostFollowsResponse>("/store/items/", "", HttpApiMethod::GET);
    auto relative =
        service->SendApiRequest<Api::PlayerHostFollowsResponse>("inventory/v2", "", HttpApiMethod::GET);
    // Composed before the switch: still the first server.
    LoopbackHttpsServer fallback;
    // The requests exist but are not yet subscribed. Their address was fixed when they were
    // composed, so the change affects only later calls, such as ComposeApiUri below.
    endpoint = fallback.BaseUrl();
    FollowsRecorder a;
    FollowsRecorder b;
    a.Watch(rooted);
    b.Watch(relative);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return a.Ended() && b.Ended(); }));
    std::vector<std::string> targets;
    for (const RecordedRequest& request : server.Requests()) {
        targets.push_back(request.target);
    }
    // The two requests run side by side and may arrive in either order.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/inventory/v2", "/store/items/"}));
    EXPECT_EQ(fallback.RequestCount(), 0u);
    EXPECT_EQ(service->ComposeApiUri("inventory/v2"), fallback.BaseUrl() + "inventory/v2");
}

TEST_F(HttpTest, EachSubscriptionSendsAnewAndDisposingAborts) {
    // The first request is answered; the second is held open so that it can be dropped.
    server.Script("/profile/follows", {ScriptStep::Answer(200), ScriptStep::Hold()});
    // One request object is subscribed to twice below, and each subscription must send its own
    // request.
    auto request =
        service->SendApiRequest<Api::PlayerHostFollowsResponse>("profile/follows", "", HttpApiMethod::GET);
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing is sent before a subscription";
    FollowsRecorder first;
    first.Watch(request);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return first.Ended(); }));
    FollowsRecorder second;
    Rx::Disposable subscription = second.Watch(request);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == 1; }));
    // Disposing has to abort the transfer itself, not merely silence the recorder; the in-flight
    // count checks that.
    subscription.Dispose();
    ASSERT_TRUE(driver.PumpIo());
    EXPECT_EQ(Core::IoActivity::InFlight(), 0u);
    // Long enough for the 10 s time-out and a 2 s pause, so an aborted request that still retried
    // would show up as a third one.
    driver.RunFor(TimeSpan::FromSeconds(30));
    EXPECT_FALSE(second.Ended());
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(HttpTest, ServersThatCannotBeTrustedAndOtherSchemesServeNothing) {
    // The certificate carries another host name than the one the client connects to. The case
    // below trusts this very certificate, so the name is the only reason left to refuse it.
    LoopbackHttpsServer wrongHost(LoopbackHttpsServer::Options{"wrong.invalid", std::nullopt});
    // The trusted field is the certificate text the service is built with; it decides which
    // servers the service accepts.
    struct Case {
        std::string name;
        std::string address;
        std::string trusted;
    };
    // The last row reuses the HTTPS server's port under plain http: the text after the last colon
    // of the base address keeps its slash, so a base ending in ":4433/" gives ":4433/x".
    const std::vector<Case> cases = {
        {"untrusted certificate", server.BaseUrl() + "x", ""},
        {"certificate for another host", wrongHost.BaseUrl() + "x", wrongHost.CertificatePem()},
        {"plain http", "http://127.0.0.1:" + server.BaseUrl().substr(server.BaseUrl().rfind(':') + 1) + "x",
         server.CertificatePem()},
    };
    for (const Case& c : cases) {
        service = MakeService(c.trusted);
        Recorder<std::string> recorder;
        recorder.Watch(service->SendGetJsonRequest(c.address, 4, -1, 10));
        // These failures pass through the retries, so the pauses have to run before the single
        // error is there.
        PumpAndPause(4);
        EXPECT_EQ(recorder.errors.size(), 1u) << c.name;
        ExpectError<NetworkErrorException>(recorder.lastError, [&](const NetworkErrorException& error) {
            EXPECT_NE(std::string(error.what()).find(c.address), std::string::npos) << error.what();
        });
    }
    // Every refusal came before a request was handed over, so neither server recorded one.
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(wrongHost.RequestCount(), 0u);
}

TEST_F(HttpTest, PlainHttpFailsAtOnce) {
    Recorder<std::shared_ptr<Engine::Texture>> recorder;
    recorder.Watch(service->SendImageRequest("http://127.0.0.1/picture.png", HttpApiMethod::GET));
    // Checked without any pumping: the scheme is refused during the subscription, before a
    // transfer is started.
    ASSERT_EQ(recorder.errors.size(), 1u);
    ExpectError<NetworkErrorException>(recorder.lastError, [](const NetworkErrorException&) {});
    EXPECT_EQ(Core::IoActivity::InFlight(), 0u);
}

TEST_F(HttpTest, PicturesDecodeAndAServerFailureIsNotRetried) {
    // Width and height differ, so a decoder that swapped them would be noticed.
    auto picture = Engine::Texture::Create(3, 2);
    picture->Fill(Engine::Color(1, 0, 0, 1));
    const std::vector<std::uint8_t> png = picture->EncodeToPNG();
    server.Script("/picture.png",
                  {ScriptStep::Answer(ScriptedReply{200, "image/png", std::string(png.begin(), png.end())})});
    server.Script("/broken.png", {ScriptStep::Answer(500)});
    Recorder<std::shared_ptr<Engine::Texture>> good;
    Recorder<std::shared_ptr<Engine::Texture>> broken;
    good.Watch(service->SendImageRequest(server.BaseUrl() + "picture.png", HttpApiMethod::GET));
    broken.Watch(service->SendImageRequest(server.BaseUrl() + "broken.png", HttpApiMethod::GET));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return good.Ended() && broken.Ended(); }));
    ASSERT_EQ(good.values.size(), 1u);
    EXPECT_EQ(good.values[0]->Width(), 3);
    EXPECT_EQ(good.values[0]->Height(), 2);
    // Unlike the API calls, a picture request hands over its HTTP error directly, not inside a
    // network error, and a 500 ends it after one request.
    ExpectError<HttpApiErrorException>(
        broken.lastError, [](const HttpApiErrorException& error) { EXPECT_EQ(error.StatusCode(), 500); });
    EXPECT_EQ(server.RequestsTo("/broken.png").size(), 1u);
}

TEST_F(HttpTest, JsonPostsCarryTheirTypeAndTokenAndRetryWithTheCallersCount) {
    // The first post fails with a 502 and the second succeeds, so the caller sees only the reply.
    server.Script("/events/log",
                  {ScriptStep::Answer(502), ScriptStep::Answer(ScriptedReply::Json(200, R"({"ok":true})"))});
    Recorder<std::string> recorder;
    recorder.Watch(
        service->SendPostJsonRequest(server.BaseUrl() + "events/log", R"({"a":1})", "tok-2", 2, -1, 10));
    // One round of pumping and pausing covers the single retry needed here.
    PumpAndPause(1);
    ASSERT_EQ(recorder.values, std::vector<std::string>{R"({"ok":true})"});
    const auto posts = server.RequestsTo("/events/log");
    ASSERT_EQ(posts.size(), 2u);
    // The second post is the one examined: a retry must carry the same type, token and body as the
    // first.
    EXPECT_EQ(posts[1].method, "POST");
    EXPECT_EQ(posts[1].Header("content-type"), "application/json");
    EXPECT_EQ(posts[1].Header("authorization"), "Bearer tok-2");
    EXPECT_EQ(posts[1].body, R"({"a":1})");
}

TEST_F(HttpTest, RepliesAreLoggedWithTheirPathExceptCredentialsAndVideoTokens) {
    // Each secret in this test is a different string, so a failed check tells which value reached
    // the log and by which way.
    Api::StartStreamResponse stream;
    stream.set_agora_token("video-secret-123");
    stream.set_host_id("host-9");
    Api::AuthorizationResponseV2 login;
    login.mutable_authorization_response()->set_token("session-secret-456");
    server.Script("/zuv/start-stream", {ScriptStep::Answer(ScriptedReply::Protobuf(stream))});
    server.Script("/authorization/v2", {ScriptStep::Answer(ScriptedReply::Protobuf(login))});
    Api::AuthorizationRequest credentials;
    credentials.set_guest_token("guest-secret-789");
    Recorder<std::shared_ptr<Api::StartStreamResponse>> started;
    Recorder<std::shared_ptr<Api::AuthorizationResponseV2>> loggedIn;
    started.Watch(service->SendApiRequest<Api::StartStreamResponse>(
        "zuv/start-stream", HostsRequest(), "bearer-secret", HttpApiMethod::POST, 10));
    loggedIn.Watch(service->SendApiRequest<Api::AuthorizationResponseV2>("authorization/v2", credentials, "",
                                                                         HttpApiMethod::POST, 10));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return started.Ended() && loggedIn.Ended(); }));
    ASSERT_EQ(started.values.size(), 1u);
    EXPECT_EQ(started.values[0]->agora_token(), "video-secret-123") << "only the log line is redacted";

    // Taken after both calls have ended, so the request and the reply lines are in it.
    const std::vector<std::string> lines = LogTexts();
    auto has = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("INFO|API Response /zuv/start-stream: "));
    // The stream reply is logged with its other fields in place; only the video token is taken
    // out.
    EXPECT_TRUE(has("host-9"));
    EXPECT_TRUE(has("TRACE|API POST Request: " + server.BaseUrl() + "zuv/start-stream"));
    // The log-in reply gets no response line at all, in contrast to the stream reply above.
    EXPECT_FALSE(has("/authorization/v2: "));
    // These cover both directions: two tokens from replies, one from a request body and one from
    // the authorization header.
    for (const char* secret :
         {"video-secret-123", "session-secret-456", "guest-secret-789", "bearer-secret"}) {
        EXPECT_FALSE(has(secret)) << secret;
    }
}

// With no network allowed (the mock services), a request never leaves the machine: each try fails as a
// transport failure, logged without the address's query, and the call ends with a network error.
TEST_F(HttpTest, ARefusingTransportSendsNothingAndLogsEachRefusal) {
    HttpApiSettings settings;
    settings.apiEndpointUri = [this] { return endpoint; };
    HttpTransportOptions options;
    options.refuseEveryRequest = true;
    // A service of its own, since the fixture's one is allowed to reach the server; the endpoint
    // is still the real server, so its request count would reveal a leak.
    auto refusing = std::make_unique<HttpApiRequestService>(std::move(settings), std::move(options));
    FollowsRecorder recorder;
    recorder.Watch(refusing->SendApiRequest<Api::PlayerHostFollowsResponse>("games/g1/join?token=secret", "",
                                                                            HttpApiMethod::GET));
    // Each round steps two frames and then a 2 s retry pause. The limit of six rounds keeps the
    // test finite if the call never ends.
    for (int pause = 0; pause < 6 && !recorder.Ended(); ++pause) {
        driver.StepFrames(2);
        driver.RunFor(TimeSpan::FromSeconds(2));
    }
    ASSERT_TRUE(recorder.Ended());
    EXPECT_EQ(server.RequestCount(), 0U);
    const NetworkErrorException* network = nullptr;
    EXPECT_NE(ErrorAs(recorder.lastError, network), nullptr);
    int refusals = 0;
    for (const std::string& line : LogTexts()) {
        if (line.find("No network: GET ") != std::string::npos) {
            ++refusals;
            // The path was given with "?token=secret", so a refusal line that quoted the whole
            // address would contain the word.
            EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        }
    }
    // Makes sure that the check inside the loop ran at all; without a matching line it would pass
    // unseen.
    EXPECT_GE(refusals, 1);
}

}  // namespace
}  // namespace Tovak::Net::Testing
