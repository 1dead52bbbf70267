// Reads the recipe language, which assets/README.md describes.

#include <charconv>
#include <cmath>
#include <sstream>

#include "programs.h"
#include "source.h"
#include "synth.h"

namespace bake {
namespace {

/// A fault in the line being read.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both ends are allowed values. NaN compares false with either end, so readNumber refuses it even
// though from_chars can read "nan".
struct Range {
    double least;
    double most;
};

constexpr Range kTime{0, 300};
// The lower end stays above zero because the synthesiser divides by a tone's duration.
constexpr Range kDuration{0.005, 300};
constexpr Range kFrequency{1, 12000};
constexpr Range kDecibels{-60, 20};
constexpr Range kSemitones{-24, 24};
constexpr Range kShare{0, 1};

/// Empty pieces are kept, so that a stray separator is noticed.
std::vector<std::string> split(const std::string& text, char separator) {
    // Starts with one piece, so the result is never empty: "" gives one empty piece and "440,,220"
    // gives three, whose empty middle readNumber then refuses. Curves rely on this to hold at
    // least one value.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::string restOf(std::istream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    // Also drops the "\r" that CRLF line ends leave, since lines are split at "\n" alone. With
    // nothing to keep, find_last_not_of gives npos, npos + 1 wraps to 0 and the result is empty.
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
}

template <typename Number = double>
Number readNumber(const std::string& text, Range range) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "5s" is refused, and so is "2.5" when Number is int, since
    // reading stops at the point.
    if (error == std::errc() && end == text.data() + text.size() && value >= range.least && value <= range.most)
        return value;
    std::ostringstream message;
    message << "expected a number from " << range.least << " to " << range.most << ", not '" << text << "'";
    throw Malformed(message.str());
}

Curve readCurve(const std::string& text, Range range) {
    Curve curve;
    for (const std::string& point : split(text, ',')) curve.push_back(readNumber(point, range));
    return curve;
}

Wobble readWobble(const std::string& text, Range depth) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() != 2) throw Malformed("expected RATE,DEPTH, not '" + text + "'");
    return {readNumber(parts[0], {0, 1000}), readNumber(parts[1], depth)};
}

