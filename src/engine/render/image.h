#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory: premultiplied, the bottom row first.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// The most pixels on a side of a picture that is decoded: more than twice the game's largest, and an image of 64 MiB
/// at the most, where a damaged or hostile header could otherwise claim gigabytes.
constexpr int kLargestPicture = 4096;

/// Looks only at the header.
std::optional<Size> sizeOfPng(std::string_view png);
/// From one pixel to `kLargestPicture` on each side.
bool fitsAPicture(Size size);
/// Empty when the data is damaged, or when its header claims more than `kLargestPicture` pixels on a side. May run on
/// any thread.
Image decodePng(std::string_view png);
std::string encodePng(const Image& image);

struct TextStyle {
    std::string font;
    int size = 0;
    Color color{};
    Color outlineColor{};
    int outlineWidth = 0;
};

/// Empty when the font cannot be read.
Image renderText(const std::string& text, const TextStyle& style);

}  // namespace engine
