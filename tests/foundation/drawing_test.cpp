/*
 * Draws small scenes on a black stage and compares pixels, draw calls and reported faults with
 * what the scene tree should give. Several tests use solid blocks, whose edges are easy to work
 * out. Others paint into a RenderTexture, or write files to the writable folder and load them from
 * there.
 */
#include "engine/scene/progress_bar.h"
#include "engine/widgets/clipping_node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/stage.h"
#include "levels/kit/brush.h"

namespace farm {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class Drawing : public Stage {
protected:
    Drawing() : Stage(true) {}

    static std::shared_ptr<Sprite> block(Pixel color, int width = 100, int height = 100) {
        return std::make_shared<Sprite>(
            std::make_shared<Texture>(Image{width, height, std::vector(size_t{1} * width * height, color)}));
    }
    Pixel at(Point point) { return pixelAt(machine.screen(), point); }
};

TEST_F(Drawing, OrderAndOpacityGoDownTheTreeButTintDoesNot) {
    auto* parent = scene->add(block(kRed), {50, 50});
    // The parent covers x 0 to 100. The child's place counts from the parent's lower left corner,
    // so it covers 50 to 150, and z -1 puts it beneath: 75 is red, 125 green.
    parent->add(block(kGreen), {100, 50}, {.z = -1});
    EXPECT_EQ(at({75, 50}), kRed);
    EXPECT_EQ(at({125, 50}), kGreen);

    scene->add(block(kBlue), {100, 50}, {.z = 5});
    // Blue now covers 50 to 150 as well, and the global order lifts the parent together with its
    // child above it.
    parent->setGlobalZ(1);
    EXPECT_EQ(at({125, 50}), kGreen);

    parent->setTint({0, 0, 0});
    parent->setOpacity(128);
    // Half opacity reaches the child: green gives 255 * 128 / 255 = 128 and the blue beneath keeps
    // 127. A black tint handed down would have left no green.
    EXPECT_EQ(at({125, 50}), (Pixel{0, 128, 127, 255}));
}

TEST_F(Drawing, OnlyWhatIsInViewCostsAndOneTextureIsOneCall) {
    for (int x = 0; x < 400; x += 10) scene->add<Sprite>("Particle_Star.png", {x, 100});
    scene->add<Sprite>("Particle_Leaf.png", {5000, 100});
    scene->add<Sprite>("Particle_Puff.png", {100, 100}, {.opacity = 0});
    scene->add<Sprite>("Dummy.png", {100, 100});
    machine.draw();
    EXPECT_EQ(Renderer::current().drawCallsOfFrame(), 1);
}

TEST_F(Drawing, ClipsToAStencilThatIsAlsoShownAndToAScrollView) {
    auto* disc = scene->add<Sprite>("Sv_Brush.png", {100, 100});
    // Red covers x 100 to 200 but shows just inside the disc's shape, so 90 keeps the disc's own
    // white and the corner of the disc's box stays black.
    scene->add(std::make_shared<ClippingNode>(disc, 0.2F))->add(block(kRed), {150, 100});
    auto* list = scene->add(
        std::make_shared<ScrollView>(ScrollView::Direction::Vertical, Size{100, 50}, Size{100, 100}), {250, 0});
    list->content()->add(block(kBlue), {50, 50});

    EXPECT_EQ(at({110, 100}), kRed);
    EXPECT_EQ(at({90, 100}), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(at(Point{disc->box().right() - 2, disc->box().top() - 2}), kBlack);
    EXPECT_EQ(at({300, 45}), kBlue);
    EXPECT_EQ(at({300, 55}), kBlack);
}

TEST_F(Drawing, PaintsInOneCallErasesAndSavesUprightWithStraightAlpha) {
    RenderTexture* canvas = addCanvas(scene.get(), scene.get());
    Brush red = Brush::painting({255, 0, 0});
    red.setDown({50, 250});
    machine.draw();
    red.strokeTo(canvas, {350, 250});
    EXPECT_EQ(Renderer::current().drawCallsOfFrame(), 1);

    Brush eraser = Brush::erasing(1);
    eraser.setDown({200, 200});
    eraser.strokeTo(canvas, {200, 290});
    // The parent stands far outside, but drawNode goes by the block's own place, so it lands at
    // (60, 60) of the canvas.
    const Node* glass = scene->add<Node>({500, 500})->add(block({0, 128, 0, 128}), {60, 60});
    canvas->drawNode(glass);
    EXPECT_EQ(at({100, 250}), kRed);
    EXPECT_EQ(at({200, 250}), kBlack);

    ASSERT_TRUE(canvas->save("strokes.png"));
    const Image saved = decodePng(readFile(files().writablePath("strokes.png")));
    EXPECT_EQ(saved.at(100, 250), kRed);
    // On screen this point is the black behind the canvas; in the file it has to be transparent.
    EXPECT_EQ(saved.at(200, 250), Pixel{});
    // In straight alpha green stays 128; a colour multiplied by its alpha would read about 64.
    EXPECT_EQ(saved.at(60, 60), (Pixel{0, 128, 0, 128}));
}

// Puts the same row of brush marks on the same backdrop twice, once through stamp() as a whole and
// once mark by mark, and lets no pixel differ, however the marks are stretched, spaced or faded.
TEST_F(Drawing, AStrokeLeavesWhatItsStampsDrawnOneByOneLeave) {
    struct Case {
        Scale scale;
        Paint paint;
        Point from, step;
        int stamps;
    };
    const Paint erase{.blend = Blend::Erase};
    for (const auto& [scale, paint, from, step, stamps] : {
             Case{1, erase, {60, 150}, {1, 0}, 300},
             Case{{2, 1}, erase, {20, 20}, {0.6F, 0.8F}, 330},
             Case{{1, 2}, erase, {390, 10}, {-0.28F, 0.96F}, 300},  // past the canvas's edge
             Case{0.5, erase, {100, 100}, {0.7F, -0.7F}, 80},
             Case{1, erase, {50, 250}, {7, -2}, 40},  // apart, so no two cores meet
             Case{1, {.opacity = 0.5F, .blend = Blend::Erase}, {60, 150}, {1, 0.2F}, 200},
             Case{0.5, {.tint = {255, 0, 0}}, {60, 150}, {1, 0.5F}, 250},
         }) {
        std::vector<Point> centres;
        // Worked out from i, not from the last centre, so rounding errors don't pile up. The first
        // case ends at (359, 150).
        for (int i = 0; i < stamps; ++i) centres.push_back(from + step * static_cast<float>(i));
        struct Canvas : RenderTexture {
            using RenderTexture::RenderTexture;
            using RenderTexture::texture;
        };
        const auto drawn = [&](bool oneByOne) {
            Canvas canvas({400, 300});
            Node* under = scene->add<Node>();
            // The green is a child of the blue, whose corner is at (0, 0). Left of x 300 there is
            // green over blue below y 150 and green alone above; right of it, blue below and
            // nothing above.
            under->add(block(kBlue, 400, 150), {200, 75})->add(block({0, 100, 0, 100}, 300, 300), {150, 150});
            canvas.drawNode(under);
            if (!oneByOne) {
                canvas.stamp("Sv_Brush.png", centres, scale, paint);
            } else {
                Texture& brush = *textures().load("Sv_Brush.png");
                // Without a shift, sized() turns the brush's middle into its distance from the
                // corner. A brush of 10 by 10 at scale 2 by 1 gives (10, 5), so for centre (20,
                // 20) the corner goes to (10, 15).
                const Transform sized{{scale.x, 0}, {0, scale.y}, {}};
                Renderer::current().drawInto(canvas.texture(), [&] {
                    for (const Point centre : centres)
                        Renderer::current().draw(
                            brush, {sized.xAxis, sized.yAxis, centre - sized(brush.size().middle())}, paint);
                });
            }
            return Renderer::current().read(canvas.texture()).pixels;
        };
        const std::vector<Pixel> stroke = drawn(false), stamped = drawn(true);
        ASSERT_EQ(stroke.size(), stamped.size());
        int differing = 0, most = 0;
        for (size_t i = 0; i < stroke.size(); ++i) {
            const int apart =
                std::max({std::abs(stroke[i].red - stamped[i].red), std::abs(stroke[i].green - stamped[i].green),
                          std::abs(stroke[i].blue - stamped[i].blue), std::abs(stroke[i].alpha - stamped[i].alpha)});
            differing += apart > 0;
            most = std::max(most, apart);
        }
        EXPECT_EQ(most, 0) << differing << " pixels differ, at scale " << scale.x << " x " << scale.y;
    }
}

TEST_F(Drawing, EmptyingTheCacheLeavesLiveSpritesAndRereadsTheFile) {
    const auto saveAndShow = [&](Pixel color, Point place) {
        // Both rounds write the same path. Without the clear the second sprite could get the
        // cached red, while the first must keep its red though the file now holds blue.
        files().write("one.png", encodePng({20, 20, std::vector(400, color)}));
        textures().clear();
        scene->add<Sprite>(files().writablePath("one.png"), place);
    };
    saveAndShow(kRed, {50, 50});
    saveAndShow(kBlue, {150, 50});
    EXPECT_EQ(at({50, 50}), kRed);
    EXPECT_EQ(at({150, 50}), kBlue);
}

TEST_F(Drawing, ABarShowsItsShareAndALabelItsOutline) {
    files().write("bar.png", encodePng({100, 100, std::vector(10000, kGreen)}));
    // The bar spans y 0 to 100, so 30 percent reaches up to 30, between the two points checked.
    scene->add(std::make_shared<ProgressBar>(files().writablePath("bar.png"), ProgressBar::Fill::Upward), {50, 50})
        ->setPercent(30);
    scene->add(std::make_shared<Label>("8", TextStyle{"ARCO for OSX.otf", 60, {255, 0, 0}, {0, 0, 255}, 3}),
               {300, 200});
    EXPECT_EQ(at({50, 28}), kGreen);
    EXPECT_EQ(at({50, 32}), kBlack);
    EXPECT_THAT(machine.screen().pixels, testing::IsSupersetOf({kRed, kBlue}));
}

TEST_F(Drawing, ParticlesStayBehindUnlessGroupedAndOutliveAStop) {
    files().write("still.plist",
                  "<plist><dict><key>picture</key><string>Particle_Star.png</string><key>rate</key><real>60</real>"
                  "<key>life</key><real>1</real><key>size</key><real>40</real></dict></plist>");
    auto* system = scene->add<ParticleSystem>(files().writablePath("still.plist"), {50, 50});
    frames(5);
    system->stop();
    // The stars already born stay at (50, 50) until grouping makes them follow the system. After
    // 60 more frames their life of 1 is over, and a stopped system bears no new ones.
    system->setPosition({200, 50});
    frames(5);
    EXPECT_NE(at({50, 50}), kBlack);
    EXPECT_EQ(at({200, 50}), kBlack);
    system->setGrouped(true);
    EXPECT_NE(at({200, 50}), kBlack);
    frames(60);
    EXPECT_EQ(at({200, 50}), kBlack);
}

TEST_F(Drawing, MissingAndDamagedAssetsAreReportedOnceByName) {
    files().write("cut.png", readFile(assetFolder() + "/Particle_Star.png").substr(0, 60));
    files().write("odd.plist", "<plist><dict><key>colour</key>");
    for (int round = 0; round < 2; ++round) {
        scene->add<Sprite>("Nowhere.png", {50, 50});
        scene->add<Sprite>(files().writablePath("cut.png"), {50, 50});
        scene->add<ParticleSystem>(files().writablePath("odd.plist"), {50, 50});
        frames(2);
        EXPECT_EQ(at({50, 50}), kBlack);
        // Emptying the cache makes round two load the broken files afresh, yet faults() must still
        // list each one once.
        textures().clear();
    }
    using testing::HasSubstr;
    EXPECT_THAT(files().faults(),
                testing::UnorderedElementsAre(HasSubstr("Nowhere.png"), HasSubstr("cut.png"), HasSubstr("odd.plist")));
}

/// A PNG chunk's check: the CRC-32 of its type and data.
std::uint32_t chunkCheckOf(std::string_view bytes) {
    std::uint32_t check = ~0U;
    for (const char byte : bytes) {
        // Without the cast a byte above 127 would be sign extended where char is signed, and spoil
        // the upper bits.
        check ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) check = check >> 1 ^ ((check & 1) != 0 ? 0xEDB88320U : 0);
    }
    return ~check;
}

// 60000 is 0xEA60 and becomes the bytes 00 00 EA 60, most significant first, as PNG stores its
// numbers.
std::string bigEndian(std::uint32_t number) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift);
    return bytes;
}

