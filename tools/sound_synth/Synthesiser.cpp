/*
 * Turns a recipe into samples by adding layers together in one shared buffer. Render allocates the
 * buffer, sends each layer to AddTone, AddNoise or AddBubbles by its type, then scales and fades
 * the finished mix. Those three add to what is already there and stop at the buffer's end, so
 * layers may overlap and long ones are cut to the clip's length. Oscillators advance by
 * accumulated phase, counted in cycles.
 */
#include "tools/sound_synth/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>

namespace synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Attack, decay to sustain, hold, release: gives every layer soft edges so nothing clicks.
struct Envelope {
    double Attack = 0.005, Decay = 0.1, Sustain = 1.0, Release = 0.01;

    static Envelope From(const JsonValue& layer) {
        Envelope e;
        e.Attack = layer.Number("attack", e.Attack);
        e.Decay = layer.Number("decay", e.Decay);
        e.Sustain = layer.Number("sustain", e.Sustain);
        e.Release = layer.Number("release", e.Release);
        return e;
    }
    // The release scales whatever level the earlier stages reached, so even a layer shorter than
    // its attack falls away at its end. With Attack 0.005, Decay 0.1 and Sustain 0.5, t = 0.055 is
    // halfway through the decay and gives 0.75 before any release. A zero Attack, Decay or Release
    // is never divided by, as its branch is not entered.
    double At(double t, double duration) const {
        if (t < 0.0 || t > duration) return 0.0;
        double level;
        if (t < Attack) level = t / Attack;
        else if (t < Attack + Decay) level = 1.0 + (Sustain - 1.0) * ((t - Attack) / Decay);
        else level = Sustain;
        double toEnd = duration - t;
        if (toEnd < Release) level *= toEnd / Release;
        return level;
    }
};

// Only the fraction of the phase matters: the triangle runs from 1 at p = 0 to -1 at p = 0.5 and
// back. An unknown shape name falls through to sine.
double Wave(const std::string& shape, double phase) {
    double p = phase - std::floor(phase);
    if (shape == "triangle") return 4.0 * std::abs(p - 0.5) - 1.0;
    if (shape == "square") return p < 0.5 ? 0.6 : -0.6; // softened, a square is loud for its peak
    if (shape == "saw") return 2.0 * p - 1.0;
    return std::sin(2.0 * kPi * p);
}

// Floats from mt19937's exactly specified output, so every platform renders the same clip.
struct Noise {
    std::mt19937 Gen;
    explicit Noise(unsigned seed) : Gen(seed) {}
    double Uniform() { return Gen() / 4294967296.0; }
    double Signed() { return Uniform() * 2.0 - 1.0; }
};

// Layer 0 uses the name's hash as it is; later layers mix in a product that differs for each
// index, so two noise layers of one sound get different seeds. Renaming a sound or moving a layer
// changes its noise.
unsigned Seed(const std::string& name, unsigned layerIndex) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h ^ (layerIndex * 2654435761u);
}

// A topology-preserving state-variable filter: stable while its cutoff sweeps every sample.
struct Svf {
    double Ic1 = 0.0, Ic2 = 0.0;
    double Process(double x, double cutoff, double q, int rate, const std::string& mode) {
        // The tangent below grows without limit towards half the sample rate, so the cutoff is
        // held short of it: at 44100 the ceiling is 19845 Hz.
        cutoff = std::clamp(cutoff, 20.0, rate * 0.45);
        double g = std::tan(kPi * cutoff / rate);
        double k = 1.0 / std::max(q, 0.05);
        double a1 = 1.0 / (1.0 + g * (g + k));
        double a2 = g * a1;
        double a3 = g * a2;
        double v3 = x - Ic2;
        double v1 = a1 * Ic1 + a2 * v3;
        double v2 = Ic2 + a2 * Ic1 + a3 * v3;
        // Both states change only after v1 and v2 are worked out from the old ones. They carry
        // over to the next sample, so a layer keeps one Svf throughout.
        Ic1 = 2.0 * v1 - Ic1;
        Ic2 = 2.0 * v2 - Ic2;
        if (mode == "highpass") return x - k * v1 - v2;
        if (mode == "bandpass") return v1;
        return v2;
    }
};

} // namespace

