#pragma once

#include "harness/GameDriver.h"

namespace brenlow::gallery {

inline constexpr std::array kPlaces{
    G::LOCATION_CORVESSI,     G::LOCATION_LONDON,          G::LOCATION_LOSANGELES, G::LOCATION_MADRID,
    G::LOCATION_PIAZZA_DUOMO, G::LOCATION_MILANO_NAVIGILI, G::LOCATION_MOSCOW,     G::LOCATION_MUMBAI,
    G::LOCATION_MUNICH,       G::LOCATION_NEW_YORK,        G::LOCATION_PARIS,      G::LOCATION_RIO,
    G::LOCATION_SHANGHAI,     G::LOCATION_SYDNEY,          G::LOCATION_TOKYO};

/// Leads a freshly launched game to what the picture shall show.
using Scene = std::function<void(GameDriver&)>;

/// Every scene, by name.
std::map<std::string, Scene>& scenes();

/// Registers scenes from a file of scenes/: `const Scenes menus{{"menu/news", ...}, ...};`
struct Scenes {
    Scenes(std::initializer_list<std::pair<const std::string, Scene>> list) { scenes().insert(list); }
    /// For scenes that are made in a loop.
    explicit Scenes(void (*addAll)()) { addAll(); }
};

/// Waits for the assets and returns an empty layer in front of the game, for a scene that is no screen.
Sprite& blankCanvas(GameDriver& game, Color background = 0xF6F1D1);
/// Loads a place's scene atlas, as a trading day there would.
void loadPlace(GameDriver& game, std::string_view placeId);

} // namespace brenlow::gallery
