#include "mocks/scenes/crm/MockCrmService.h"

#include <memory>

#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/FrameLoop.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Mock {

namespace {

std::shared_ptr<const Api::CRMPopup> Banner(const char* id, int priority, std::string endDate,
                                            const char* picture) {
    auto banner = std::make_shared<Api::CRMPopup>();
    banner->set_popup_id(id);
    banner->set_priority(priority);
    banner->set_end_date(std::move(endDate));
    banner->set_banner_art_url(picture);
    banner->mutable_button();
    return banner;
}

}  // namespace

void MockCrmService::Initialize() {
    ADisposableService::Initialize();
    DisposeWithService->Add(Rx::Observable<>::NextFrame().Subscribe([this](Rx::Unit) { Publish(); }));
}

void MockCrmService::Publish() {
    // End dates in UTC: the ISO text carries a Z.
    const auto endsIn = [](Core::TimeSpan span) {
        return Framework::DateTimeUtils::GetIsoFromDateTime(Core::FrameLoop::Main().Clock().UtcNow() + span);
    };
    banners_ = {Banner("Test-1", 1, endsIn(Core::TimeSpan::FromMinutes(30)), BannerPictureA),
                Banner("Test-2", 2, endsIn(Core::TimeSpan::FromHours(1)), BannerPictureB),
                Banner("Test-3", 1, "", BannerPictureA)};
    dataUpdated_.Raise();
}

void MockCrmService::PurchaseDefaultBanner() {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockCrmService::TriggerCrmPopup(Api::CRMPopupTrigger) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
