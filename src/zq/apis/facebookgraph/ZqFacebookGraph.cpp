/*
 * Installs or swaps the back-end, moves the event subscriptions along with it, and raises a copy
 * of each forwarded event.
 */
#include "zq/apis/facebookgraph/ZqFacebookGraph.h"

#include "zq/apis/facebookgraph/ZqFBOnline.h"

namespace brenlow {

void ZqFacebookGraph::init(std::shared_ptr<IZqFBGraph> backEnd) {
    if (!backEnd)
        backEnd = std::make_shared<ZqFBOnline>();
    // Passing the back-end already in use skips the subscriptions, so its listeners are not added
    // again, and only starts it anew.
    if (backEnd != _backEnd) {
        for (const std::string_view type : ZqFBEvent::kBackEndTypes) {
            if (_backEnd)
                _backEnd->removeEventListener(type, *this);
            backEnd->addEventListener(type, this, &ZqFacebookGraph::forward);
        }
        runtime().keepUntilIdle(std::exchange(_backEnd, std::move(backEnd)));
    }
    _backEnd->init();
}

IZqFBGraph& ZqFacebookGraph::backEnd() const {
    if (!_backEnd)
        throw std::logic_error("ZqFacebookGraph is used before its init.");
    return *_backEnd;
}

void ZqFacebookGraph::forward(ZqFBEvent& event) {
    dispatchEvent(ZqFBEvent(event));
}

} // namespace brenlow
