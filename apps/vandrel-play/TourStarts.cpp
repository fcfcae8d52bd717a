#include "apps/vandrel-play/TourStarts.h"

#include "apps/vandrel-play/PlayTour.h"
#include "backend/LocalBackend.h"
#include "backend/areas/DailyBonusArea.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/PartnersArea.h"
#include "backend/areas/StoreArea.h"
#include "backend/areas/TutorialArea.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Play {

FreshStart FirstStart(const PlayTourOptions&) {
    return {};
}

FreshStart AfterTheStore(const PlayTourOptions& options) {
    FreshStart start;
    start.script = [faults = options.faults](Apps::AppContext&, Backend::LocalBackend& backend) {
        backend.Area<Backend::DailyBonusArea>().SetCollectedToday();
        backend.Area<Backend::StoreArea>().SetBoughtBefore(TourCoinsPack);
        if (faults) {
            // Past the tutorial and its log-in: the device logs in as the tutorial's stop left it, without
            // the screen.
            backend.Area<Backend::TutorialArea>().SetTutorialFinished();
            backend.LogIn().SetSingleScreenLogIn(false);
        }
    };
    if (!options.faults) {
        start.replay = {"tutorial"};
    }
    return start;
}

FreshStart PartnersStart(const PlayTourOptions&) {
    FreshStart start;
    start.script = [](Apps::AppContext& app, Backend::LocalBackend& backend) {
        backend.Area<Backend::TutorialArea>().SetTutorialFinished();
        backend.LogIn().SetSingleScreenLogIn(false);
        backend.Area<Backend::DailyBonusArea>().SetCollectedToday();
        Backend::PartnersArea& partners = backend.Area<Backend::PartnersArea>();
        Core::FrameLoop& loop = app.loop;
        partners.SetClock([&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
        partners.StartEvent(Backend::PartnersArea::Week, Backend::PartnersArea::StartTokens, true);
    };
    return start;
}

}  // namespace Tovak::Play
