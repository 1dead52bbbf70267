/*
 * Runs both turns of the scissors with one tool. backLeafPass_ decides which leaves a cut drops
 * and what follows the last cut: after the front leaves come the back clumps, after the back
 * leaves the next tool.
 */
#include "levels/level07/leaf_cutting.h"

namespace farm::level07 {
namespace {

constexpr std::array<Point, 3> kFrontClumps{{{560, 293}, {765, 392}, {1043, 428}}};
// One spot for each front leaf, under the same index.
constexpr std::array<Point, 6> kGroundSpots{{{404, 102}, {485, 79}, {615, 89}, {666, 99}, {753, 102}, {681, 141}}};

constexpr std::array<Point, 3> kBackClumps{{{702, 236}, {467, 343}, {913, 394}}};
struct Fall {
    size_t firstLeaf, leaves;
    Point by;
    Point sparkle;
};
// The runs cover the seven back leaves without a gap: 0 and 1, 2 and 3, then 4 to 6.
constexpr std::array<Fall, 3> kBackFalls{
    {{0, 2, {0, -30}, {711, 226}}, {2, 2, {0, -30}, {413, 312}}, {4, 3, {-100, -30}, {926, 377}}}};

}  // namespace

LeafCutting::LeafCutting(ToolPanel& panel, const Field& field, LitterBin& bin)
    : Scissors(panel, {121, 153}, kFrontClumps), field_(field), bin_(bin) {}

void LeafCutting::cutThrough(size_t clump) { backLeafPass_ ? dropBackLeaves(clump) : dropFrontLeaves(clump); }

void LeafCutting::dropFrontLeaves(size_t clump) {
    frame_.sparkle(inHand_->position());
    // Clump 1, for example, drops leaves 2 and 3. Three clumps use up the six leaves and the six
    // ground spots.
    for (const size_t leaf : {2 * clump, 2 * clump + 1})
        field_.frontLeaves[leaf]->run(moveTo(0.5s, kGroundSpots[leaf]));
}

void LeafCutting::dropBackLeaves(size_t clump) {
    const Fall& fall = kBackFalls[clump];
    frame_.sparkle(fall.sparkle);
    for (Sprite* leaf : std::span(field_.backLeaves).subspan(fall.firstLeaf, fall.leaves))
        leaf->run(together(rotateBy(0.5s, 90), moveBy(0.5s, fall.by)));
}

void LeafCutting::allCut() {
    if (backLeafPass_)
        bin_.collect(field_.backLeaves, 0, [this] { panel_.nextTool(); });
    else
        bin_.collect(field_.frontLeaves, 2, [this] { startBackPass(); });
}

void LeafCutting::startBackPass() {
    backLeafPass_ = true;
    moveOnTo(kBackClumps);
    panel_.ToolEffect();
}

}  // namespace farm::level07
