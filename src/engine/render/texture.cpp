/*
 * Carries a picture from file to GPU in steps: the constructor reads the PNG and takes the size
 * from its header, decode turns the bytes into pixels, and upload hands those to OpenGL and then
 * frees them. An empty png_ or a set handle_ marks a step as done, so a repeated call returns at
 * once. uploadAll spreads the decoding over worker threads, while the calling thread does the
 * uploads.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

size_t uploadedBytes = 0;

}  // namespace

Texture::Texture(std::string name) : name_(std::move(name)) {
    std::optional<std::string> png = files().read(name_);
    if (!png) return;
    const std::optional<Size> size = sizeOfPng(*png);
    // Checked before anything is decoded, so a header that claims too much costs no pixel memory.
    // Otherwise png_ stays empty and the size 0.
    if (size && fitsAPicture(*size)) {
        size_ = *size;
        png_ = std::move(*png);
    } else if (size) {
        files().report(files().pathOf(name_) + " claims " + std::to_string(static_cast<long>(size->width)) + " x " +
                       std::to_string(static_cast<long>(size->height)) + " pixels, more than " +
                       std::to_string(kLargestPicture) + " on a side; it is left out");
    } else {
        files().report(files().pathOf(name_) + " is damaged");
    }
}

bool Texture::decodeNow() {
    if (png_.empty()) return size_ != Size{};
    decode();
    // size_ came from the header and image_ from the whole file, so they differ when the data
    // after the header does not decode.
    if (size_ == Size{image_.width, image_.height}) return true;
    files().report(files().pathOf(name_) + " is damaged");
    size_ = {};
    return false;
}

Texture::Texture(Image image, std::string name)
    : name_(std::move(name)), size_(image.width, image.height), image_(std::move(image)) {
    findInk();
}

Texture::Texture(Size size) : size_(size), ink_{{}, size} {}

Texture::~Texture() {
    if (!handle_) return;
    Renderer::current().flush();  // It may be waiting to be drawn.
    glDeleteTextures(1, &handle_);
    // Mirrors the test in upload, which counts bytes only where there is ink.
    if (!ink_.empty()) uploadedBytes -= bytes();
}

size_t Texture::memoryInUse() { return uploadedBytes; }

void Texture::decode() {
    if (png_.empty()) return;
    image_ = decodePng(std::string(std::move(png_)));
    png_.clear();
    findInk();
}

// Needs the decoded pixels. In a 10 x 10 picture with ink only in row 4, from x = 3 to 5, first is
// 3 and end 6, which gives left 2, right 7, bottom 3 and top 6: a box of 5 x 3 at (2, 3).
void Texture::findInk() {
    opaque_ = std::ranges::all_of(image_.pixels, [](Pixel pixel) { return pixel.alpha == 255; });
    int left = image_.width, right = 0, bottom = image_.height, top = 0;
    for (int y = 0; y < image_.height; ++y) {
        int first = 0, end = image_.width;
        while (first < end && image_.at(first, y).alpha == 0) ++first;
        while (first < end && image_.at(end - 1, y).alpha == 0) --end;
        if (first == end) continue;
        // A pixel more on every side, for the filter to fade out in.
        left = std::min(left, std::max(first - 1, 0));
        right = std::max(right, std::min(end + 1, image_.width));
        bottom = std::min(bottom, std::max(y - 1, 0));
        // Rows go upwards, so the last one with ink decides; no max is needed.
        top = std::min(y + 2, image_.height);
    }
    ink_ = {{left, bottom}, {right - left, top - bottom}};
}

void Texture::upload() {
    if (handle_) return;
    // Must precede the test of ink_, which for a file is unknown until findInk has run.
    decode();
    if (!name_.empty() && size_ != Size{image_.width, image_.height})
        files().report(files().pathOf(name_) + " is damaged");

    // A texture without ink gets a handle too, though no storage, so that the next call finds it
    // done.
    glGenTextures(1, &handle_);
    if (!ink_.empty()) {
        // A texture made from a size alone has no pixels yet. glTexImage2D reads as many as the
        // size says, so the buffer must hold them.
        image_.pixels.resize(bytes() / sizeof(Pixel));
        glBindTexture(GL_TEXTURE_2D, handle_);
        // The default filter expects mipmaps, and without them the texture would be incomplete.
        // OpenGL ES 2 also demands clamping where a side is no power of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size_.width), static_cast<int>(size_.height), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, image_.pixels.data());
        uploadedBytes += bytes();
    }
    image_ = {};
}

std::shared_ptr<Texture> TextureCache::load(std::string_view name) {
    auto found = textures_.find(name);
    // A file that could not be read keeps its entry as well, so it is not tried again until that
    // is dropped.
    if (found == textures_.end()) found = textures_.emplace(name, std::make_shared<Texture>(std::string(name))).first;
    return found->second;
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::uploadAll() {
    std::vector<Texture*> waiting;
    for (const auto& [name, texture] : textures_)
        if (!texture->handle_) waiting.push_back(texture.get());
    // Largest first, so that a big picture does not start when the other workers are running out
    // of work.
    std::ranges::sort(waiting, std::greater(), &Texture::bytes);

    std::atomic<size_t> next = 0;
    std::vector<std::atomic<bool>> decoded(waiting.size());
    // Declared last, so that the threads are joined before the variables they refer to are
    // destroyed. hardware_concurrency may answer 0.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            // The shared counter gives each index to one worker only.
            for (size_t i = next++; i < waiting.size(); i = next++) {
                waiting[i]->decode();
                decoded[i] = true;
                decoded[i].notify_one();
            }
            SDL_TLSCleanup();  // A damaged picture leaves its error with the thread.
        });
    for (size_t i = 0; i < waiting.size(); ++i) {
        // Once the flag is seen, the worker's writes to the texture are visible here, and upload
        // finds nothing left to decode.
        decoded[i].wait(false);
        waiting[i]->upload();
    }
}

}  // namespace engine
