#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/progress_bar.h"
#include "shared/globals.h"

namespace farm {

/// The pause between two levels. When its bar is full it starts level `WhichLevel`.
class LoadingScreen final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<LoadingScreen>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override;

private:
    void askForReviewPastHalf();

    ProgressBar* bar_ = nullptr;
    Sprite* more_ = nullptr;
    Sprite* channel_ = nullptr;
    bool reviewAsked_ = false;
};

}  // namespace farm
