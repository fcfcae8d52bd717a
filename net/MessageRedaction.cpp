#include "net/MessageRedaction.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <memory>
#include <string_view>

#include "protocol/MessageText.h"

namespace Tovak::Net {

namespace {

constexpr std::string_view kRedactedField = "agora_token";

void Redact(google::protobuf::Message& message) {
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    const google::protobuf::Reflection* reflection = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const google::protobuf::FieldDescriptor* field = type->field(i);
        if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_STRING &&
            field->name() == kRedactedField) {
            if (field->is_repeated()) {
                for (int j = 0; j < reflection->FieldSize(message, field); ++j) {
                    reflection->SetRepeatedString(&message, field, j, "***");
                }
            } else if (!reflection->GetString(message, field).empty()) {
                reflection->SetString(&message, field, "***");
            }
        } else if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                for (int j = 0; j < reflection->FieldSize(message, field); ++j) {
                    Redact(*reflection->MutableRepeatedMessage(&message, field, j));
                }
            } else if (reflection->HasField(message, field)) {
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
