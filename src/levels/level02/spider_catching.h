#pragma once

#include "levels/kit/wanderers.h"
#include "levels/level02/tool_task.h"

namespace farm::level02 {

/// The child taps three spiders that crawl about on their web.
class SpiderCatching final : public ToolTask {
public:
    SpiderCatching(Room& room, ToolPanel& tools);

    void SpiderPopupOpen();
    void touchBegan(const Touch& touch) override;

private:
    void addSpider(Point at, int z = 0);
    void SpiderMove() { spiders_.GermsMove(); }

    Wanderers spiders_{{{289, 130}, {554, 346}}, 100};
};

}  // namespace farm::level02
