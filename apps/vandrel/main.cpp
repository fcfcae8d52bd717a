#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/StartScreen.h"

int main(int argc, char** argv) {
    using namespace Tovak::Apps;
    return AppMain(argc, argv, {"Vandrel", "vandrel"}, [](AppContext& app) {
        BuildStartScreen(app, {"Vandrel", "Live bingo with real hosts", "Getting ready",
                               "No backend connection and no game screens yet"});
    });
}
