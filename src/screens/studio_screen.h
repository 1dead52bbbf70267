#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/progress_bar.h"
#include "engine/widgets/label.h"
#include "shared/globals.h"

namespace farm {

/// The first scene of a run. Its bar fills slowly until an interstitial is ready, then fast, and leads to the main
/// menu.
class LodingScreen_LandscapeVeltrano final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<LodingScreen_LandscapeVeltrano>()); }
    void init() override;

    void onKeyReleased(int key) override;

private:
    void progressbar_fill_start();
    void progress_done();
    void AdLoad();

    ProgressBar* bar_ = nullptr;
    Label* count_ = nullptr;
    int percent_ = 0;
};

}  // namespace farm
