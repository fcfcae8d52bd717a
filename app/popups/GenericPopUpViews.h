#pragma once

namespace Tovak::Application {

class GenericPopUpService;

// Builds the ten pop-up templates in code and hands them to the service: information, error, log-in
// failed, forced update, exit, maintenance, banned, muted, choose and account deletion.
void BuildGenericPopUpViews(GenericPopUpService& service);

}  // namespace Tovak::Application
