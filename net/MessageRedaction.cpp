/*
 * Builds the log text of a wire message with its confidential texts masked. A message type barred
 * from logs gives an empty text at once. Any other is copied, the copy is walked field by field
 * through protobuf reflection, and the text is made from the masked copy, so the caller's message
 * stays unchanged.
 */
#include "net/MessageRedaction.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <memory>
#include <string_view>

#include "protocol/MessageText.h"

namespace Tovak::Net {

namespace {

// The video-channel token, and the player's referral code and invite link (which carries the code), by the
// field's name at any depth; the invite link the client reports, a bonus code and a bingo hall's prize code
// (redeemed at the hall), by the field's full name.
bool IsRedacted(const google::protobuf::FieldDescriptor& field) {
    constexpr std::string_view names[] = {"agora_token", "ref_code", "player_referral_link"};
    // Matched with the message name because "link" and "code" alone are too general: a "code"
    // field in a message not listed here stays readable.
    constexpr std::string_view fullNames[] = {
        "Tovak.Api.AddReferralLinkRequest.link", "Tovak.Api.ApplyReferralCodeRequest.code",
        "Tovak.Api.BingoHallCodeResponse.code", "Tovak.Api.BingoHallCodeActivationRequest.code"};
    for (std::string_view name : names) {
        if (field.name() == name) {
            return true;
        }
    }
    for (std::string_view name : fullNames) {
        if (field.full_name() == name) {
            return true;
        }
    }
    return false;
}

void Redact(google::protobuf::Message& message) {
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    const google::protobuf::Reflection* reflection = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const google::protobuf::FieldDescriptor* field = type->field(i);
        // CPPTYPE_STRING covers protobuf's string fields and its bytes fields alike.
        if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_STRING && IsRedacted(*field)) {
            if (field->is_repeated()) {
                for (int j = 0; j < reflection->FieldSize(message, field); ++j) {
                    reflection->SetRepeatedString(&message, field, j, "***");
                }
            } else if (!reflection->GetString(message, field).empty()) {
                // An empty value is left empty, so the log still shows whether one was set.
                reflection->SetString(&message, field, "***");
            }
        } else if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                for (int j = 0; j < reflection->FieldSize(message, field); ++j) {
                    Redact(*reflection->MutableRepeatedMessage(&message, field, j));
                }
            } else if (reflection->HasField(message, field)) {
                // MutableMessage would create an absent submessage, which would then appear in the
                // log; for a type that contains itself the recursion would never end.
                Redact(*reflection->MutableMessage(&message, field));
            }
        }
    }
}

}  // namespace

std::string RedactedLogText(const google::protobuf::Message& message) {
    if (Api::IsNeverLogged(message)) {
        return {};
    }
    std::unique_ptr<google::protobuf::Message> copy(message.New());
    copy->CopyFrom(message);
    Redact(*copy);
    return Api::ToLogText(*copy).value_or("");
}

}  // namespace Tovak::Net
