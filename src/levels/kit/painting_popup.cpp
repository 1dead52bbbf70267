/*
 * Lets the child choose a colour, stroke on a canvas and close the popup, which yields the
 * painting as a sprite. A touch is taken through began, moved and ended: the first decides whether
 * it strokes, the second paints, and the third picks colours. The canvas and the controls must
 * both have been added before touches arrive, because the handlers use them unchecked.
 */
#include "levels/kit/painting_popup.h"

#include "engine/storage/files.h"
#include "engine/widgets/clipping_node.h"

namespace farm {
namespace {

constexpr std::array<Color, 8> brushColours{{{206, 54, 187},
                                             {80, 50, 200},
                                             {50, 180, 170},
                                             {50, 180, 60},
                                             {150, 40, 230},
                                             {200, 50, 140},
                                             {250, 20, 30},
                                             {200, 200, 55}}};

/// More than a PNG of the design's size takes at its largest, uncompressed.
constexpr std::size_t kLargestPainting = std::size_t{4} << 20;

/// Decoded at once, so that one which was cut short or swapped for another is left out rather than shown.
std::shared_ptr<Sprite> readPainting(const std::string& fileName) {
    const std::string path = files().writablePath(fileName);
    std::string png, why;
    if (files().readWritable(fileName, png, kLargestPainting, why) != Reading::Read) {
        files().report("cannot read " + path + ": " + why);
        return nullptr;
    }
    // The size is read from the PNG first, so a picture of another size is never decoded; the
    // empty image then fails the test below.
    Image picture = sizeOfPng(png) == kDesignSize ? decodePng(png) : Image{};
    if (Size(picture.width, picture.height) != kDesignSize) {
        files().report(path + " is damaged");
        return nullptr;
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(picture), path));
}

}  // namespace

Node* addClipTo(Node* parent, Sprite* shape, int z) {
    return parent->add(std::make_shared<ClippingNode>(shape, 0.2F), {}, {.z = z});
}

void PaintingPopup::addCanvas() { canvas_ = farm::addCanvas(layer_, layer_); }

void PaintingPopup::addCanvasOn(Sprite* shape) { canvas_ = farm::addCanvas(addClipTo(layer_, shape), layer_); }

void PaintingPopup::addControls(RewardPopup& rewards) {
    colours_.emplace(frame_, layer_, ThumbnailStrip::kBrushes, rewards, 1);
    addBox();
    closeButton_ = addCornerButton("Popup_CloseBtn.png");
}

void PaintingPopup::touchBegan(const Touch& touch) {
    const Point finger = layer_->toLocal(touch);
    // Without a chosen colour there is no brush, and the touch paints nothing.
    stroking_ = brush_ && startsStroke(finger);
    if (stroking_) brush_->setDown(finger);

    if (!takes(closeButton_, touch)) return;
    tapSound();
    // Saved before the popup moves, but read back only once it has gone; a failed save skips the
    // reading and passes null.
    const bool saved = CaptureScreenShot();
    closeBy(closeButton_, [this, saved] { finished(saved ? readPainting(fileName_) : nullptr); });
}

void PaintingPopup::touchMoved(const Touch& touch) {
    const Point finger = layer_->toLocal(touch);
    if (!stroking_ || !paintsAt(finger)) return;
    frame_.playAtMostEvery(0.6s, "SpreadColor.mp3");
    brush_->strokeTo(canvas_, finger);
    // The button was added hidden, so the first painted move is what reveals it.
    closeButton_->show();
}

void PaintingPopup::touchEnded(const Touch& touch) {
    stroking_ = false;
    if (const auto brushColour = colours_->chooseAndMark(touch))
        brush_ = Brush::painting(brushColours[*brushColour - 1]);
}

bool PaintingPopup::CaptureScreenShot() {
    RenderTexture capture(kDesignSize);
    // Only the canvas is drawn, so the popup's own pictures stay out of the file.
    capture.drawNode(canvas_);
    return capture.save(fileName_);
}

}  // namespace farm
