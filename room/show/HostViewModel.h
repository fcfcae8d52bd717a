#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "room/contracts/IHostViewModel.h"

namespace Tovak::Api {
class Host;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IImageViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// One host with its record from the hosts configuration. It holds one handle for each picture address of
// the record, which keeps the pictures loaded; a held handle is released when its address changes and when
// the model goes. Change is told by MD5 digests of the texts, empty standing for nothing.
class HostViewModel final : public IHostViewModel {
public:
    HostViewModel(std::string id, std::shared_ptr<Framework::IImageViewModel> imageService);
    ~HostViewModel() override;
    HostViewModel(const HostViewModel&) = delete;
    HostViewModel& operator=(const HostViewModel&) = delete;

    const std::string& Id() const override { return id_; }
    std::optional<std::string> Name() const override;
    std::optional<std::vector<std::string>> MetaStrings() const override;
    std::shared_ptr<Framework::IImageHandle> IconHandle() const override;
    std::shared_ptr<Framework::IImageHandle> ImageHandle() const override;
    bool IsAvatarLoading() const override { return false; }
    Core::Event<>& Updated() override { return updated_; }

    // The record; none when the id is missing from the hosts configuration.
    const std::shared_ptr<const Api::Host>& Host() const { return host_; }
    // Takes the new record: a changed picture address swaps the held handle; Updated is raised when the
    // model had a record before and the name or short facts changed (also when the record is taken away).
    void SetHost(std::shared_ptr<const Api::Host> host);

private:
    std::shared_ptr<Framework::IImageHandle> Request(const std::string& uri) const;
    void Hold(std::shared_ptr<Framework::IImageHandle>& held, const std::string& uri);

    std::string id_;
    std::shared_ptr<Framework::IImageViewModel> imageService_;
    std::shared_ptr<const Api::Host> host_;
    std::string metaHash_;
    std::string iconUrlHash_;
    std::string imageUrlHash_;
    std::shared_ptr<Framework::IImageHandle> heldIcon_;
    std::shared_ptr<Framework::IImageHandle> heldImage_;
    Core::Event<> updated_;
};

}  // namespace Tovak::Application
