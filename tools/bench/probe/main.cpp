// Runs one measurement in a fresh process and prints its figure. The `bench` program calls it.

#include "app/BrenlowApp.h"
#include "harness/GameDriver.h"
#include "platform/sdl/DesktopHost.h"

#include <SDL.h>

#include <ctime>
#include <fstream>
#include <iostream>

using namespace brenlow;

namespace {

constexpr ScreenSize kScreen;
const WindowOptions kWindow{.width = kScreen.width, .height = kScreen.height, .isOffscreen = true};

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kilobytes;
    return kilobytes / 1024;
}

double emptyWindowMemory() {
    SdlGraphics graphics;
    graphics.openWindow(kWindow);
    graphics.draw(Stage({1, 1}));
    graphics.finish();
    return peakMegabytes();
}

/// The title, every panel, and a day at each place in turn, all drawn.
double gameMemory() {
    GameDriver game({.screen = kScreen});
    const auto show = [&game] { game.draw().finish(); };
    game.reachTitle();
    show();
    game.reachMenus();
    Model& model = game.model();
    for (const PlaceData* place : model.vars().places()) {
        model.giveBalance(1000);
        model.endRentLocation(0);
        model.rentLocation(place->name, 0);
        game.restock();
        for (const char* label : {G::LBL_STORE, G::LBL_PLACE, G::LBL_UPGRADES, G::LBL_REPORTS}) {
            game.open(label);
            show();
        }
        game.startDay();
        game.advance(10'000);
        show();
        game.finishDay();
        show();
        game.closeAccounts();
    }
    return peakMegabytes();
}

/// Runs the game on the real host and clock, with saves of its own, and calls `atTitle` once it gets there.
void runToTitle(const std::function<void(DesktopHost&)>& atTitle) {
    const TemporaryFolder saves;
    SDL_setenv("XDG_DATA_HOME", saves.path().c_str(), 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    DesktopHost host({.applicationId = "icecream", .window = kWindow});
    host.stage().add<BrenlowApp>();
    Owner watch;
    runtime().signalServe.add(watch, [&] {
        if (!GameDriver::has("FrontPageScreen"))
            return;
        watch.expire();
        atTitle(host);
    });
    host.run();
}

/// The moment at which the title has been drawn, in milliseconds since 1970.
double launch() {
    double moment = 0;
    runToTitle([&](DesktopHost& host) {
        moment = static_cast<double>(runtime().clock().epochMilliseconds());
        host.quit();
    });
    return moment;
}

/// Per cent of one core.
double minimisedLoad() {
    constexpr double kMilliseconds = 5000;
    double load = 0;
    runToTitle([&](DesktopHost& host) {
        SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&minimise);
        runtime().timers().setTimeout(host.stage(), kMilliseconds, [&, start = std::clock()] {
            load =
                100 * (1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC) / kMilliseconds;
            host.quit();
        });
    });
    return load;
}

} // namespace

int main(int argc, char** argv) {
    const std::map<std::string_view, double (*)()> probes{{"empty-window", emptyWindowMemory},
                                                          {"game", gameMemory},
                                                          {"launch", launch},
                                                          {"minimised", minimisedLoad}};
    const auto probe = probes.find(argc == 2 ? argv[1] : "");
    if (probe == probes.end()) {
        std::cerr << "Usage: bench-probe empty-window|game|launch|minimised\n";
        return 2;
    }
    std::cout << std::fixed << probe->second() << '\n';
}
