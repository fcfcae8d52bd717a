/*
 * Passes the command line to AppMain with a callback that starts the game against the chosen
 * backend environment.
 */
#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/GameStart.h"

int main(int argc, char** argv) {
    using namespace Tovak::Apps;
    return AppMain(argc, argv, {"Vandrel", "vandrel"}, [](AppContext& app) { StartGame(app, GameConnection::ForEnvironment(app.options.backend)); });
}
