/*
 * Plays the HTTP layer without a network: a call is first logged in `requests`, then answered from
 * the map for its kind of reply, keyed by the exact address. API messages, pictures and JSON share
 * the one log, so their relative order can be checked, but each has a reply map of its own. The
 * maps are read at call time, so a reply must be scripted before the request is made.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "framework/contracts/IHttpApiRequestService.h"

namespace Tovak::Framework {

// Answers from scripted streams by address (an empty picture, or "" for JSON, when none is scripted);
// records every request as "METHOD address".
class FakeHttpApiRequestService final : public IHttpApiRequestService {
public:
    // Answers from `apiReplies` by address, else the reply type's default message; records every request.
    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendApiMessageRequest(
        ApiRequest request) override {
        requests.push_back(std::string(ToString(request.method)) + " " + request.address);
        // Keeps the whole request beside its short line, so a test can inspect more than method
        // and address.
        apiRequests.push_back(request);
        auto found = apiReplies.find(request.address);
        if (found != apiReplies.end()) {
            return found->second;
        }
        // New() makes a fresh message of the prototype's concrete type, owned by the shared_ptr.
        // `replyPrototype` must therefore be set whenever the address has no entry in
        // `apiReplies`.
        return Rx::Observable<>::Return(
            std::shared_ptr<google::protobuf::Message>(request.replyPrototype->New()));
    }
    Rx::Observable<std::shared_ptr<Engine::Texture>> SendImageRequest(std::string uri,
                                                                      HttpApiMethod method) override {
        requests.push_back(std::string(ToString(method)) + " " + uri);
        auto found = images.find(uri);
        // Without an entry the stream still yields a value, a null texture, so subscribers see a
        // completed request and not an error.
        return found != images.end() ? found->second
                                     : Rx::Observable<>::Return(std::shared_ptr<Engine::Texture>());
    }
    Rx::Observable<std::string> SendGetJsonRequest(std::string uri, int /*retryCount*/,
                                                   double /*retryDelaySeconds*/,
                                                   int /*timeoutSeconds*/) override {
        requests.push_back("GET " + uri);
        return Reply(uri);
    }
    Rx::Observable<std::string> SendPostJsonRequest(std::string uri, std::string json, std::string /*token*/,
                                                    int /*retryCount*/, double /*retryDelaySeconds*/,
                                                    int /*timeoutSeconds*/) override {
        requests.push_back("POST " + uri);
        // Holds bodies of JSON posts alone: after a GET and then a POST, the body is postedJson[0]
        // while its line is requests[1].
        postedJson.push_back(std::move(json));
        return Reply(uri);
    }

    std::map<std::string, Rx::Observable<std::shared_ptr<google::protobuf::Message>>> apiReplies;
    std::vector<ApiRequest> apiRequests;
    std::map<std::string, Rx::Observable<std::shared_ptr<Engine::Texture>>> images;
    std::map<std::string, Rx::Observable<std::string>> json;
    std::vector<std::string> requests;
    std::vector<std::string> postedJson;

private:
    // Shared by GET and POST, so one entry in `json` answers both methods for that address.
    Rx::Observable<std::string> Reply(const std::string& uri) const {
        auto found = json.find(uri);
        return found != json.end() ? found->second : Rx::Observable<>::Return(std::string());
    }
};

}  // namespace Tovak::Framework