/// The frequency of a note such as "C4", "F#5" or "Bb3".
double readPitch(const std::string& name) {
    // The index of a letter is its distance from C in semitones, with blanks for the black keys: C
    // is 0, E 4, F 5, B 11.
    constexpr std::string_view kScale = "C D EF G A B";
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The length is tested first, so an empty name never reaches name[0] or back(). The letter
    // test makes sure that find succeeds below.
    if ((name.size() != 2 && !isAltered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8')
        throw Malformed("'" + name + "' is not a note");
    const int accidental = !isAltered ? 0 : name[1] == '#' ? 1 : -1;
    // "Bb3" gives 12 * -1 + 11 - 1 = -2. A4 lies 9 above C4, so the pitch is 440 * 2^(-11/12),
    // about 233 Hz.
    const int aboveC4 = 12 * (name.back() - '4') + static_cast<int>(kScale.find(name[0])) + accidental;
    return 440 * std::exp2((aboveC4 - 9) / 12.0);
}

// Each `set` tells whether it knows the key.

bool set(Tone& tone, const std::string& key, const std::string& value) {
    // clang-format off
    if (key == "for") tone.duration = readNumber(value, kDuration);
    else if (key == "ring") { tone.duration = readNumber(value, kDuration); tone.struck = true; }
    else if (key == "pitch") tone.pitch = readCurve(value, kFrequency);
    else if (key == "vibrato") tone.vibrato = readWobble(value, kSemitones);
    else if (key == "rough") tone.rough = readNumber(value, kSemitones);
    else if (key == "band") tone.bands.push_back(readCurve(value, kFrequency));
    else if (key == "q") tone.sharpness = readNumber(value, {0.1, 100});
    else if (key == "low") tone.low = readCurve(value, kFrequency);
    else if (key == "shape") tone.shape = readCurve(value, kShare);
    else if (key == "attack") tone.attack = readNumber(value, kTime);
    else if (key == "tremolo") tone.tremolo = readWobble(value, kShare);
    else return false;
    // clang-format on
    return true;
}

// Notes are kept in beats and turned into seconds during synthesis, so `beat` may come before or
// after them.
bool set(Phrase& phrase, const std::string& key, const std::string& value) {
    if (key != "beat") return false;
    phrase.beat = readNumber(value, kDuration);
    return true;
}

bool set(Speech& speech, const std::string& key, const std::string& value) {
    // clang-format off
    if (key == "raise") speech.raise = readNumber(value, kSemitones);
    else if (key == "stretch") speech.stretch = readNumber(value, {0.25, 4});
    else return false;
    // clang-format on
    return true;
}

// The layer's own keys are tried first; others go to the overload for the source it holds.
// Repeating a key replaces the earlier value, except for `band`, which adds a resonance.
bool set(Layer& layer, const std::string& key, const std::string& value) {
    // clang-format off
    if (key == "at") layer.start = readNumber(value, kTime);
    else if (key == "gain") layer.gain = readNumber(value, kDecibels);
    else if (key == "times") layer.times = readNumber<int>(value, {1, 1000});
    else if (key == "every") layer.every = readNumber(value, kTime);
    else if (key == "scatter") layer.scatter = readNumber(value, kTime);
    else if (key == "vary") layer.vary = readNumber(value, kSemitones);
    else if (key == "step") layer.step = readNumber(value, kSemitones);
    else if (key == "fade") layer.fade = readNumber(value, kDecibels);
    else return std::visit([&](auto& source) { return set(source, key, value); }, layer.source);
    // clang-format on
    return true;
}

// Some faults, such as a phrase without notes, show only once a layer is complete. They are looked
// for when the next layer or sound begins or the file ends, because "|" lines can still add to the
// current layer.
class Parser {
public:
    explicit Parser(fs::path file) : file_(std::move(file)) {}

    std::vector<Sound> parse() && {
        for (const std::string& text : split(readText(file_), '\n')) {
            ++line_;
            try {
                std::istringstream words(text);
                readLine(words);
            } catch (const Malformed& fault) {
                // Malformed knows no place, so it gets one here. checkLayer and checkSound throw
                // SourceError with an earlier line, which passes this catch unchanged.
                throw SourceError(file_, line_, fault.what());
            }
        }
        checkSound();
        return std::move(sounds_);
    }

private:
    void readLine(std::istream& words) {
        std::string first;
        // A # starts a comment only at the head of a line; later it may belong to a note such as
        // F#5.
        if (!(words >> first) || first.starts_with('#')) return;
        if (first == "sound") return beginSound(restOf(words));
        if (sounds_.empty()) throw Malformed("expected 'sound NAME'");

        Sound& sound = sounds_.back();
        if (first == "length") {
            sound.length = readNumber(restOf(words), kDuration);
        } else if (first == "level") {
            sound.level = readNumber(restOf(words), kDecibels);
        } else if (first == "room") {
            sound.room = readNumber(restOf(words), kShare);
        } else {
            if (first != "|") beginLayer(first);
            // Reached by a "|" line before the sound's first layer, where back() would have
            // nothing to return.
            if (sound.layers.empty()) throw Malformed("there is no layer to continue");
            for (std::string word; words >> word;) readWord(sound.layers.back(), word);
        }
    }

    void beginSound(const std::string& name) {
        // Must run before the new sound is added, as it inspects the last entry and reports
        // soundLine_.
        checkSound();
        if (name.empty() || name.find('/') != std::string::npos) throw Malformed("a sound needs a plain file name");
        sounds_.emplace_back().name = name;
        soundLine_ = line_;
    }

    void beginLayer(const std::string& kind) {
        checkLayer();
        auto& source = sounds_.back().layers.emplace_back().source;
        if (kind == "sine" || kind == "buzz" || kind == "noise")
            source.emplace<Tone>().wave = kind == "sine" ? Wave::kSine : kind == "buzz" ? Wave::kBuzz : Wave::kNoise;
        else if (kind == "say")
            source.emplace<Speech>();
        else if (const Instrument* instrument = findInstrument(kind))
            source.emplace<Phrase>().instrument = instrument;
        else
            throw Malformed("unknown word '" + kind + "'");
        layerLine_ = line_;
        // "|" lines do not pass through here, so their notes carry on from the last beat instead
        // of starting again at 0.
        beats_ = 0;
    }

    void readWord(Layer& layer, const std::string& word) {
        // Tested before the kind of layer, so a word with "=" is a setting even among spoken
        // words.
        if (const size_t equals = word.find('='); equals != std::string::npos) {
            if (!set(layer, word.substr(0, equals), word.substr(equals + 1)))
                throw Malformed("this layer has no setting '" + word.substr(0, equals) + "'");
        } else if (auto* phrase = std::get_if<Phrase>(&layer.source)) {
            if (word != "|") readChord(*phrase, word);
        } else if (auto* speech = std::get_if<Speech>(&layer.source)) {
            speech->text += word + ' ';
        } else {
            throw Malformed("expected KEY=VALUE, not '" + word + "'");
        }
    }

    void readChord(Phrase& phrase, const std::string& word) {
        // From beat 0, "C4:2 -:0.5 E4+G4" puts C4 at 0 for 2 beats, rests until 2.5, starts E4 and
        // G4 together there for the default 1 beat and leaves beats_ at 3.5.
        const size_t colon = word.find(':');
        const double beats = colon == std::string::npos ? 1 : readNumber(word.substr(colon + 1), kDuration);
        if (const std::string names = word.substr(0, colon); names != "-")
            for (const std::string& name : split(names, '+')) phrase.notes.push_back({readPitch(name), beats_, beats});
        beats_ += beats;
    }

    // A phrase of rests alone has no notes either and is refused. Tones need no check, since their
    // defaults already sound.
    void checkLayer() const {
        if (sounds_.back().layers.empty()) return;
        const auto& source = sounds_.back().layers.back().source;
        if (const auto* phrase = std::get_if<Phrase>(&source); phrase && phrase->notes.empty())
            throw SourceError(file_, layerLine_, "there are no notes to play");
        if (const auto* speech = std::get_if<Speech>(&source); speech && speech->text.empty())
            throw SourceError(file_, layerLine_, "there is nothing to say");
    }

    void checkSound() const {
        if (sounds_.empty()) return;
        if (sounds_.back().layers.empty()) throw SourceError(file_, soundLine_, "the sound has no layers");
        checkLayer();
    }

    fs::path file_;
    std::vector<Sound> sounds_;
    size_t line_ = 0;
    size_t soundLine_ = 0;
    size_t layerLine_ = 0;
    double beats_ = 0;  ///< where the current layer's next note starts
};

}  // namespace

std::vector<Product> readRecipes(const fs::path& file) {
    std::vector<Product> products;
    // parse returns by value, so the vector outlives the temporary Parser. The closure copies its
    // sound because it may run after this function has returned.
    for (const Sound& sound : Parser(file).parse())
        products.push_back({sound.name + ".mp3", [sound](const fs::path& target) { writeMp3(render(sound), target); }});
    return products;
}

}  // namespace bake
