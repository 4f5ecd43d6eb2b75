#pragma once

#include "services/Database.h"

#include <optional>
#include <vector>

namespace brenlow {

/// Players and their best scores. A player's id belongs to the first token seen with it, of which only a hash
/// is kept.
class Leaderboard {
public:
    struct Entry {
        std::string id;
        std::string name;
        double score = 0;
        /// Equal scores share a rank.
        int rank = 0;
    };

    struct Query {
        /// Only these players are ranked; none means everybody.
        std::optional<std::vector<std::string>> among;
        /// Whose own entry is wanted, on whatever page it is.
        std::string asker;
        bool isHighestFirst = true;
        int page = 1;
        int limit = 10;
    };

    struct Table {
        std::vector<Entry> entries;
        std::optional<Entry> own;
    };

    explicit Leaderboard(const std::filesystem::path& file);

    /// Adds or renames a player. False when the id has another token, or the token another id.
    bool checkIn(const std::string& id, const std::string& token, const std::string& name);
    std::optional<std::string> playerOf(const std::string& token);

    /// Keeps the higher of this and the player's earlier score, and returns it.
    double submit(const std::string& id, double score);
    /// Players without a score are in no table.
    Table table(const Query& query);

private:
    Database _database;
};

} // namespace brenlow
