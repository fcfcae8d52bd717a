/*
 * Serves one host's texts and pictures from the record that SetHost puts in place. The getters
 * answer with nothing while there is no record, and the picture getters send a request on each
 * call instead of giving out the held handles. SetHost compares digests of the new record with the
 * stored ones to decide which handles to swap and whether to raise Updated.
 */
#include "room/show/HostViewModel.h"

#include "framework/images/IImageViewModel.h"
#include "protocol/common/Host.pb.h"
#include "room/show/ShowHash.h"

namespace Tovak::Application {

HostViewModel::HostViewModel(std::string id, std::shared_ptr<Framework::IImageViewModel> imageService)
    : id_(std::move(id)), imageService_(std::move(imageService)) {}

HostViewModel::~HostViewModel() {
    if (heldIcon_) {
        heldIcon_->Release();
    }
    if (heldImage_) {
        heldImage_->Release();
    }
}

std::optional<std::string> HostViewModel::Name() const {
    if (!host_) {
        return std::nullopt;
    }
    return host_->name();
}

std::optional<std::vector<std::string>> HostViewModel::MetaStrings() const {
    if (!host_) {
        return std::nullopt;
    }
    // A record without lines gives an empty list, not nullopt, which is kept for a missing record.
    return std::vector<std::string>(host_->meta_strings().begin(), host_->meta_strings().end());
}

std::shared_ptr<Framework::IImageHandle> HostViewModel::IconHandle() const {
    return host_ ? Request(host_->image_url()) : nullptr;
}

std::shared_ptr<Framework::IImageHandle> HostViewModel::ImageHandle() const {
    return host_ ? Request(host_->host_image_url()) : nullptr;
}

std::shared_ptr<Framework::IImageHandle> HostViewModel::Request(const std::string& uri) const {
    if (uri.empty() || !imageService_) {
        return nullptr;
    }
    return imageService_->RequestImageByHandle(uri);
}

void HostViewModel::Hold(std::shared_ptr<Framework::IImageHandle>& held, const std::string& uri) {
    // The old handle must be released here, because the assignment below overwrites the pointer,
    // with null when the address is empty.
    if (held) {
        held->Release();
    }
    held = Request(uri);
}

void HostViewModel::SetHost(std::shared_ptr<const Api::Host> host) {
    const bool hadRecord = host_ != nullptr;
    host_ = std::move(host);
    std::string metaHash;
    std::string iconUrlHash;
    std::string imageUrlHash;
    if (host_) {
        ShowHash meta;
        // The name is added even when empty, so the digest of a record is never the empty one of
        // no record.
        meta.Add(host_->name());
        for (const std::string& line : host_->meta_strings()) {
            meta.Add(line);
        }
        metaHash = meta.Digest();
        iconUrlHash = ShowHash::Of(host_->image_url());
        imageUrlHash = ShowHash::Of(host_->host_image_url());
        if (iconUrlHash != iconUrlHash_) {
            Hold(heldIcon_, host_->image_url());
        }
        if (imageUrlHash != imageUrlHash_) {
            Hold(heldImage_, host_->host_image_url());
        }
    }
    const bool metaChanged = metaHash != metaHash_;
    metaHash_ = std::move(metaHash);
    iconUrlHash_ = std::move(iconUrlHash);
    imageUrlHash_ = std::move(imageUrlHash);
    // The hashes are stored before the event, so a listener that calls SetHost again is compared
    // against this record.
    if (hadRecord && metaChanged) {
        updated_.Raise();
    }
}

}  // namespace Tovak::Application
