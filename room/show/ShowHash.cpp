/*
 * Joins length-prefixed parts into one text and digests it: "ab" then "c" becomes 2:ab1:c.
 */
#include "room/show/ShowHash.h"

#include "platform/core/Digest.h"

namespace Tovak::Application {

void ShowHash::Add(std::string_view part) {
    text_ += std::to_string(part.size());
    text_ += ':';
    text_ += part;
    // An empty part counts too: it adds 0: and gives a non-empty mark.
    empty_ = false;
}

std::string ShowHash::Digest() const {
    return empty_ ? std::string() : Core::Digest::Bytes(Core::DigestKind::Md5, text_);
}

std::string ShowHash::Of(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    ShowHash hash;
    hash.Add(text);
    return hash.Digest();
}

}  // namespace Tovak::Application
