/*
 * Packs the caller's strings into one share request and hands it to the native bridge, whose
 * answer is returned unchanged.
 */
#include "app/native/NativeShareService.h"

#include <utility>

#include "platform/native/INativeShare.h"

namespace Tovak::Application {

NativeShareService::NativeShareService(std::shared_ptr<Native::INativeShare> bridge)
    : bridge_(std::move(bridge)) {}

bool NativeShareService::Share(std::string title, std::string subject, std::string text,
                               std::string filePath) {
    Native::ShareContent content;
    content.subject = std::move(subject);
    content.title = std::move(title);
    content.text = std::move(text);
    // An empty path leaves the content's file field at its default, which is how a share without
    // an attachment is expressed.
    if (!filePath.empty()) {
        content.filePath = std::move(filePath);
    }
    return bridge_->Share(content);
}

}  // namespace Tovak::Application
