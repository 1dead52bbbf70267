#pragma once

#include "levels/kit/brush.h"
#include "levels/kit/task_popup.h"
#include "levels/kit/thumbnails.h"

namespace farm {

/// A popup in which the child picks colours and paints. Closing it saves the strokes as a picture of the design's size.
class PaintingPopup : public TaskPopup {
public:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    PaintingPopup(LevelFrame& frame, std::string fileName) : TaskPopup(frame), fileName_(std::move(fileName)) {}

    // A kind of painting popup calls one of the first two, and later the third, between its own pictures.
    void addCanvas();
    /// The paint shows only on `shape`.
    void addCanvasOn(Sprite* shape);
    /// The strip of colours, which is reward group 1, the frame and the close button.
    void addControls(RewardPopup& rewards);

    ThumbnailStrip& colours() { return *colours_; }
    bool stroking() const { return stroking_; }

    virtual bool startsStroke(Point finger) const = 0;
    /// A move to where this is false is left out of the stroke.
    virtual bool paintsAt(Point /*finger*/) const { return true; }
    /// The popup has gone. `picture` is the saved painting, read back; null if it could not be written or read.
    virtual void finished(const std::shared_ptr<Sprite>& picture) = 0;

private:
    bool CaptureScreenShot();

    std::string fileName_;
    RenderTexture* canvas_ = nullptr;
    std::optional<ThumbnailStrip> colours_;
    Sprite* closeButton_ = nullptr;
    std::optional<Brush> brush_;  // once a colour has been chosen
    bool stroking_ = false;
};

/// A node of `parent` whose children show only on `shape`, which is another of its children.
Node* addClipTo(Node* parent, Sprite* shape, int z = 0);

}  // namespace farm
