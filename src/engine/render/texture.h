#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/current.h"
#include "engine/render/image.h"

namespace engine {

/// A picture that knows its size at once and reaches the GPU only when it is needed there.
/// Shared by whoever shows it; none may outlive the renderer.
class Texture {
public:
    /// A PNG file; of size 0 when it is missing, is no PNG or claims more pixels than a picture may have.
    explicit Texture(std::string name);
    /// Pixels in memory; `name` is where they were read, if anywhere.
    explicit Texture(Image image, std::string name = "");
    /// Transparent, to be drawn into.
    explicit Texture(Size size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// Decodes the file at once, where it would otherwise wait until it is first drawn and then show blank if it were
    /// damaged past its header. Answers whether it holds a picture: not where the file is missing or damaged, and
    /// then it is of size 0.
    bool decodeNow();

    /// Bytes that all textures hold on the GPU.
    static size_t memoryInUse();

private:
    friend class Renderer;
    friend class TextureCache;

    /// The part of an upload that needs no GL, and so may run on any thread.
    void decode();
    void upload();
    void findInk();
    size_t bytes() const { return static_cast<size_t>(size_.width * size_.height) * sizeof(Pixel); }

    std::string name_;
    Size size_;
    std::string png_;  // until it is decoded
    Image image_;      // until it is uploaded
    Rect ink_;         // outside of this it is transparent
    bool opaque_ = false;
    // Found when it is first stamped: the texel centres nearer to the middle are opaque, and those farther from it
    // in x and y together (|x| + |y|) are transparent.
    float solidRadius_ = -1, inkReach_ = -1;
    unsigned handle_ = 0;
};

/// Hands out one texture for each name that it has loaded. Whenever the scene changes, the runtime drops those
/// that no node shows any more.
class TextureCache : public Current<TextureCache> {
public:
    std::shared_ptr<Texture> load(std::string_view name);

    /// Whoever holds a texture keeps it; the next load reads the file anew.
    void clear() { textures_.clear(); }
    /// Forgets the textures that only the cache holds.
    void dropUnused();
    /// Decodes, on all cores, and uploads what has been loaded, so that no later frame has to.
    void uploadAll();

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

inline TextureCache& textures() { return TextureCache::current(); }

}  // namespace engine
