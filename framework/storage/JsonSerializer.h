#pragma once

#include "framework/storage/IJsonSerializer.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {

// The app-wide serializer: nlohmann-json, two spaces of indentation.
class JsonSerializer final : public IJsonSerializer {
public:
    using Interfaces = Di::Interfaces<IJsonSerializer>;

protected:
    nlohmann::ordered_json Parse(std::string_view text) const override;
    std::string Write(const nlohmann::ordered_json& json, bool indented) const override;
};

}  // namespace Tovak::Framework
