#pragma once

#include "bake/sound/Midi.h"
#include "bake/sound/Workshop.h"

namespace brenlow {

/// The notes of ABC text. Whatever abc2midi frowns at, such as a bar of the wrong length, is an error.
Notes readAbc(const std::string& text, const Workshop& workshop);

/// An ABC file with named voices, played in the order of a form.
class Score {
public:
    /// `form` lists the written bar, from 0, for each bar played.
    Score(std::filesystem::path file, std::vector<int> form, const Workshop& workshop);

    Notes voice(const std::string& name) const;
    double barSeconds() const { return _barSeconds; }
    double seconds() const { return _barSeconds * static_cast<double>(_form.size()); }

private:
    Notes read(const std::string& text) const;

    std::filesystem::path _file;
    std::vector<int> _form;
    const Workshop& _workshop;
    std::string _text;
    double _barSeconds;
};

/// The bar, from 0, in which a moment lies. One on a bar line belongs to the new bar.
int barAt(double seconds, double barSeconds);

} // namespace brenlow
