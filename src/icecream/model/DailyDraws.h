#pragma once

namespace brenlow {

struct GameVars;

/// Gives every place, rented or not, its own weather for the day.
void drawWeather(GameVars& vars);

/// Today's story: twice the `id` of a place, plus 1 when the news is bad.
int drawNews(const GameVars& vars);

} // namespace brenlow
