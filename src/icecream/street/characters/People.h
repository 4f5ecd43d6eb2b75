#pragma once

#include "icecream/street/characters/Figure.h"

namespace brenlow {

// The four kinds of walker, from the "customers" atlas. Each is dressed at random, unless it is given a
// `Look`, whose fields count from 0 and are drawn in the order in which they stand.

class Man : public Figure {
public:
    struct Look {
        int skin = 0, outfit = 0, hair = 0;
    };

    explicit Man(const TextureAtlas& atlas);
    Man(const TextureAtlas& atlas, const Look& look);
};

class Woman : public Figure {
public:
    struct Look {
        int skin = 0, dress = 0, hair = 0, shoes = 0;
    };

    explicit Woman(const TextureAtlas& atlas);
    Woman(const TextureAtlas& atlas, const Look& look);
};

class Boy : public Figure {
public:
    struct Look {
        int skin = 0, hair = 0, shirt = 0, shoes = 0, trousers = 0;
    };

    explicit Boy(const TextureAtlas& atlas);
    Boy(const TextureAtlas& atlas, const Look& look);
};

class Girl : public Figure {
public:
    struct Look {
        int skin = 0, hair = 0, outfit = 0;
    };

    explicit Girl(const TextureAtlas& atlas);
    Girl(const TextureAtlas& atlas, const Look& look);
};

} // namespace brenlow
