#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The session-wide moments service under IMomentsViewModel, its shadow mode under IMomentsShadowService and
// the album loader under IMomentsAlbumLoader.
class MomentsSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
