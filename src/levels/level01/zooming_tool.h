#pragma once

#include "levels/kit/camera.h"
#include "levels/kit/tool_panel.h"

namespace farm::level01 {

/// A tool that is rubbed over an animal. The yard is seen from close by for as long as it is in hand.
class ZoomingTool : public Tool {
protected:
    /// `shift` brings the animal into view.
    ZoomingTool(ToolPanel& panel, const Look& look, Camera& camera, Point shift)
        : Tool(panel, look), camera_(camera), shift_(shift) {}

    virtual void zoomedIn() {}
    virtual void zoomedOut() {}

    void pickUp(Point finger) override;
    void release() override;

    /// Whether a point of the level is on a part of the animal, or up to half the part's size above it or to its right.
    bool isOn(const Sprite* part, Point point) const;
    /// The work is done: there is praise, the tool flies home as the yard zooms out, and its icon is spent.
    void retire(Action then);

private:
    void zoomOut();

    Camera& camera_;
    Point shift_;
};

}  // namespace farm::level01
