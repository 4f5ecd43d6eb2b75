/*
 * Picks the scenery for a place by its id. A table built at compile time pairs each scenery
 * class's id with a function that makes it, and the lookup walks that table. To add a place,
 * include its header and add an entry.
 */
#include "icecream/street/backgrounds/Backgrounds.h"

#include "icecream/street/backgrounds/places/Corvessi.h"
#include "icecream/street/backgrounds/places/London.h"
#include "icecream/street/backgrounds/places/LosAngeles.h"
#include "icecream/street/backgrounds/places/Madrid.h"
#include "icecream/street/backgrounds/places/MilanoNavigili.h"
#include "icecream/street/backgrounds/places/Moscow.h"
#include "icecream/street/backgrounds/places/Mumbai.h"
#include "icecream/street/backgrounds/places/Munich.h"
#include "icecream/street/backgrounds/places/Newyork.h"
#include "icecream/street/backgrounds/places/Paris.h"
#include "icecream/street/backgrounds/places/PiazzaDuomo.h"
#include "icecream/street/backgrounds/places/Rio.h"
#include "icecream/street/backgrounds/places/Shanghai.h"
#include "icecream/street/backgrounds/places/Sydney.h"
#include "icecream/street/backgrounds/places/Tokyo.h"

namespace brenlow {

namespace {

struct KnownPlace {
    std::string_view id;
    std::unique_ptr<IBackground> (*make)(const TextureAtlas&);
};

// Gives every class the same function signature, so that its pointer fits in the table.
template <class Place>
std::unique_ptr<IBackground> make(const TextureAtlas& atlas) {
    return std::make_unique<Place>(atlas);
}

// `Place` needs a constant `kPlaceId` and a constructor that takes the atlas.
template <class Place>
constexpr KnownPlace kEntry{Place::kPlaceId, make<Place>};

// clang-format off
constexpr std::array kKnownPlaces = {
    kEntry<Corvessi>,
    kEntry<London>,
    kEntry<LosAngeles>,
    kEntry<Madrid>,
    kEntry<MilanoNavigili>,
    kEntry<Moscow>,
    kEntry<Mumbai>,
    kEntry<Munich>,
    kEntry<Newyork>,
    kEntry<Paris>,
    kEntry<PiazzaDuomo>,
    kEntry<Rio>,
    kEntry<Shanghai>,
    kEntry<Sydney>,
    kEntry<Tokyo>,
};
// clang-format on

} // namespace

std::unique_ptr<IBackground> makeBackground(std::string_view placeId, const TextureAtlas& atlas) {
    for (const KnownPlace& place : kKnownPlaces) {
        if (place.id == placeId)
            return place.make(atlas);
    }
    // An unknown id gives this scenery, built from the atlas passed in, so the result is never
    // null.
    return make<Corvessi>(atlas);
}

} // namespace brenlow
