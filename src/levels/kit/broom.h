#pragma once

#include <span>

#include "levels/kit/tool_panel.h"

namespace farm {

struct DirtPile {
    int kind;  // 1 to 4
    Point at;
};
std::vector<Sprite*> addDirtPiles(Node* parent, std::span<const DirtPile> piles);

/// Sweeps dirt piles away to the right, each in two strokes and one at a time.
class Broom final : public Tool {
public:
    Broom(ToolPanel& panel, Point home, std::vector<Sprite*> piles);

private:
    void work(Point finger) override;
    void release() override;

    std::vector<Sprite*> piles_;  // those that are left
};

}  // namespace farm
