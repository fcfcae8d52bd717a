#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/testing/TestCertificate.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Net::Testing {

// A request as the loopback server received it. Header names are lower case.
struct RecordedRequest {
    std::string method;
    // The request target: path and query ("/authorization/v2").
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
    // Its place among the requests of its connection: 1 for the first, more on a kept connection.
    std::size_t onConnection = 0;

    std::optional<std::string> Header(const std::string& lowerCaseName) const;
    // The body parsed as the message; throws std::runtime_error when it is not one.
    void ParseBody(google::protobuf::Message& message) const;
};

// A reply the server writes.
struct ScriptedReply {
    int status = 200;
    // Sent as "Content-Type" unless empty.
    std::string contentType;
    std::string body;

    // 200 with the message's encoding as "application/protobuf".
    static ScriptedReply Protobuf(const google::protobuf::Message& message);
    // The status with a JSON body, under the content type given ("application/json" by default).
    static ScriptedReply Json(int status, std::string json, std::string contentType = "application/json");
};

// What the server does with one request.
struct ScriptStep {
    enum class Kind { Answer, Hold, Close };
    Kind kind = Kind::Answer;
    ScriptedReply reply;

    static ScriptStep Answer(ScriptedReply reply) { return ScriptStep{Kind::Answer, std::move(reply)}; }
    static ScriptStep Answer(int status) { return ScriptStep{Kind::Answer, ScriptedReply{status, {}, {}}}; }
    // Keeps the request unanswered until Release (or until the client gives up).
    static ScriptStep Hold() { return ScriptStep{Kind::Hold, {}}; }
    // Closes the connection without a reply.
    static ScriptStep Close() { return ScriptStep{Kind::Close, {}}; }
};

// An HTTPS server on 127.0.0.1 at a free port (Boost.Beast over asio's TLS, HTTP/1.1 with keep-alive),
// for tests of everything that talks to the backend: the HTTP layer, the REST session, the shell, rounds.
// Its certificate is made when it starts (TestCertificate); hand CertificatePem() to the client as its one
// extra trusted certificate.
//
// Scripted by events, never by delays: each path has a script, a list of steps taken one per request in
// order (the last step repeats), or a handler that chooses the step from the request. A path without a
// script is answered 404. Every request is recorded before it is handled, and each one wakes the main
// thread, so a test waits for it with TestDriver::PumpIoUntil([&] { return server.RequestCount() >= n; }).
//
// The server runs on a thread of its own: handlers are called there, so a handler must only read what
// the test does not change meanwhile (or guard it). The other members are safe from any thread.
class LoopbackHttpsServer {
public:
    using Handler = std::function<ScriptStep(const RecordedRequest&)>;

    struct Options {
        // The address or name the certificate is made for; another than "127.0.0.1" makes a certificate
        // that does not match the address the server is reached at.
        std::string certificateHost = "127.0.0.1";
        // A certificate to serve instead of a new one: two servers with one certificate are both trusted by a
        // client given it once (an API endpoint and its fallback).
        std::optional<TestCertificate> certificate;
        // Reads only each request's header, records it without its body and holds it: the rest of a request
        // larger than the connection's buffers is never read, so its writing never ends.
        bool readsHeadersOnly = false;
    };

    LoopbackHttpsServer();
    explicit LoopbackHttpsServer(Options options);
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    // "https://127.0.0.1:<port>/".
    std::string BaseUrl() const;
    const std::string& CertificatePem() const { return certificate_.certificatePem; }
    const TestCertificate& Certificate() const { return certificate_; }

    // The path is the request target without its query ("/inventory/v2"). Replaces the path's script.
    void Script(const std::string& path, std::vector<ScriptStep> steps);
    void Handle(const std::string& path, Handler handler);
    // The handler of every path that has no script of its own (in place of the 404), for a server that
    // routes requests itself.
    void HandleOtherPaths(Handler handler);

    // Answers every held request with the reply.
    void Release(ScriptedReply reply);
    std::size_t HeldCount() const;

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;
    // The requests to one path, in order.
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const;

private:
    struct Impl;
    TestCertificate certificate_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tovak::Net::Testing
