/*
 * Stands in for the HTTP service so that a test decides when and how each API request ends.
 * SendApiMessageRequest files the request in sent and returns its subject; the test finds it with
 * To and settles it with Answer or Fail, which reaches whoever subscribed. Image and JSON requests
 * are not recorded and are answered at once with an empty result.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "framework/contracts/IHttpApiRequestService.h"
#include "platform/rx/Subject.h"

namespace Tovak::HostApplication::Testing {

// Every API request waits on its own subject until the test answers or fails it; each is kept with the
// request as it was sent.
class ScriptedHttp final : public Framework::IHttpApiRequestService {
public:
    // Shared between sent and the lists To returns, so settling an entry found through To settles
    // the request the caller is waiting on.
    struct Pending {
        Framework::ApiRequest request;
        Rx::Subject<std::shared_ptr<google::protobuf::Message>> reply;
    };

    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendApiMessageRequest(
        Framework::ApiRequest request) override {
        auto pending = std::make_shared<Pending>();
        pending->request = std::move(request);
        sent.push_back(pending);
        return pending->reply;
    }
    Rx::Observable<std::shared_ptr<Engine::Texture>> SendImageRequest(std::string,
                                                                      Framework::HttpApiMethod) override {
        return Rx::Observable<>::Return(std::shared_ptr<Engine::Texture>());
    }
    Rx::Observable<std::string> SendGetJsonRequest(std::string, int, double, int) override {
        return Rx::Observable<>::Return(std::string());
    }
    Rx::Observable<std::string> SendPostJsonRequest(std::string, std::string, std::string, int, double,
                                                    int) override {
        return Rx::Observable<>::Return(std::string());
    }

    // The requests sent to the address, in order.
    std::vector<std::shared_ptr<Pending>> To(const std::string& address) const {
        std::vector<std::shared_ptr<Pending>> found;
        for (const auto& pending : sent) {
            if (pending->request.address == address) {
                found.push_back(pending);
            }
        }
        return found;
    }
    static void Answer(Pending& pending, const google::protobuf::Message& reply) {
        // New gives an empty message of the reply's own concrete type, and the copy leaves the
        // test's message free to be changed or dropped afterwards.
        std::shared_ptr<google::protobuf::Message> message(reply.New());
        message->CopyFrom(reply);
        pending.reply.OnNext(message);
        pending.reply.OnCompleted();
    }
    // No OnCompleted here, as an error already ends an Rx stream.
    static void Fail(Pending& pending, std::exception_ptr error) { pending.reply.OnError(error); }

    // Entries stay after they are answered, so a position in the list keeps meaning the same
    // request.
    std::vector<std::shared_ptr<Pending>> sent;
};

}  // namespace Tovak::HostApplication::Testing
