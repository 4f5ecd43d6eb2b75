#pragma once

#include "platform/display/Sprite.h"

namespace brenlow {

class ZqFBUser;

/// One line of the scores panel: rank, picture, name and score. Whatever the server sent stays in its column.
class ScoreRow : public Sprite {
public:
    ScoreRow(const ZqFBUser& user, std::string name);
};

} // namespace brenlow
