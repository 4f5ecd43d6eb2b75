/*
 * Measures how the power of a stereo sound is spread over frequency. The constructor does the
 * heavy work: it mixes the channels, windows overlapping blocks, transforms them and adds up the
 * power in each bin; the queries then only sum bins. The sums grow with the length of the sound,
 * so they are given out as shares.
 */
#pragma once

#include "platform/audio/Sound.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

namespace brenlow {

/// The power by frequency of the middle of a stereo sound, summed over its Hann-windowed stretches of `kSize`
/// frames.
class Spectrum {
public:
    // Must be a power of two, as `transform` halves and doubles its way through the block.
    static constexpr std::size_t kSize = 8192;
    static constexpr double kBinHertz = static_cast<double>(kAudioFrameRate) / kSize;

    explicit Spectrum(std::span<const float> samples) : _power(kSize / 2) {
        const auto frames = samples.size() / kSamplesPerFrame;
        std::vector<std::complex<double>> block(kSize);
        // Stretches start half a block apart and are filled up with silence past the end: 10,000
        // frames give starts at 0, 4096 and 8192. The `max` gives an empty sound one silent block.
        for (std::size_t start = 0; start < std::max<std::size_t>(frames, 1); start += kSize / 2) {
            for (std::size_t i = 0; i < kSize; ++i) {
                const std::size_t frame = start + i;
                const double middle =
                    frame < frames ? (samples[2 * frame] + samples[2 * frame + 1]) / 2.0 : 0.0;
                const double hann =
                    0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kSize);
                block[i] = middle * hann;
            }
            transform(block);
            // Bin 0, the constant offset, is left out, and the upper half only mirrors the lower
            // for real input.
            for (std::size_t bin = 1; bin < kSize / 2; ++bin)
                _power[bin] += std::norm(block[bin]);
        }
    }

    /// The share of the power between two frequencies, in decibels.
    double decibelsBetween(double low, double high) const { return 10 * std::log10(shareBetween(low, high)); }

    double shareBetween(double low, double high) const {
        double inside = 0, total = 0;
        for (std::size_t bin = 1; bin < _power.size(); ++bin) {
            const double hertz = static_cast<double>(bin) * kBinHertz;
            total += _power[bin];
            if (hertz >= low && hertz < high)
                inside += _power[bin];
        }
        return inside / total;
    }

private:
    /// An in-place radix-2 fast Fourier transform.
    static void transform(std::vector<std::complex<double>>& values) {
        const std::size_t size = values.size();
        // `j` counts with its bits reversed: for size 8 it goes 4, 2, 6 as `i` goes 1, 2, 3.
        // Swapping only when `i < j` keeps a pair from being swapped back.
        for (std::size_t i = 1, j = 0; i < size; ++i) {
            std::size_t bit = size >> 1;
            for (; j & bit; bit >>= 1)
                j ^= bit;
            j ^= bit;
            if (i < j)
                std::swap(values[i], values[j]);
        }
        for (std::size_t length = 2; length <= size; length <<= 1) {
            const auto turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
            for (std::size_t start = 0; start < size; start += length) {
                std::complex<double> twist = 1;
                for (std::size_t i = 0; i < length / 2; ++i) {
                    // Both are read before either is written, since the results take their places.
                    const auto even = values[start + i], odd = values[start + i + length / 2] * twist;
                    values[start + i] = even + odd;
                    values[start + i + length / 2] = even - odd;
                    twist *= turn;
                }
            }
        }
    }

    std::vector<double> _power;
};

} // namespace brenlow
