/*
 * Keeps one row per player in an SQLite table and leaves the decisions to single SQL statements:
 * who owns an id, which score is best, who ranks where. Check-in ties an id to a token's hash, a
 * lookup by that hash gives the id back, and a score is then submitted under the id. Results come
 * through the row callback, so a statement that yields no row leaves the caller's starting value
 * in place.
 */
#include "services/Leaderboard.h"

#include "platform/core/Json.h"
#include "platform/net/Crypto.h"
#include "platform/net/Encoding.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

std::string hashOf(const std::string& token) {
    return encodeHex(sha256(token));
}

} // namespace

Leaderboard::Leaderboard(const std::filesystem::path& file) : _database(file) {
    _database.run(R"(
        CREATE TABLE IF NOT EXISTS players (
            id TEXT PRIMARY KEY,
            token_hash TEXT NOT NULL UNIQUE,
            name TEXT NOT NULL,
            score REAL))");
}

bool Leaderboard::checkIn(const std::string& id, const std::string& token, const std::string& name) {
    bool isAccepted = false;
    // A row comes back only if one was inserted or renamed. A known id with the same hash is
    // renamed, and with another hash the WHERE stops the update. A new id whose hash already
    // belongs to someone falls to the second conflict clause.
    _database.run(R"(
        INSERT INTO players (id, token_hash, name) VALUES (?1, ?2, ?3)
        ON CONFLICT (id) DO UPDATE SET name = ?3 WHERE token_hash = ?2
        ON CONFLICT DO NOTHING
        RETURNING id)",
                  {id, hashOf(token), name}, [&](const Database::Row&) { isAccepted = true; });
    return isAccepted;
}

std::optional<std::string> Leaderboard::playerOf(const std::string& token) {
    std::optional<std::string> id;
    _database.run("SELECT id FROM players WHERE token_hash = ?1", {hashOf(token)},
                  [&](const Database::Row& row) { id = row.text(0); });
    return id;
}

double Leaderboard::submit(const std::string& id, double score) {
    double best = score;
    // SQLite's two-argument max gives null if either side is null, hence the coalesce. A first
    // score of 50 becomes max(50, 50), and a later 30 leaves 50. Without a matching row, `best`
    // stays the given score.
    _database.run("UPDATE players SET score = max(coalesce(score, ?2), ?2) WHERE id = ?1 RETURNING score",
                  {id, score}, [&](const Database::Row& row) { best = row.number(0); });
    return best;
}

Leaderboard::Table Leaderboard::table(const Query& query) {
    const std::string among = query.among ? writeJson(*query.among) : "null";
    // One ascending sort serves both orders: times -1, a score of 300 sorts as -300 and comes
    // before 200.
    const double direction = query.isHighestFirst ? -1 : 1;
    const double skipped = (query.page - 1.0) * query.limit;

    Table table;
    const auto collect = [&](const Database::Row& row) {
        const Entry entry{row.text(0), row.text(1), row.number(2), static_cast<int>(row.number(3))};
        // The asker's row is fetched even from off the page, so the two tests are separate, and a
        // row on the page can pass both.
        if (entry.id == query.asker)
            table.own = entry;
        if (row.number(4) != 0)
            table.entries.push_back(entry);
    };
    _database.run(R"(
        SELECT id, name, score, rank, line > ?3 AND line <= ?3 + ?4 AS is_on_page FROM (
            SELECT id, name, score,
                   rank() OVER (ORDER BY score * ?2) AS rank,
                   row_number() OVER (ORDER BY score * ?2, rowid) AS line
            FROM players
            WHERE score IS NOT NULL AND (?1 = 'null' OR id IN (SELECT value FROM json_each(?1))))
        WHERE is_on_page OR id = ?5
        ORDER BY line)",
                  {among, direction, skipped, static_cast<double>(query.limit), query.asker}, collect);
    return table;
}

} // namespace brenlow
