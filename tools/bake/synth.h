#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// Values spread evenly over a tone's duration and joined by straight lines.
using Curve = std::vector<double>;

enum class Wave { kSine, kBuzz, kNoise };

struct Wobble {
    double rate = 0;  ///< Hz
    double depth = 0;
};

/// An oscillator, its filters and its envelope. Times are in seconds, frequencies in Hz.
struct Tone {
    Wave wave = Wave::kSine;
    double duration = 0.2;
    Curve pitch{440};
    Wobble vibrato;            ///< depth in semitones
    double rough = 0;          ///< semitones by which each cycle may stray
    std::vector<Curve> bands;  ///< resonances side by side; two or three make a vowel
    double sharpness = 2;      ///< the bands' Q
    Curve low{7000};           ///< low-pass cutoff
    Curve shape{1};
    double attack = 0.004;
    bool struck = false;  ///< dies away over its duration
    Wobble tremolo;       ///< depth from 0 to 1
};

struct Instrument;

/// Null when no instrument has this name.
const Instrument* findInstrument(std::string_view name);

struct Note {
    double pitch;  ///< Hz
    double start;  ///< beats
    double beats;
};

struct Phrase {
    const Instrument* instrument = nullptr;
    double beat = 0.1;  ///< seconds
    std::vector<Note> notes;
};

struct Speech {
    std::string text;
    double raise = 3;  ///< semitones
    double stretch = 1;
};

/// A source, and when and how often it is heard.
struct Layer {
    std::variant<Tone, Phrase, Speech> source;
    double start = 0;
    double gain = 0;  ///< dB; at 0 all layers are equally loud
    int times = 1;
    double every = 0.1;
    double scatter = 0;  ///< seconds by which each repeat may be late
    double vary = 0;     ///< semitones by which each repeat may stray
    double step = 0;     ///< semitones added at each repeat
    double fade = 0;     ///< dB lost at each repeat
};

struct Sound {
    std::string name;
    std::vector<Layer> layers;
    std::optional<double> length;
    double level = 0;  ///< dB from the common loudness
    double room = 0;   ///< share of reverberation
};

/// Mixes and levels a sound. It begins and ends at zero, and the same sound always gives the same samples.
Samples render(const Sound& sound);

}  // namespace bake
