#pragma once

#include <algorithm>

#include "engine/scene/sprite.h"

namespace engine {

/// A sprite of which only a share shows. It starts empty.
class ProgressBar : public Sprite {
public:
    enum class Fill { Rightward, Upward };

    ProgressBar(std::string_view picture, Fill fill) : Sprite(picture), fill_(fill) {}

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.F, 100.F); }

private:
    Rect shownPart() const override {
        Size shown = size();
        (fill_ == Fill::Rightward ? shown.width : shown.height) *= percent_ / 100;
        return {{}, shown};
    }

    Fill fill_;
    float percent_ = 0;
};

}  // namespace engine
