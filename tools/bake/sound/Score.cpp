/*
 * Gets the notes of ABC text by way of abc2midi and lays out a score's voices in the order of its
 * form. Each voice is converted alone, from a copy of the text with the others blanked out. The
 * melody is converted first, at construction, and its bar length then times every voice.
 */
#include "bake/sound/Score.h"

#include "bake/sound/Options.h"

namespace brenlow {

namespace {

/// Turns the other voices into comments, so that line numbers in messages still hold.
std::string soloed(const std::string& text, const std::string& voice) {
    std::string solo;
    // Lines above the first voice are kept for whichever voice is asked for, as they hold the
    // tune's header.
    bool isKept = true;
    for (const std::string& line : split(text, '\n')) {
        const bool opensVoice = line.starts_with("V:");
        if (opensVoice)
            isKept = line == "V:" + voice;
        solo += isKept && !opensVoice ? line + '\n' : "%\n";
    }
    return solo;
}

} // namespace

Notes readAbc(const std::string& text, const Workshop& workshop) {
    writeBytes(workshop.path("score.abc"), text);
    const std::string remarks =
        workshop.run({"abc2midi", workshop.path("score.abc"), "-o", workshop.path("score.mid")});
    for (const std::string& line : split(remarks, '\n'))
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw std::runtime_error(line);
    return readMidi(readBytes(workshop.path("score.mid")));
}

// Members are initialised in the order the class declares them. The bar length must stay last,
// because read() already uses the file, the workshop and the text.
Score::Score(std::filesystem::path file, std::vector<int> form, const Workshop& workshop)
    : _file(std::move(file)),
      _form(std::move(form)),
      _workshop(workshop),
      _text(readBytes(_file)),
      _barSeconds(read(soloed(_text, "melody")).barSeconds) {}

Notes Score::voice(const std::string& name) const {
    if (_text.find("\nV:" + name + '\n') == std::string::npos)
        throw std::runtime_error(_file.filename().string() + " has no voice " + name);
    const Notes written = read(soloed(_text, name));
    Notes played{.barSeconds = _barSeconds};
    for (int bar = 0; bar < std::ssize(_form); ++bar) {
        // With the form 0, 1, 0 and bars of 2 seconds, the third bar played shifts written bar 0
        // by 4 seconds. A note belongs to the bar it starts in and keeps its full length across
        // the bar line.
        const double shift = (bar - _form[bar]) * _barSeconds;
        for (const Note& note : written.notes)
            if (barAt(note.start, _barSeconds) == _form[bar])
                played.notes.push_back({note.start + shift, note.end + shift, note.key, note.velocity});
    }
    return played;
}

Notes Score::read(const std::string& text) const {
    try {
        return readAbc(text, _workshop);
    } catch (const std::exception& error) {
        throw SourceError(_file.string(), error.what());
    }
}

int barAt(double seconds, double barSeconds) {
    // In doubles 0.3 / 0.1 falls just short of 3, and would be cut to bar 2 without this nudge.
    constexpr double kRounding = 1e-6;
    return static_cast<int>(seconds / barSeconds + kRounding);
}

} // namespace brenlow