/// Neither is shown: the one is refused by its header, before anything is decoded, and the other once it is decoded,
/// as a painting is when it is read back.
TEST_F(Drawing, APictureThatClaimsTooManyPixelsOrIsCutShortIsRefusedByName) {
    const std::string whole = encodePng({1136, 640, std::vector(size_t{1136} * 640, kRed)});
    // Eight bytes of signature and four of length come first, then type and data at 12 to 28 and
    // the check at 29. The helpers must get this right before they forge a header.
    ASSERT_EQ(whole.substr(29, 4), bigEndian(chunkCheckOf(whole.substr(12, 17)))) << "the header's check";
    std::string huge = whole;
    huge.replace(16, 8, bigEndian(60000) + bigEndian(60000));
    // Without a matching check the header could be refused as damaged before its size is looked
    // at.
    huge.replace(29, 4, bigEndian(chunkCheckOf(huge.substr(12, 17))));
    for (const auto& [name, bytes, fault] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"huge.png", huge, "huge.png claims 60000 x 60000 pixels, more than 4096 on a side"},
             {"cut.png", whole.substr(0, whole.size() * 3 / 4), "cut.png is damaged"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(decodePng(bytes).pixels.size(), 0);
        files().write(name, bytes);
        const std::shared_ptr<Texture> picture = textures().load(files().writablePath(name));
        EXPECT_FALSE(picture->decodeNow());
        EXPECT_EQ(picture->size(), Size());
        EXPECT_THAT(files().faults(), testing::Contains(testing::HasSubstr(fault)));
    }
    files().write("whole.png", whole);
    EXPECT_TRUE(textures().load(files().writablePath("whole.png"))->decodeNow());
}

}  // namespace
}  // namespace farm
