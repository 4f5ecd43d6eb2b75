/*
 * Runs a measurement once for each seed and returns the rows in seed order. With one job it all
 * happens in this process; otherwise forked children each take a share of the seeds and write
 * their rows to a temporary file, which the parent reads once all children have ended. column()
 * then picks one figure out of the rows, and StudiedGame::playSeason() ties each day's draws to
 * seed and day.
 */
#include "balance/Study.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace brenlow {

namespace {

/// Each seed's figures, as the child that measured them wrote them: the seed, the count, then the figures.
void writeFigures(std::FILE* file, int seed, const std::vector<double>& figures) {
    // Seed 3 with two figures is written as 3, 2 and the figures. An empty row still gets its
    // head, with a count of 0.
    const double head[] = {static_cast<double>(seed), static_cast<double>(figures.size())};
    std::fwrite(head, sizeof(double), 2, file);
    std::fwrite(figures.data(), sizeof(double), figures.size(), file);
}

void readFigures(std::FILE* file, std::vector<std::vector<double>>& bySeed) {
    // Parent and child share the file's offset, which the child's writing left at the end.
    std::rewind(file);
    double head[2];
    while (std::fread(head, sizeof(double), 2, file) == 2) {
        std::vector<double> figures(static_cast<std::size_t>(head[1]));
        if (std::fread(figures.data(), sizeof(double), figures.size(), file) != figures.size())
            throw std::runtime_error("A measurement was cut short.");
        // Seeds count from 1, rows from 0.
        bySeed.at(static_cast<std::size_t>(head[0]) - 1) = std::move(figures);
    }
}

} // namespace

std::vector<std::vector<double>> measureSeeds(const Study& study, const SeedMeasure& measure) {
    std::vector<std::vector<double>> bySeed(study.seeds);
    // A job without a seed would be idle, so there are at most as many jobs as seeds. The clamp
    // needs at least one seed.
    const int jobs = std::clamp(study.jobs, 1, study.seeds);
    if (jobs == 1) {
        for (int seed = 1; seed <= study.seeds; ++seed)
            bySeed[seed - 1] = measure(seed);
        return bySeed;
    }

    // Every game owns the one model, so the seeds are shared among processes rather than threads.
    std::vector<std::FILE*> files;
    std::vector<pid_t> children;
    // Each child inherits a copy of unwritten output, which could then appear twice.
    std::fflush(stdout);
    for (int job = 0; job < jobs; ++job) {
        std::FILE* file = std::tmpfile();
        if (!file)
            throw std::runtime_error("No room for a measurement.");
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("A measurement could not start.");
        if (child == 0) {
            int status = 0;
            try {
                // With 3 jobs and 8 seeds the first child takes 1, 4 and 7, the second 2, 5 and 8,
                // the third 3 and 6.
                for (int seed = job + 1; seed <= study.seeds; seed += jobs)
                    writeFigures(file, seed, measure(seed));
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
                status = 1;
            }
            // _exit() does not flush streams, so the figures must be written out first. It also
            // keeps the child from returning into the parent's callers.
            std::fflush(file);
            _exit(status);
        }
        files.push_back(file);
        children.push_back(child);
    }
    bool failed = false;
    for (const pid_t child : children) {
        int status = 0;
        // The |= evaluates its right side even after a failure, so every child is waited for.
        failed |= waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    for (std::FILE* file : files) {
        if (!failed)
            readFigures(file, bySeed);
        std::fclose(file);
    }
    if (failed)
        throw std::runtime_error("A measurement failed.");
    return bySeed;
}

// Rows too short for the position are skipped, so the sample can be smaller than the number of
// seeds.
Sample column(const std::vector<std::vector<double>>& bySeed, std::size_t position) {
    Sample sample;
    for (const std::vector<double>& figures : bySeed)
        if (position < figures.size())
            sample.add(figures[position]);
    return sample;
}

bool StudiedGame::playSeason(Player& player, double timeScale) {
    const auto sameDraws = [this] {
        // The news takes two draws and the weather one for each place (see DailyDraws).
        SeededRandom draws(_seed * 1'000'003 + static_cast<std::uint64_t>(model.currentDay()));
        // Seed 2 on day 5 starts its generator at 2,000,011, whatever was drawn before. With 5
        // places, 7 draws are scripted.
        for (std::size_t i = 0; i < 2 + model.vars().placeDict.size(); ++i)
            random.script({draws.next()});
    };
    return brenlow::playSeason(clock, player, timeScale, sameDraws);
}

} // namespace brenlow
