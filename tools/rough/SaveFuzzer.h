#pragma once

#include "rough/Ordeal.h"
#include "rough/RealSaves.h"

namespace brenlow {

/// Each round launches on a damaged save. One that is refused must be reported and kept aside; one that is
/// accepted must bear being played on, and some are taken through every panel and report of the app.
class SaveFuzzer : public Ordeal {
public:
    void round(std::uint64_t seed) override;

private:
    /// True when the save was accepted.
    bool playByTheRules(const std::string& save, std::uint64_t seed);
    void playInTheApp(const std::string& save, std::uint64_t seed);

    RealSaves _saves;
};

} // namespace brenlow
