#pragma once

#include <array>

#include "engine/widgets/render_texture.h"
#include "levels/kit/level_frame.h"

namespace farm::level06 {

/// The tractor with all that is wrong with it, in a layer of its own over the game layer. A point has the same
/// coordinates in both. The scene owns the nodes; the steps work on those that are public.
class Tractor {
public:
    static constexpr Point kBody{655, 384};

    explicit Tractor(Layer* level);

    /// Paints the body and the cap in colour 1 to 8, and covers them with a snapshot of their first look.
    void resetTexture(int colourNumber);
    /// Without end: it chugs, smokes and shines.
    void startEngine();

    Layer* const container;
    Sprite* flatTyre;
    std::array<Sprite*, 2> oldRings{};
    std::array<Sprite*, 6> screws{};
    Sprite* newMirror;
    Sprite* brokenMirror;
    std::array<Sprite*, 6> cracks{};
    Sprite* dirt;
    std::vector<Sprite*> foamBubbles;
    Sprite* oilPuddle;
    RenderTexture* colourSnapshot;

private:
    Sprite* add(std::string_view picture, Point at, const Setup& setup = {}) const;
    void addFoam();

    Sprite* shadow_;
    Sprite* body_;
    Sprite* cap_;
    std::array<Sprite*, 2> headlights_{};
    ParticleSystem* smoke_;
};

}  // namespace farm::level06