void Synthesiser::AddTone(std::vector<float>& out, const JsonValue& layer, double freq, double freqEnd,
                          double start, double duration) const {
    const Envelope env = Envelope::From(layer);
    const std::string shape = layer.String("wave", "sine");
    const double gain = layer.Number("gain", 1.0);
    const double vibRate = layer.Number("vibratoRate", 0.0);
    const double vibDepth = layer.Number("vibratoDepth", 0.0); // semitones
    std::vector<double> harmonics{1.0};
    // Entry h weighs the tone at h + 1 times its pitch, so [1, 0.5] adds the octave at half
    // strength. A given list replaces the plain fundamental.
    if (const JsonValue* h = layer.Find("harmonics")) {
        harmonics.clear();
        for (const JsonValue& v : h->AsArray()) harmonics.push_back(v.AsNumber());
    }
    const size_t first = static_cast<size_t>(std::max(0.0, start) * m_SampleRate);
    const size_t count = static_cast<size_t>(duration * m_SampleRate);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = static_cast<double>(i) / m_SampleRate;
        double u = duration > 0.0 ? t / duration : 0.0;
        // Glides are exponential so a rise of an octave sounds even from start to end.
        double f = freq * std::pow(freqEnd / freq, u);
        // Twelve semitones double the pitch, so a depth of 1 swings between about 0.944 and 1.059
        // times f.
        if (vibRate > 0.0) f *= std::pow(2.0, vibDepth * std::sin(2.0 * kPi * vibRate * t) / 12.0);
        // Summing small steps keeps the wave continuous while f changes; multiplying the current f
        // by t would also shift the phase already played and bend the pitch.
        phase += f / m_SampleRate;
        double s = 0.0;
        for (size_t h = 0; h < harmonics.size(); ++h) s += harmonics[h] * Wave(shape, phase * double(h + 1));
        out[first + i] += static_cast<float>(gain * env.At(t, duration) * s);
    }
}

void Synthesiser::AddNoise(std::vector<float>& out, const JsonValue& layer, unsigned seed) const {
    const Envelope env = Envelope::From(layer);
    const double start = layer.Number("start", 0.0);
    const double duration = layer.Number("duration", 0.1);
    const double gain = layer.Number("gain", 1.0);
    const std::string mode = layer.String("filter", "lowpass");
    const double cutoff = layer.Number("cutoff", 2000.0);
    const double cutoffEnd = layer.Number("cutoffEnd", cutoff);
    const double q = layer.Number("q", 0.7);
    Noise noise(seed);
    Svf filter;
    const size_t first = static_cast<size_t>(start * m_SampleRate);
    const size_t count = static_cast<size_t>(duration * m_SampleRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = static_cast<double>(i) / m_SampleRate;
        // The sweep keeps a constant ratio per second: 2000 to 500 passes 1000 at the midpoint.
        double c = cutoff * std::pow(cutoffEnd / cutoff, t / duration);
        double s = filter.Process(noise.Signed(), c, q, m_SampleRate, mode);
        out[first + i] += static_cast<float>(gain * env.At(t, duration) * s);
    }
}

