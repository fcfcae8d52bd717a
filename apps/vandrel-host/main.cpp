#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/StartScreen.h"

int main(int argc, char** argv) {
    using namespace Tovak::Apps;
    return AppMain(argc, argv, {"Vandrel Host", "vandrel-host"}, [](AppContext& app) {
        BuildStartScreen(app, {"Vandrel Host", "The hosts' application", "No room yet",
                               "No backend connection and no host screens yet"});
    });
}
