/*
 * Hands AppMain the program's names and a callback that starts the host application on the chosen
 * back end.
 */
#include "apps/vandrel-host/HostStart.h"
#include "apps/vandrel/AppHost.h"

int main(int argc, char** argv) {
    using namespace Tovak::Apps;
    return AppMain(argc, argv, {"Vandrel Host", "vandrel-host"}, [](AppContext& app) {
        StartHostApplication(app, GameConnection::ForEnvironment(app.options.backend));
    });
}
