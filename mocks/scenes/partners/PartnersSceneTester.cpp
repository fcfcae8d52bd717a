/*
 * Turns the scene's buttons into calls on the partners model and pop-ups, and keeps the status
 * line in step with them. Init must store both services before OnStart or a button runs, as these
 * use them unchecked. A change of the token count or of a collab then rebuilds the whole line from
 * the model, so no copy of the event's state is kept here.
 */
#include "mocks/scenes/partners/PartnersSceneTester.h"

#include <string>

#include "framework/logging/Log.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/contracts/popups/IPartnersPopUps.h"
#include "platform/engine/ui/Label.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Mock {

using Framework::Log;

void PartnersSceneTester::Init(std::shared_ptr<Application::IPartnersViewModel> partners,
                               std::shared_ptr<Application::IPartnersPopUps> popUps) {
    partners_ = std::move(partners);
    popUps_ = std::move(popUps);
}

void PartnersSceneTester::OnStart() {
    ADisposableView::OnStart();
    Engine::Ref<PartnersSceneTester> self(this);
    // The subscription lives until the component is destroyed, and the callback tests its Ref
    // before touching the component.
    DisposeOnDestroy().Add(partners_->Tokens().Subscribe([self](int) {
        if (self) {
            self->ShowStatus();
        }
    }));
    *collabUpdated_ = partners_->CollabUpdated().Connect([self](const Api::PartnersCollab&) {
        if (self) {
            self->ShowStatus();
        }
    });
}

// The returned observable has to be subscribed to for its failure to be seen; the value itself
// carries nothing to use.
void PartnersSceneTester::OpenHub() {
    DisposeOnDestroy().Add(popUps_->ShowPartners().Subscribe(
        [](Rx::Unit) {},
        [](std::exception_ptr error) { Log::Error("The partners hub did not open", error); }));
}

// A button cannot await, so the task is tied to the component's token and left to run.
void PartnersSceneTester::AcceptRequest() {
    Accept().BindTo(Token()).Forget();
}

Tasks::Task<> PartnersSceneTester::Accept() {
    // A local copy keeps the model alive across the awaits, whatever happens to the member
    // meanwhile.
    const std::shared_ptr<Application::IPartnersViewModel> partners = partners_;
    const Tasks::CancellationToken token = CancelOnDestroy();
    const Application::IPartnersViewModel::InvitesPage page =
        co_await partners->GetPartnershipInvites("", token);
    // A missing page and an empty one are treated alike, which also makes index 0 below valid.
    if (page == nullptr || page->partnership_requests_size() == 0) {
        Log::Info("No partnership request waits");
        co_return;
    }
    // The status is refreshed whether the answer is true or false; if the call fails, the
    // exception skips the refresh.
    co_await partners->AcceptPartnerInvite(page->partnership_requests(0).player_id(), true, token);
    ShowStatus();
}

void PartnersSceneTester::Spin() {
    const Application::IPartnersViewModel::Event event = partners_->ActiveEvent();
    if (event == nullptr) {
        return;
    }
    for (const Api::PartnersCollab& collab : event->collabs()) {
        // An entry without a collab id has no partnership to play. With ids "", "b" and "c", the
        // spin goes to "b" and the loop ends there.
        if (!collab.collab_id().empty()) {
            partners_->PlayGame(collab.base_partner_info().player_id(), collab.collab_id(), 1)
                .BindTo(Token())
                .Forget();
            return;
        }
    }
    Log::Info("No partner to spin with: accept a request first");
}

std::string PartnersSceneTester::Status() const {
    const Application::IPartnersViewModel::Event event =
        partners_ != nullptr ? partners_->ActiveEvent() : nullptr;
    // Covers a missing model too, so partners_ can be used unchecked below.
    if (event == nullptr) {
        return "No partners event";
    }
    int partners = 0;
    int points = 0;
    for (const Api::PartnersCollab& collab : event->collabs()) {
        // Entries without an id add no partner, but their points still count. Entries ("a", 120 +
        // 80), ("", 0 + 0) and ("b", 50 + 0) give 2 partners and 250 points.
        partners += collab.collab_id().empty() ? 0 : 1;
        points += collab.collected_points() + collab.partner_collected_points();
    }
    // substr keeps at most eight characters and accepts a shorter id. The 4 is fixed text, not the
    // number of collabs.
    return "Event " + event->event_id().substr(0, 8) + "  |  " + std::to_string(partners_->Tokens().Value()) +
           " tokens  |  " + std::to_string(partners) + " of 4 partners  |  " + std::to_string(points) +
           " points" + (partners_->ShowTutorial() ? "  |  tutorial" : "");
}

void PartnersSceneTester::ShowStatus() {
    if (_statusLabel) {
        _statusLabel->SetText(Status());
    }
}

}  // namespace Tovak::Mock
