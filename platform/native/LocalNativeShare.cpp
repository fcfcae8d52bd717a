#include "platform/native/LocalNativeShare.h"

#include <fmt/format.h>

#include "platform/core/Console.h"

namespace Tovak::Native {

void LocalNativeShare::Share(const ShareContent& content) {
    std::string line =
        fmt::format("Share (no share sheet on this desktop): subject \"{}\", title \"{}\", text \"{}\"",
                    content.subject, content.title, content.text);
    if (content.filePath) {
        line += fmt::format(", file \"{}\"", *content.filePath);
    }
    Core::Console::Log(line);
}

}  // namespace Tovak::Native
