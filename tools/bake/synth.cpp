/*
 * Renders a sound by performing each layer's source, levelling every repeat and mixing it in, then
 * adding echoes, trimming, fading and setting the final level. One random generator, seeded with
 * the sound's name, runs through all layers, so the order of draws is part of the result: adding
 * or moving a draw changes what follows it. Oscillators and filters carry state from sample to
 * sample, so their loops must run in order. Silent layers are refused while mixing, and the later
 * steps rely on that.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "programs.h"

namespace bake {

// Stands outside the unnamed namespace because synth.h declares it and hands out pointers to it.
struct Instrument {
    struct Partial {
        double ratio;
        double amplitude;
        double decay;  ///< nepers a second
    };

    std::string_view name;
    double attack;
    double release;  ///< seconds for which a note rings on after its end
    Wobble vibrato;
    std::array<Partial, 4> partials;
};

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Well below half the sample rate, where tones would alias and the filter's tangent would run to
// infinity.
constexpr double kHighestPitch = 12000;
constexpr double kCommonLoudness = -19;  // dBFS
constexpr double kPeakCeiling = -3;      // dBFS; leaves room for the encoder's overshoot
constexpr double kEdgeFade = 0.008;      // seconds

// A partial holds ratio, amplitude and decay. In each row the higher partials decay faster, so a
// note grows duller as it rings.
constexpr std::array<Instrument, 6> kInstruments{{
    {"marimba", 0.003, 0.3, {}, {{{1, 1, 7}, {2, 0.08, 12}, {4, 0.25, 28}, {9.2, 0.04, 70}}}},
    {"bell", 0.003, 0.6, {}, {{{1, 1, 4.5}, {2, 0.2, 7}, {2.76, 0.1, 12}, {5.4, 0.03, 25}}}},
    {"pluck", 0.005, 0.12, {}, {{{1, 1, 4}, {2, 0.5, 7}, {3, 0.25, 11}, {4, 0.12, 16}}}},
    {"bass", 0.008, 0.06, {}, {{{1, 1, 2.5}, {2, 0.7, 3.5}, {3, 0.4, 5}, {4, 0.18, 8}}}},
    {"flute", 0.03, 0.07, {5.5, 0.1}, {{{1, 1, 0.5}, {2, 0.22, 0.8}, {3, 0.1, 1}, {4, 0.02, 2}}}},
    {"horn", 0.025, 0.1, {5, 0.06}, {{{1, 1, 1}, {2, 0.65, 1.3}, {3, 0.4, 1.8}, {4, 0.18, 2.5}}}},
}};

// Needs seconds of zero or more, since a negative count would wrap in size_t.
size_t toSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
double toSeconds(size_t samples) { return static_cast<double>(samples) / kSampleRate; }
double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }
double fromSemitones(double semitones) { return std::exp2(semitones / 12); }
double swing(const Wobble& wobble, double time) { return wobble.depth * std::sin(kTurn * wobble.rate * time); }

/// Rises smoothly from 0 to 1 over `duration` and stays there.
double ramp(double time, double duration) {
    // The comparison comes first, so a duration of 0 gives 1 without a division by zero.
    return time >= duration ? 1 : (1 - std::cos(std::numbers::pi * time / duration)) / 2;
}

// Needs a curve with at least one value and a progress from 0 to 1. For {0, 1, 0.5} at 0.75 the
// position is 1.5, halfway between 1 and 0.5, which gives 0.75. The min keeps progress 1 inside
// the curve.
double valueAt(const Curve& curve, double progress) {
    const double position = progress * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<size_t>(position);
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - std::floor(position));
}

/// Avoids the standard distributions, whose results differ between libraries.
class Random {
public:
    explicit Random(const std::string& seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        engine_.seed(sequence);
    }

    // Both 0 and 1 can occur.
    double share() { return static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max()); }
    double eitherWay() { return 2 * share() - 1; }

private:
    std::mt19937 engine_;
};

/// A state-variable filter, which stays stable while its frequency glides.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    Output pass(double input, double frequency, double q = std::numbers::sqrt2 / 2) {
        // The cap keeps the tangent's argument at or below 0.86, clear of its pole at pi / 2.
        const double g = std::tan(std::numbers::pi * std::min(frequency, kHighestPitch) / kSampleRate);
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / q));
        const double low = low_ + g * band;
        // The members hold the integrators' states, not the last outputs; the two updates below
        // prepare them for the next sample.
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        // Dividing by q makes the gain at the centre 1, so a sharper band is narrower but not
        // louder.
        return {low, band / q};
    }

private:
    double band_ = 0;
    double low_ = 0;
};

/// A sawtooth whose jump is rounded off over one sample either side, against aliasing.
double sawtooth(double phase, double advance) {
    // Needs a phase from 0 up to 1 and an advance above 0. At phase 0 `after` is 1 and the result
    // is -1 + 1 = 0; just before phase 1 it nears 1 - 1 = 0, so the two sides of the jump meet.
    const double after = std::max(0.0, 1 - phase / advance);
    const double before = std::max(0.0, 1 - (1 - phase) / advance);
    return 2 * phase - 1 + after * after - before * before;
}

double envelope(const Tone& tone, double time) {
    const double progress = time / tone.duration;
    // Moves between 1 - depth and 1, starting at the low end: a depth of 0.4 swings from 0.6 to 1.
    const double pulse = 1 - tone.tremolo.depth * (1 + std::cos(kTurn * tone.tremolo.rate * time)) / 2;
    // A struck tone has fallen to e^-5, under 1 %, by its end. The last ramp brings any shape down
    // to zero.
    return valueAt(tone.shape, progress) * (tone.struck ? std::exp(-5 * progress) : 1) * pulse *
           ramp(time, tone.attack) * ramp(tone.duration - time, kEdgeFade);
}

Samples perform(const Tone& tone, double semitones, Random& random) {
    Samples samples(toSamples(tone.duration));
    std::vector<Filter> bands(tone.bands.size());
    Filter lowPass;
    double phase = 0;
    double stray = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = toSeconds(i);
        const double progress = time / tone.duration;
        const double pitch =
            valueAt(tone.pitch, progress) * fromSemitones(semitones + stray + swing(tone.vibrato, time));
        // With the cap a step is at most 0.28 of a cycle, so subtracting 1 once is enough to wrap
        // the phase.
        const double advance = std::min(pitch, kHighestPitch) / kSampleRate;
        const double raw = tone.wave == Wave::kSine   ? std::sin(kTurn * phase)
                           : tone.wave == Wave::kBuzz ? sawtooth(phase, advance)
                                                      : random.eitherWay();
        phase += advance;
        if (phase >= 1) {
            phase -= 1;
            // Drawn once a cycle, even when `rough` is 0 or the wave is noise, so a change of
            // pitch also shifts the later draws.
            stray = tone.rough * random.eitherWay();
        }

        double value = bands.empty() ? raw : 0;
        for (size_t b = 0; b < bands.size(); ++b) {
            // Bands move with the layer's semitones but not with vibrato or stray; the low-pass
            // cutoff moves with none of them.
            const double centre = valueAt(tone.bands[b], progress) * fromSemitones(semitones);
            value += bands[b].pass(raw, centre, tone.sharpness).band;
        }
        samples[i] = static_cast<float>(lowPass.pass(value, valueAt(tone.low, progress)).low * envelope(tone, time));
    }
    return samples;
}

Samples playNote(const Instrument& instrument, double pitch, double held) {
    const double duration = held + instrument.release;
    Samples samples(toSamples(duration));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = toSeconds(i);
        double value = 0;
        for (const auto& [ratio, amplitude, decay] : instrument.partials)
            if (pitch * ratio < kHighestPitch) value += amplitude * std::exp(-decay * time) * std::sin(phase * ratio);
        // The phase is not wrapped: ratios such as 2.76 are not whole, so their partials would
        // jump if a turn were taken off.
        phase += kTurn * pitch * fromSemitones(swing(instrument.vibrato, time)) / kSampleRate;
        // The second ramp stays at 1 until `held` has passed, then falls to zero over the release,
        // overlapping whatever note comes next.
        samples[i] =
            static_cast<float>(value * ramp(time, instrument.attack) * ramp(duration - time, instrument.release));
    }
    return samples;
}

void mixInto(Samples& mix, const Samples& part, double start, double gain) {
    const size_t offset = toSamples(start);
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += static_cast<float>(part[i] * gain);
}

Samples perform(const Phrase& phrase, double semitones, Random&) {
    Samples samples;
    for (const Note& note : phrase.notes)
        mixInto(samples, playNote(*phrase.instrument, note.pitch * fromSemitones(semitones), note.beats * phrase.beat),
                note.start * phrase.beat, 1);
    return samples;
}

/// Speaking slowly and playing back fast raises the formants with the pitch, which makes the voice a child's.
Samples perform(const Speech& speech, double semitones, Random&) {
    const double speed = fromSemitones(speech.raise + semitones);
    // With a raise of 12 and no further semitones, speed is 2: speech twice as slow, played twice
    // as fast, keeps its length and rises an octave. `stretch` alone changes the length.
    return speak(speech.text, speech.stretch * speed, speed);
}

/// The RMS of the loudest `seconds`. Throws when there is only silence, which no gain could level.
double loudness(const Samples& samples, double seconds) {
    const size_t window = toSamples(seconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2);
        // Slides the window by taking off the sample that leaves it. The mean is still over the
        // full window, so a shorter sound counts as padded with silence.
        if (i >= window) energy -= std::pow(samples[i - window], 2);
        most = std::max(most, energy);
    }
    if (most == 0) throw std::runtime_error("the sound or one of its layers is silent");
    return std::sqrt(most / static_cast<double>(window));
}

// Needs at least one sample, which holds in `render` because loudness has already thrown for an
// empty layer.
double peak(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

void addLayer(Samples& mix, const Layer& layer, Random& random) {
    constexpr double kWindow = 0.02;  // short, so that a click and a drone come out alike
    for (int i = 0; i < layer.times; ++i) {
        const double semitones = i * layer.step + layer.vary * random.eitherWay();
        // With start 1, every 0.5 and scatter 0.1, the third repeat begins between 2.0 and 2.1.
        const double start = layer.start + i * layer.every + layer.scatter * random.share();
        const Samples part =
            std::visit([&](const auto& source) { return perform(source, semitones, random); }, layer.source);
        mixInto(mix, part, start, fromDecibels(layer.gain - i * layer.fade) / loudness(part, kWindow));
    }
}

/// Adds dull echoes whose delays share no rhythm.
void reverberate(Samples& mix, double share) {
    constexpr std::array kDelays{0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619};
    constexpr double kTail = 0.5;  // seconds in which the echoes lose 45 dB
    mix.resize(mix.size() + toSamples(kTail));
    // Copied after the mix has grown, so the echoes have room to die away, and kept apart so that
    // no delay line hears another's echoes.
    const Samples dry = mix;
    for (const double delay : kDelays) {
        const size_t gap = toSamples(delay);
        // The loss depends on the delay, so all lines fade at the same rate: 0.0297 s loses 2.7 dB
        // a pass, about 17 passes in the tail.
        const double feedback = fromDecibels(-45 * delay / kTail);
        Samples echo(dry.size());
        double dulled = 0;
        for (size_t i = gap; i < echo.size(); ++i) {
            // The smoothing sits inside the feedback loop, so an echo gets duller with each pass.
            dulled = std::lerp(dulled, dry[i - gap] + feedback * echo[i - gap], 0.4);
            echo[i] = static_cast<float>(dulled);
        }
        mixInto(mix, echo, 0, share / std::sqrt(kDelays.size()));
    }
}

/// The length without a tail that nobody would hear.
size_t audibleLength(const Samples& mix) {
    const double faint = peak(mix) * fromDecibels(-55);
    const auto last = std::find_if(mix.rbegin(), mix.rend(), [faint](float value) { return std::abs(value) > faint; });
    // `last` points at the last audible sample, so the distance to rend is its index plus one.
    return static_cast<size_t>(mix.rend() - last);
}

void fadeOut(Samples& mix) {
    // Counts back from the end: i = 0 is the last sample and becomes exactly zero. The min covers
    // mixes shorter than the fade.
    for (size_t i = 0; i < std::min(mix.size(), toSamples(kEdgeFade)); ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(ramp(toSeconds(i), kEdgeFade));
}

void setLevel(Samples& mix, double level) {
    constexpr double kWindow = 0.1;  // about as long as the ear sums a sound
    const double wanted = fromDecibels(kCommonLoudness + level) / loudness(mix, kWindow);
    // The ceiling wins over the wanted loudness, so a sound with sharp peaks may end up quieter
    // than its level asks.
    const auto gain = static_cast<float>(std::min(wanted, fromDecibels(kPeakCeiling) / peak(mix)));
    for (float& value : mix) value *= gain;
}

}  // namespace

const Instrument* findInstrument(std::string_view name) {
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == kInstruments.end() ? nullptr : &*found;
}

Samples render(const Sound& sound) {
    Random random(sound.name);
    Samples mix;
    for (const Layer& layer : sound.layers) addLayer(mix, layer, random);
    if (sound.room > 0) reverberate(mix, sound.room);
    // Follows the echoes so that their tail counts. The fade comes after the cut, which could
    // otherwise click, and levelling comes last so that it measures what is kept.
    mix.resize(sound.length ? toSamples(*sound.length) : audibleLength(mix));
    fadeOut(mix);
    setLevel(mix, sound.level);
    return mix;
}

}  // namespace bake
