/*
 * Converts messages to and from protobuf's JSON mapping and decides which may appear in logs.
 * ToJson goes through the binary encoding and a type resolver, FromJson parses straight into the
 * message, and ToLogText puts the IsNeverLogged check in front of ToJson. ToJson itself does no
 * such check, so text meant for a log has to come through ToLogText.
 */
#include "protocol/MessageText.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/type_resolver.h>
#include <google/protobuf/util/type_resolver_util.h>

#include <memory>

#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"

namespace Tovak::Api {
namespace {

constexpr const char* TypeUrlPrefix = "type.googleapis.com";

}  // namespace

std::string ToJson(const google::protobuf::Message& message) {
    namespace util = google::protobuf::util;
    // The printer finds types by name within a pool, so it needs the pool that this message's own
    // type comes from.
    const google::protobuf::DescriptorPool* pool = message.GetDescriptor()->file()->pool();
    // The printer reads the binary form; the deterministic encoding puts map members in key order.
    static const std::unique_ptr<util::TypeResolver> generatedResolver(util::NewTypeResolverForDescriptorPool(
        TypeUrlPrefix, google::protobuf::DescriptorPool::generated_pool()));
    // Stays empty for generated types, which share the static resolver built on first use. A type
    // from another pool gets a resolver for this call alone, which must live until printing ends
    // because resolver is a plain pointer.
    std::unique_ptr<util::TypeResolver> otherResolver;
    util::TypeResolver* resolver = generatedResolver.get();
    if (pool != google::protobuf::DescriptorPool::generated_pool()) {
        otherResolver.reset(util::NewTypeResolverForDescriptorPool(TypeUrlPrefix, pool));
        resolver = otherResolver.get();
    }
    std::string json;
    const auto status = util::BinaryToJsonString(
        resolver, std::string(TypeUrlPrefix) + "/" + message.GetDescriptor()->full_name(), Encode(message),
        &json, util::JsonPrintOptions());
    // A failed conversion is reported in the returned text itself, under textFormError, so callers
    // get no separate error signal.
    if (!status.ok()) {
        return "{\"textFormError\":\"" + std::string(status.message()) + "\"}";
    }
    return json;
}

ParseResult FromJson(std::string_view json, google::protobuf::Message& message) {
    message.Clear();
    const auto status =
        google::protobuf::util::JsonStringToMessage(google::protobuf::StringPiece(json.data(), json.size()),
                                                    &message, google::protobuf::util::JsonParseOptions());
    if (!status.ok()) {
        // Parsing may have failed after filling some fields; clearing again keeps a partial
        // message from the caller.
        message.Clear();
        return ParseResult::Failure("The JSON text is not a " + message.GetDescriptor()->full_name() + ": " +
                                    std::string(status.message()));
    }
    return ParseResult::Success();
}

// Goes by the message's type and not by its contents, so a new type that carries credentials or
// purchase data has to be added to this list.
bool IsNeverLogged(const google::protobuf::Message& message) {
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    // The receipts hold the store's signed purchase data, its signature and the purchase token; the e-mail
    // requests the player's address and the code that proves it; the bonus code's reply would name the code
    // in its path.
    return type == AuthorizationRequest::descriptor() || type == AuthorizationResponse::descriptor() ||
           type == AuthorizationResponseV2::descriptor() || type == GetListOfGamesResponse::descriptor() ||
           type == AndroidPurchaseRequest::descriptor() || type == IOSPurchaseRequest::descriptor() ||
           type == SubscriptionReceiptValidationRequest::descriptor() ||
           type == AddEmailRequest::descriptor() || type == VerifyEmailRequest::descriptor() ||
           type == ApplyReferralCodeResponse::descriptor();
}

std::optional<std::string> ToLogText(const google::protobuf::Message& message) {
    // The check comes first, so the text of a withheld message is never even built.
    if (IsNeverLogged(message)) {
        return std::nullopt;
    }
    return ToJson(message);
}

}  // namespace Tovak::Api
