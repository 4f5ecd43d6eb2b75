#pragma once

namespace brenlow {

struct GameVars;

/// What the owned upgrades and today's staff make of the base values. They are always summed afresh, in one
/// order: a running total would gather rounding residue, and the cuts to whole seconds would make that last.
struct Multipliers {
    static Multipliers of(const GameVars& vars);

    double payTime = 1;
    double serveTime = 1;
    double makeTime = 1;
    double popularity = 1;
    double queueLength = 1;
    double queueTime = 1;
};

} // namespace brenlow
