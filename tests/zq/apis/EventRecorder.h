#pragma once

#include "zq/apis/facebookgraph/ZqFBEvent.h"
#include "zq/apis/facebookgraph/ZqFBUser.h"

namespace brenlow {

/// What a back-end or the facade has raised, with the `LOG` lines apart.
class EventRecorder : public Owner {
public:
    explicit EventRecorder(EventDispatcher& source) {
        for (const std::string_view type : ZqFBEvent::kBackEndTypes)
            source.addEventListener(type, this, &EventRecorder::record);
    }

    /// The types since the last call. `GOT_MYSELF` is only counted, for it comes whenever its picture does.
    std::vector<std::string> take() { return std::exchange(_types, {}); }
    const ZqFBEvent& last(std::string_view type) const { return _last.at(std::string(type)); }
    std::vector<std::string> uidsIn(std::string_view tableType) const {
        std::vector<std::string> uids;
        for (const auto& user : last(tableType).dataAs<ZqFBUsers>())
            uids.push_back(user->uid);
        return uids;
    }

    std::string log;
    int gotMyselfCount = 0;

private:
    void record(ZqFBEvent& event) {
        _last.insert_or_assign(event.type, event);
        if (event.type == ZqFBEvent::LOG)
            log += event.dataAs<ZqFBLogLine>().type + " " + event.dataAs<ZqFBLogLine>().text + "\n";
        else if (event.type == ZqFBEvent::GOT_MYSELF)
            ++gotMyselfCount;
        else
            _types.push_back(event.type);
    }

    std::vector<std::string> _types;
    std::map<std::string, ZqFBEvent> _last;
};

} // namespace brenlow
