#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>

#include "engine/widgets/scroll_view.h"
#include "levels/level01/horse_clean_view.h"
#include "player/landmarks.h"
#include "player/walkthrough.h"
#include "screens/level_table.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"

namespace farm {
namespace {

/// The baked pictures, as the files hold them.
const Image& pictureOf(const Sprite& sprite) {
    static std::map<std::string, Image> pictures;
    auto [at, added] = pictures.try_emplace(sprite.picture());
    if (added) at->second = decodePng(readFile(assetFolder() + "/" + sprite.picture()));
    return at->second;
}

void collectSprites(const Node& node, std::vector<const Sprite*>& sprites) {
    if (!node.visible() || node.opacity() == 0) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) sprites.push_back(sprite);
    for (const auto& child : node.children()) collectSprites(*child, sprites);
}

/// A picture that spans the design one way or the other, upright: scenery, not what stands on it.
bool isUprightScenery(const Sprite& sprite) {
    const Transform toScene = sprite.toScene();
    const Size size = sprite.size();
    return (size.width >= 1136 || size.height >= 640) && toScene.xAxis.y == 0 && toScene.yAxis.x == 0;
}

enum Side { Left, Bottom, Right, Top };
constexpr const char* kSideNames[]{"left", "bottom", "right", "top"};

/// How many pixels of the picture's outermost column or row on one side of its box are opaque, within the part of
/// that side that the window shows.
int opaqueAlong(const Sprite& sprite, Side side, const Rect& window) {
    const Image& picture = pictureOf(sprite);
    const Transform toScene = sprite.toScene();
    if (picture.width == 0) return 0;
    const bool across = side == Left || side == Right;
    // Which end of the picture lies on this side of the box, after the node's scale and the picture's flip.
    const float towards = across ? toScene.xAxis.x : toScene.yAxis.y;
    const bool farEnd =
        ((side == Right || side == Top) == (towards > 0)) != (across ? sprite.flippedX() : sprite.flippedY());
    const int length = across ? picture.height : picture.width;
    int opaque = 0;
    for (int along = 0; along < length; ++along) {
        const float share = (along + 0.5F) / static_cast<float>(length);
        const Point local = across ? Point{0, share * sprite.size().height} : Point{share * sprite.size().width, 0};
        const Point seen = toScene(local);
        if (across ? (seen.y < window.bottom() || seen.y > window.top())
                   : (seen.x < window.left() || seen.x > window.right()))
            continue;
        // A feature that stops a pixel short of the box is cut by it all the same.
        const int end = (across ? picture.width : picture.height) - 1;
        const auto alphaAt = [&](int in) {
            const int at = farEnd ? end - in : in;
            return (across ? picture.at(at, along) : picture.at(along, at)).alpha;
        };
        opaque += std::max(alphaAt(0), alphaAt(1)) >= 128;
    }
    return opaque;
}

/// Where a picture that is cut by its box ends in sight of the window, with no picture of its series beyond.
std::vector<std::string> cutsInSight(const std::string& where) {
    std::vector<const Sprite*> sprites;
    collectSprites(*scenes().running(), sprites);
    const Size visible = view().visibleSize();
    const Rect window{{}, visible};
    // What the window shows beyond the middle that the design's 1136 x 640 would show.
    const Rect design{{(visible.width - 1136) / 2, (visible.height - 640) / 2}, {1136, 640}};
    std::vector<std::string> found;
    for (const Sprite* sprite : sprites) {
        const Rect box = Player::boxInScene(sprite);
        if (!box.meets(window) || !isUprightScenery(*sprite)) continue;
        const std::array<float, 4> ends{box.left(), box.bottom(), box.right(), box.top()};
        for (const Side side : {Left, Bottom, Right, Top}) {
            const bool across = side == Left || side == Right;
            const float at = ends[side];
            const float low = across ? window.left() : window.bottom();
            const float high = across ? window.right() : window.top();
            const bool widened =
                across ? at < design.left() || at > design.right() : at < design.bottom() || at > design.top();
            if (at <= low + 1 || at >= high - 1 || !widened) continue;
            if (opaqueAlong(*sprite, side, window) < 3) continue;
            // The strip just beyond the side lies in a picture of the same series.
            const float outwards = side == Left || side == Bottom ? -2 : 2;
            const bool continued = std::ranges::any_of(sprites, [&](const Sprite* other) {
                if (other == sprite || seriesOf(other->picture()) != seriesOf(sprite->picture())) return false;
                const Rect next = Player::boxInScene(other);
                const float from = across ? next.left() : next.bottom(), to = across ? next.right() : next.top();
                return from <= std::min(at, at + outwards) + 0.5F && to >= std::max(at, at + outwards) - 0.5F &&
                       (across ? next.bottom() < box.top() && next.top() > box.bottom()
                               : next.left() < box.right() && next.right() > box.left());
            });
            if (continued) continue;
            const float gap = side == Left || side == Bottom ? at - low : high - at;
            found.push_back(where + ": " + sprite->picture() + " ends at its " + kSideNames[side] + " side, " +
                            std::to_string(static_cast<int>(gap)) + " units before the window's edge");
        }
    }
    return found;
}

/// The picture's pixel at a point of the scene, or nothing outside its box.
std::optional<Pixel> pixelAt(const Sprite& sprite, Point seen) {
    const Image& picture = pictureOf(sprite);
    const Size size = sprite.size();
    Point local = sprite.toScene().undo(seen);
    if (sprite.flippedX()) local.x = size.width - local.x;
    if (sprite.flippedY()) local.y = size.height - local.y;
    const int column = static_cast<int>(std::floor(local.x / size.width * static_cast<float>(picture.width)));
    const int row = static_cast<int>(std::floor(local.y / size.height * static_cast<float>(picture.height)));
    if (column < 0 || row < 0 || column >= picture.width || row >= picture.height) return std::nullopt;
    return picture.at(column, row);
}

/// A gradient of sky changes by a few steps between two rows, an outline by many.
bool looksAlike(std::optional<Pixel> one, std::optional<Pixel> other, int near = 24) {
    if (!one || !other) return one.has_value() == other.has_value();
    return std::abs(one->red - other->red) <= near && std::abs(one->green - other->green) <= near &&
           std::abs(one->blue - other->blue) <= near && std::abs(one->alpha - other->alpha) <= near;
}

/// The scroll view that moves the node, if one does.
ScrollView* scrollerOf(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent())
        if (auto* scroller = dynamic_cast<ScrollView*>(above)) return scroller;
    return nullptr;
}

