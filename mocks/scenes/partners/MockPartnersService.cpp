/*
 * Fails the stub's out-of-line operations with a std::logic_error that names the member called.
 * The error takes the path the return type offers: tasks and observables come back already failed,
 * so the caller meets it on awaiting or subscribing, while members with plain or void results
 * throw at the call. Both paths share one message builder, which keeps the wording alike.
 */
#include "mocks/scenes/partners/MockPartnersService.h"

#include <exception>
#include <stdexcept>

#include "protocol/api/PartnersEventStatusResponse.pb.h"

namespace Tovak::Mock {
namespace {

// Builds the error without throwing it, so it can be stored in a task or an observable. The name
// is passed by hand and must follow a rename: "IsCompleted" gives
// "MockPartnersService::IsCompleted is not implemented".
std::exception_ptr NotImplemented(const char* member) {
    return std::make_exception_ptr(
        std::logic_error(std::string("MockPartnersService::") + member + " is not implemented"));
}

// Being noreturn lets the int, bool and Reward members below end without a return statement.
[[noreturn]] void ThrowNotImplemented(const char* member) {
    std::rethrow_exception(NotImplemented(member));
}

}  // namespace

// The token is not looked at, so a cancelled one still yields the not-implemented error rather
// than a cancellation.
Tasks::Task<Application::IPartnersViewModel::InvitesPage> MockPartnersService::GetPartnershipInvites(
    std::string, Tasks::CancellationToken) {
    return Tasks::FromException<InvitesPage>(NotImplemented("GetPartnershipInvites"));
}

Tasks::Task<Application::IPartnersViewModel::SuggestionsPage> MockPartnersService::GetPartnersSuggestions(
    std::string, Tasks::CancellationToken) {
    return Tasks::FromException<SuggestionsPage>(NotImplemented("GetPartnersSuggestions"));
}

Tasks::Task<bool> MockPartnersService::AcceptPartnerInvite(std::string, bool, Tasks::CancellationToken) {
    return Tasks::FromException<bool>(NotImplemented("AcceptPartnerInvite"));
}

// With no result to carry the failure, the exception leaves the call itself.
void MockPartnersService::DeclinePartnerInvite(const std::string&, bool) {
    ThrowNotImplemented("DeclinePartnerInvite");
}

// The call returns normally; the error reaches the subscriber's error handler.
Rx::Observable<Rx::Unit> MockPartnersService::GetEventData() {
    return Rx::Observable<>::Throw<Rx::Unit>(NotImplemented("GetEventData"));
}

Tasks::Task<> MockPartnersService::ShowPendingRewards(std::string) {
    return Tasks::FromException<void>(NotImplemented("ShowPendingRewards"));
}

Tasks::Task<> MockPartnersService::CollectMainReward(std::string) {
    return Tasks::FromException<void>(NotImplemented("CollectMainReward"));
}

void MockPartnersService::SetSeenPartnersScore(const std::string&) {
    ThrowNotImplemented("SetSeenPartnersScore");
}

int MockPartnersService::GetSeenPartnersScore(const std::string&) const {
    ThrowNotImplemented("GetSeenPartnersScore");
}

bool MockPartnersService::IsCompleted() const {
    ThrowNotImplemented("IsCompleted");
}

bool MockPartnersService::IsUnlockableFromCurrentEvent(int) const {
    ThrowNotImplemented("IsUnlockableFromCurrentEvent");
}

Application::IPartnersViewModel::Reward MockPartnersService::GetMainReward() const {
    ThrowNotImplemented("GetMainReward");
}

Tasks::Task<std::optional<Application::PartnersGameResult>> MockPartnersService::PlayGame(std::string,
                                                                                          std::string, int) {
    return Tasks::FromException<std::optional<Application::PartnersGameResult>>(NotImplemented("PlayGame"));
}

// Reports the same name as the three-argument form, so the message alone does not tell which of
// the two was called.
Tasks::Task<std::optional<Application::PartnersGameResult>> MockPartnersService::PlayGame(std::string, int) {
    return Tasks::FromException<std::optional<Application::PartnersGameResult>>(NotImplemented("PlayGame"));
}

Rx::Observable<MockPartnersService::Status> MockPartnersService::GetEventStatus() {
    return Rx::Observable<>::Throw<Status>(NotImplemented("GetEventStatus"));
}

Rx::Observable<MockPartnersService::Status> MockPartnersService::GetEventStatus(Tasks::CancellationToken) {
    return Rx::Observable<>::Throw<Status>(NotImplemented("GetEventStatus"));
}

}  // namespace Tovak::Mock
