#pragma once

#include "icecream/screens/controls/ArtKit.h"

namespace brenlow {

struct HttpResult;

/// The sponsor's two banners. They wait beyond the edges of the stage and slide in together, once both
/// pictures have arrived; if either fails, neither is ever seen.
class Banners : public Sprite {
public:
    /// Starts the downloads, which end with the object.
    explicit Banners(const ArtKit& art);

    /// The banners are beginning to slide in. Carries the width that they will leave between them.
    Signal<double> signalSliding;

private:
    struct Banner {
        std::shared_ptr<Sprite> frame;
        G::Remote page;
        Texture picture;
    };

    void load(Banner& banner, const G::Remote& picture);
    void onLoaded(Banner& banner, const HttpResult& result);
    void slideIn(const Banner& banner, double x, std::function<void()> onStart = {});

    Banner _left;
    Banner _right;
    int _pendingLoads = 0;
};

} // namespace brenlow