/// Where the top edge of a window of another shape would cut an outline in the band above the design's top edge.
/// Every shape from 16:9 to 4:3 sees the same 1136 units across and the scene's middle at the window's middle, but its
/// top edge at a height of its own, anywhere in that band; a window taller than the design's tries each of them that it
/// sees, in steps of two units. What the band shows must be out of sight at all of them, or read whole wherever an edge
/// cuts it: sky, boards, a seam that runs the whole width. So no row of it may end a thing that a row next to it shows.
std::vector<std::string> outlinesCutAtTop(const std::string& where) {
    std::vector<const Sprite*> sprites;
    collectSprites(*scenes().running(), sprites);
    const Size visible = view().visibleSize();
    const float designTop = (visible.height + 640) / 2;
    const float fourByThreeTop = (visible.height + 1136 * 3 / 4.F) / 2 - 1;
    std::vector<std::string> found;
    for (const Sprite* sprite : sprites) {
        if (!isUprightScenery(*sprite)) continue;
        // A map scrolled away from its top end is cut everywhere; at that end it rests against the top edge.
        if (const ScrollView* scroller = scrollerOf(*sprite); scroller && scroller->offset() != scroller->farOffset())
            continue;
        const Rect box = Player::boxInScene(sprite);
        const float left = std::max(box.left(), 0.F), right = std::min(box.right(), visible.width);
        // What stands over the design's top edge, such as a tree's crown, is cut at 16:9 as at any shape: its colour
        // runs on across that edge and differs from what tops the band elsewhere, the sky (whose gradient may change by
        // more over the band's height than between two rows), even where it rises past the band. A beam or a wall that
        // runs across nearly all of the width is no such thing.
        std::vector<std::optional<Pixel>> tops;
        for (float x = left + 0.5F; x < right; x += 1)
            tops.push_back(pixelAt(*sprite, {x, std::min(fourByThreeTop, box.top() - 1)}));
        const auto shared = [&](const std::optional<Pixel>& top) {
            return std::ranges::count_if(tops, [&](const auto& other) { return looksAlike(top, other, 64); });
        };
        std::optional<Pixel> sky;
        for (std::ptrdiff_t at = 0, most = -1; at < std::ssize(tops); at += 16)
            if (const auto count = shared(tops[at]); count > most) std::tie(sky, most) = std::pair{tops[at], count};
        std::vector<bool> standsOver;
        for (float x = left + 0.5F; x < right; x += 1) {
            const auto over = pixelAt(*sprite, {x, designTop + 1});
            standsOver.push_back(looksAlike(pixelAt(*sprite, {x, designTop - 1}), over, 64) &&
                                 !looksAlike(over, sky, 64));
        }
        if (std::ranges::count(standsOver, true) * 10 > std::ssize(standsOver) * 6)
            standsOver.assign(standsOver.size(), false);
        for (float top = designTop + 2; top < std::min(box.top(), visible.height); top += 2) {
            int outline = 0;
            size_t seen = 0;
            for (float x = left + 0.5F; x < right; x += 1) {
                if (standsOver[seen++]) continue;
                outline += !looksAlike(pixelAt(*sprite, {x, top - 1}), pixelAt(*sprite, {x, top + 1}));
            }
            // A seam or the end of a wall runs across nearly all of the width, broken only by what stands upright.
            if (outline < 5 || outline * 10 > std::ssize(standsOver) * 6) continue;
            const int height = static_cast<int>(std::lround((top - (visible.height - 640) / 2 - 320) * 2));
            found.push_back(where + ": the top edge of a 1136 x " + std::to_string(height) + " window cuts " +
                            sprite->picture() + " where it ends a thing " + std::to_string(outline) + " units across");
            top += 10;  // one report for one outline
        }
    }
    return found;
}