// Liquid: many short sine blips whose pitch jumps up as each bubble closes, their centre pitch
// rising over the layer the way a tube's note rises as it fills.
void Synthesiser::AddBubbles(std::vector<float>& out, const JsonValue& layer, unsigned seed) const {
    const Envelope env = Envelope::From(layer);
    const double start = layer.Number("start", 0.0);
    const double duration = layer.Number("duration", 0.5);
    const double gain = layer.Number("gain", 1.0);
    const double rate = layer.Number("rate", 30.0);
    const double freq = layer.Number("freq", 500.0);
    const double freqEnd = layer.Number("freqEnd", freq);
    const double spread = layer.Number("spread", 0.25);
    const double bubbleLength = layer.Number("bubbleLength", 0.03);
    const double rise = layer.Number("rise", 1.6);
    Noise noise(seed);
    double t = 0.0;
    while (true) {
        // The factor 0.999 keeps the logarithm's argument above 0.001, so a gap stays finite: at a
        // rate of 30 the gaps average about 33 ms and stay under 231 ms.
        t += -std::log(1.0 - noise.Uniform() * 0.999) / rate; // Poisson arrivals
        if (t >= duration) break;
        double u = t / duration;
        // Gap, pitch, length and level are drawn in this order from one generator, so adding or
        // moving a draw changes the rest of the layer.
        double f0 = freq * std::pow(freqEnd / freq, u) * (1.0 + spread * noise.Signed());
        double len = bubbleLength * (0.6 + 0.8 * noise.Uniform());
        double amp = gain * env.At(t, duration) * (0.5 + 0.5 * noise.Uniform());
        size_t first = static_cast<size_t>((start + t) * m_SampleRate);
        size_t count = static_cast<size_t>(len * m_SampleRate);
        double phase = 0.0;
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            double bt = static_cast<double>(i) / m_SampleRate;
            double f = f0 * std::pow(rise, bt / len);
            phase += f / m_SampleRate;
            // A 2 ms linear rise multiplies a decay that reaches exp(-4), about 0.018, at the
            // blip's end. The layer's envelope only sets the level at the moment the blip starts.
            double shape = std::min(1.0, bt / 0.002) * std::exp(-4.0 * bt / len);
            out[first + i] += static_cast<float>(amp * shape * std::sin(2.0 * kPi * phase));
        }
    }
}

std::vector<float> Synthesiser::Render(const std::string& name, const JsonValue& recipe, double defaultPeak) const {
    const JsonValue* lengthValue = recipe.Find("length");
    if (!lengthValue) throw std::runtime_error(name + ": no length");
    const double length = lengthValue->AsNumber();
    std::vector<float> out(static_cast<size_t>(length * m_SampleRate), 0.0f);

    unsigned index = 0;
    for (const JsonValue& layer : recipe.Find("layers")->AsArray()) {
        const std::string type = layer.String("type", "");
        if (type == "tone") {
            double f = layer.Number("freq", 440.0);
            AddTone(out, layer, f, layer.Number("freqEnd", f), layer.Number("start", 0.0),
                    layer.Number("duration", length));
        } else if (type == "arpeggio") {
            double at = layer.Number("start", 0.0);
            const double step = layer.Number("step", 0.08);
            const double noteLength = layer.Number("noteLength", 0.2);
            // Each note restarts the envelope and holds its pitch. Notes ring over each other when
            // noteLength exceeds step: with the defaults, the first three sound together between
            // 0.16 and 0.2 s.
            for (const JsonValue& n : layer.Find("notes")->AsArray()) {
                AddTone(out, layer, n.AsNumber(), n.AsNumber(), at, noteLength);
                at += step;
            }
        } else if (type == "noise") {
            AddNoise(out, layer, Seed(name, index));
        } else if (type == "bubbles") {
            AddBubbles(out, layer, Seed(name, index));
        } else {
            throw std::runtime_error(name + ": unknown layer type '" + type + "'");
        }
        // Tones and arpeggios count too, so putting a tone ahead of a noise layer changes that
        // layer's seed.
        ++index;
    }

    // Every clip is brought to the same peak so the game's volume table alone sets loudness.
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::abs(s));
    const double target = recipe.Number("peak", defaultPeak);
    // A silent clip has no peak to divide by and stays at zero. A mix peaking at 0.5 with a target
    // of 0.8 is multiplied by 1.6.
    if (peak > 0.0f) {
        const float scale = static_cast<float>(target / peak);
        for (float& s : out) s *= scale;
    }
    // A 3 ms fade at both ends: a clip never starts or ends on a jump.
    const size_t fade = std::min(out.size() / 2, static_cast<size_t>(0.003 * m_SampleRate));
    // At 44100 a fade is 132 samples; the cap of half the clip keeps the two ramps from
    // overlapping in short clips.
    for (size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    return out;
}

} // namespace synth
