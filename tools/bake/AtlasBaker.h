#pragma once

#include "bake/SvgLibrary.h"

namespace brenlow {

/// The pictures of every source below an atlas's folder.
class AtlasBaker {
public:
    explicit AtlasBaker(std::filesystem::path folder);

    /// Writes `<name>.png` and `<name>.xml` into `outputFolder`.
    void bake(double scale, const std::filesystem::path& outputFolder) const;
    std::vector<std::filesystem::path> dependencies() const { return _library.files(); }

private:
    void collect(const std::filesystem::path& entry);

    std::filesystem::path _folder;
    SvgLibrary _library;
    std::vector<Picture> _pictures;
};

} // namespace brenlow