/// Where a thing that runs along past a side edge of a window wider than the design's, such as a hedge, breaks off
/// just before that edge: the window then shows it stopped short in bare ground, or a sliver of it beyond a gap, though
/// the picture carries it on past the edge. Along a row, the thing lies kReach units inside the edge and as far
/// outside; between them, and partly in sight, the ground that lies above and below it shows through it, in a gap that
/// runs from above it to below it.
std::vector<std::string> runsBrokenAtSides(const std::string& where) {
    constexpr float kReach = 24;    // a bush and a half
    constexpr float kBreak = 8;     // wider than a stem or a flower's dot
    constexpr float kThrough = 36;  // more than a hedge is tall
    constexpr int kRows = 6;        // fewer are a crack between two leaves
    std::vector<const Sprite*> sprites;
    collectSprites(*scenes().running(), sprites);
    const Size visible = view().visibleSize();
    std::vector<std::string> found;
    if (visible.width <= 1136) return found;  // the design's own sides
    for (const Sprite* sprite : sprites) {
        if (!isUprightScenery(*sprite)) continue;
        for (const Side side : {Left, Right}) {
            // Along a row, at a depth inside the edge; a negative depth lies beyond it.
            const float edge = side == Left ? 0 : visible.width, inwards = side == Left ? 1 : -1;
            const auto at = [&](float depth, float y) { return pixelAt(*sprite, {edge + inwards * depth, y}); };
            const auto breaks = [&](float y) {
                const auto thing = at(kReach, y);
                const auto isThing = [&](float depth, float up) { return looksAlike(at(depth, y + up), thing); };
                if (!thing || !isThing(-kReach, 0)) return false;
                for (float depth = kReach; depth > -kReach; depth -= 1) {
                    if (isThing(depth, 0)) continue;
                    const float from = depth;
                    while (depth > -kReach && !isThing(depth, 0)) depth -= 1;
                    const float middle = (from + depth) / 2;
                    const auto ground = at(middle, y);
                    const auto isGround = [&](float up) { return looksAlike(at(kReach, y + up), ground); };
                    bool through = isGround(kThrough) && isGround(-kThrough);
                    for (float up = -kThrough; up <= kThrough && through; up += 1) through = !isThing(middle, up);
                    if (through && from > 0 && from - depth >= kBreak) return true;
                }
                return false;
            };
            int rows = 0, most = 0;
            float highest = 0;  // where the longest run of broken rows ends
            for (float y = 0.5F; y < visible.height; y += 1) {
                rows = breaks(y) ? rows + 1 : 0;
                if (rows > most) std::tie(most, highest) = std::pair{rows, y};
            }
            if (most < kRows) continue;
            found.push_back(where + ": " + sprite->picture() + " breaks off by the window's " + kSideNames[side] +
                            " edge on " + std::to_string(most) + " rows, up to " +
                            std::to_string(static_cast<int>(highest)) + " units above the window's bottom");
        }
    }
    return found;
}

