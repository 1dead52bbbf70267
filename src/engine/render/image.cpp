/*
 * Turns PNG data and text into premultiplied, bottom-first pixels, and such pixels back into PNG.
 * Decoding and text both end in `imageOf`, which converts the surface to RGBA bytes if need be,
 * flips its rows and multiplies by alpha; `encodePng` undoes the flip and the multiplication. A
 * failed decode comes out as an empty image, a failed save as an empty string.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <span>

#include "engine/storage/files.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The row `y` counted from the bottom.
Pixel* rowOf(const Surface& surface, int y) {
    // The pitch is in bytes and may include padding, while the pointer steps by pixels of four
    // bytes.
    return static_cast<Pixel*>(surface->pixels) + std::ptrdiff_t{surface->h - 1 - y} * surface->pitch / 4;
}

// Rounds to the nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
Pixel premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255); };
    return pixel.alpha == 0 ? Pixel{} : Pixel{scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

// Divides back: 100 at alpha 128 gives 25564 / 128 = 199, so a round trip need not be exact. Added
// light can leave a channel above its alpha, hence the cap at 255. Alpha 0 is sorted out before
// any division.
Pixel straight(Pixel pixel) {
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.alpha / 2) / pixel.alpha));
    };
    return pixel.alpha == 0 ? Pixel{} : Pixel{scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

Image imageOf(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return {};
    Image image{surface->w, surface->h, {}};
    image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto row = image.pixels.insert(image.pixels.end(), rowOf(surface, y), rowOf(surface, y) + image.width);
        for (Pixel& pixel : std::span(row, image.pixels.end()))
            if (pixel.alpha != 255) pixel = premultiplied(pixel);
    }
    return image;
}

}  // namespace

std::optional<Size> sizeOfPng(std::string_view png) {
    // Eight bytes of signature, four of length and four of chunk type put the width at 16 and the
    // height at 20, so 24 bytes are enough.
    if (png.size() < 24 || !png.starts_with("\x89PNG") || png.substr(12, 4) != "IHDR") return std::nullopt;
    const auto numberAt = [&](size_t offset) {
        std::uint32_t number = 0;
        for (const char byte : png.substr(offset, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
        return number;
    };
    return Size{numberAt(16), numberAt(20)};
}

bool fitsAPicture(Size size) {
    return size.width >= 1 && size.height >= 1 && size.width <= kLargestPicture && size.height <= kLargestPicture;
}

Image decodePng(std::string_view png) {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);  // Once, whichever thread comes first.
    if (const std::optional<Size> size = sizeOfPng(png); !size || !fitsAPicture(*size)) return {};
    return imageOf(Surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG")));
}

std::string encodePng(const Image& image) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) rowOf(surface, y)[x] = straight(image.at(x, y));

    std::string png(image.pixels.size() * 5 + 1024, '\0');  // More than even noise takes.
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The write position after a save is the length of the PNG.
    png.resize(IMG_SavePNG_RW(surface.get(), out, 0) == 0 ? SDL_RWtell(out) : 0);
    SDL_RWclose(out);
    return png;
}

Image renderText(const std::string& text, const TextStyle& style) {
    if (!TTF_WasInit()) TTF_Init();
    const std::string path = files().pathOf(style.font);
    const std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(path.c_str(), style.size), TTF_CloseFont);
    if (!font) {
        files().report("cannot read " + path);
        return {};
    }
    const auto letters = [&](Color color, int outline) {
        TTF_SetFontOutline(font.get(), outline);
        return Surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {color.red, color.green, color.blue, 255}));
    };
    // The outlined text is larger by the outline's width on each side, so the plain letters are
    // laid over it shifted by that much.
    Surface outlined = letters(style.outlineColor, style.outlineWidth);
    SDL_Rect inset{style.outlineWidth, style.outlineWidth, 0, 0};
    SDL_BlitSurface(letters(style.color, 0).get(), nullptr, outlined.get(), &inset);
    return imageOf(std::move(outlined));
}

}  // namespace engine
