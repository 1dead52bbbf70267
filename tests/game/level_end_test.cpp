/*
 * Plays through the levels in several window shapes and checks the confetti of the level's end
 * twice: on entering, that it waits above the window, and once the complete popup is opaque, that
 * it is drawn in front. The call-back on entering finds the level's confetti and the one after
 * each frame uses it, so they share the level, the pointer and the flag seenFalling.
 */
#include <gmock/gmock.h>

#include "engine/scene/draw_order.h"
#include "engine/widgets/particle_system.h"
#include "player/walkthrough.h"
#include "screens/level_table.h"

namespace farm {
namespace {

constexpr std::string_view kConfetti = "fullscreenconfeti.plist";

// Searches depth first below the node, not the node itself; null if there is none.
const ParticleSystem* confettiIn(const Node& node) {
    for (const auto& child : node.children()) {
        const auto* system = dynamic_cast<const ParticleSystem*>(child.get());
        if (system && system->file() == kConfetti) return system;
        if (const ParticleSystem* found = confettiIn(*child)) return found;
    }
    return nullptr;
}

/// Where its pieces come into being, in scene units: its area, and around that as far as the largest piece reaches.
Rect birthplace(const ParticleSystem& confetti) {
    const ParticleDescription description = ParticleDescription::load(kConfetti);
    const Size piece = textures().load(description.picture)->size();
    // Half the diagonal of the largest piece, so that it holds however the piece is turned. A
    // picture of 64 x 64 drawn at up to 32 is scaled by 0.5, and half its diagonal of 45.3 gives a
    // reach of 22.6.
    const float reach = (description.size + description.sizeSpread) / piece.width * distance({}, piece.middle());
    const Point corner{description.areaWidth / 2 + reach, description.areaHeight / 2 + reach};
    return confetti.toScene().around({Point{} - corner, {2 * corner.x, 2 * corner.y}});
}

/// How many nodes are drawn over it.
std::ptrdiff_t drawnOver(const Node* node) {
    // The list starts with the foremost node, so the index is the count: 0 means nothing covers
    // it. A node that is not drawn gets the length of the list.
    const std::vector<std::shared_ptr<Node>> nodes = frontToBack(*scenes().running());
    return std::ranges::find(nodes, node, &std::shared_ptr<Node>::get) - nodes.begin();
}

class LevelEnd : public testing::TestWithParam<Size> {};

/// In every level the confetti waits above the middle of the window, out of sight, and falls in front of the complete
/// popup and its veil.
TEST_P(LevelEnd, TheConfettiFallsFromOutOfSightOverTheMiddleAndInFrontOfTheCompletePopup) {
    Player player({.window = GetParam()});
    int level = 0;
    const ParticleSystem* confetti = nullptr;
    bool seenFalling = false;
    std::vector<int> fallingInFront;
    player.afterFrame = [&] {
        const Sprite* popup = Player::seen("ViewComplete_Popup.png");
        // Lets through one frame a level, the first with the popup fully opaque.
        if (!confetti || seenFalling || !popup || popup->opacity() != 255) return;
        seenFalling = true;
        const auto isVeil = [](const auto& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node.get());
            return sprite && sprite->picture() == "Transprant.png";
        };
        const auto& besidePopup = popup->parent()->children();
        const Node* veil = std::ranges::find_if(besidePopup, isVeil)->get();
        EXPECT_EQ(confetti->starts(), 2) << "level " << level;
        // Fewer nodes over it than over either of the two means in front of both.
        if (drawnOver(confetti) < std::min(drawnOver(popup), drawnOver(veil))) fallingInFront.push_back(level);
    };
    player.enterLevel(1);
    playOneRound(player, [&](int entered) {
        level = entered;
        // Reset together with the pointer: until then the flag keeps the frames from following the
        // pointer of the level before.
        seenFalling = false;
        confetti = confettiIn(*scenes().running());
        // A failure leaves only this call-back. The game plays on, and the null pointer makes the
        // check after each frame return early.
        ASSERT_TRUE(confetti) << "level " << level;
        const Rect picture = view().picture();
        const Point windowTop = view().toScene({picture.middle().x, picture.bottom()});  // pixels count downwards
        const Rect born = birthplace(*confetti);
        EXPECT_GE(born.bottom(), windowTop.y) << "level " << level;
        EXPECT_NEAR(born.middle().x, windowTop.x, 0.5) << "level " << level;
    });
    // A level whose confetti fell behind, or whose popup never became opaque, is missing here.
    EXPECT_THAT(fallingInFront, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

INSTANTIATE_TEST_SUITE_P(, LevelEnd, testing::ValuesIn(windowShapes()), nameOfShape);

}  // namespace
}  // namespace farm