/// Where the camera of a level of four tiles moves in on a part of them, as that level's tools make it.
struct CloseUp {
    int level;
    const char* tile;  // on the layer that the camera moves
    float scale;
    Point shift;  // from where the layer rests
};
constexpr CloseUp kCloseUps[]{{1, "View1Bg_1.png", 1, {-800, 300}},     {1, "View1Bg_1.png", 1, {-400, 600}},
                              {2, "BedRoom_BG_1.png", 0.6, {50, 150}},  {2, "BedRoom_BG_1.png", 0.6, {-200, 0}},
                              {2, "BedRoom_BG_1.png", 0.6, {100, 100}}, {2, "BedRoom_BG_1.png", 0.6, {100, 0}},
                              {8, "V8_BG_1.png", 0.8, {-400, -100}},    {8, "V8_BG_1.png", 0.8, {-500, 300}}};

}  // namespace

/// The scenery runs on to every edge: no picture that its box cuts off ends in sight, as a fence whose rails stop in
/// the grass, or a water line that ends in the pond would. Each level is seen as it starts, and from close by where its
/// camera moves in; the shell's screens and the stable as they open.
TEST_P(PlayThrough, SceneryRunsOnToEachEdge) {
    std::vector<std::string> cuts;
    // While the camera moves in, every edge of every window cuts what it passes; at rest, the top edge cuts nothing.
    const auto look = [&](const std::string& where, bool atRest = true) {
        std::ranges::move(cutsInSight(where), std::back_inserter(cuts));
        if (atRest) std::ranges::move(outlinesCutAtTop(where), std::back_inserter(cuts));
    };
    {
        Player player({.window = GetParam()});
        player.wait(1s);
        look("studio");
        player.waitUntil(Player::isIn<MainScreen>, 20s);
        player.wait(3s);
        look("menu");
        player.openMap();
        look("map");
        // At its top end the map rests against the window's top edge. Its sides are drawn apart from its middle, so
        // what runs across the map may break off where they meet, by a side edge of one shape or another.
        ScrollView* map = scrollerOf(*Player::all("LS_BG_4.png").at(0));
        map->setOffset(map->farOffset());
        player.frame();
        look("map at its top");
        std::ranges::move(runsBrokenAtSides("map at its top"), std::back_inserter(cuts));
        scenes().replace(LoadingScreen::createScene());
        player.frame();
        look("loader");
    }
    for (int level = 1; level <= kLevelCount; ++level) {
        Player player({.window = GetParam()});
        player.enterLevel(level);
        const std::string name = numbered("level %d", level);
        look(name);
        for (const CloseUp& closeUp : kCloseUps) {
            if (closeUp.level != level) continue;
            Node* layer = Player::all(closeUp.tile).at(0)->parent();
            const Point rest = layer->position();
            const Scale restScale = layer->scale();
            layer->setScale(closeUp.scale);
            layer->setPosition(rest + closeUp.shift);
            look(name + " close by, moved by (" + std::to_string(static_cast<int>(closeUp.shift.x)) + ", " +
                     std::to_string(static_cast<int>(closeUp.shift.y)) + ")",
                 false);
            layer->setScale(restScale);
            layer->setPosition(rest);
        }
        if (level == 1) {
            scenes().push(HorseCleanView1::createScene());
            player.frame();
            look("stable");
        }
    }
    EXPECT_THAT(cuts, testing::IsEmpty());
}

}  // namespace farm
