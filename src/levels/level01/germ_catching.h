#pragma once

#include "levels/kit/task_popup.h"
#include "levels/kit/wanderers.h"
#include "levels/level01/dog.h"
#include "levels/level01/popup_tool.h"

namespace farm::level01 {

/// The dog's fur from close by, with five germs to tap.
class GermCatching final : public TaskPopup {
public:
    /// `gone` runs when the popup has left.
    GermCatching(LevelFrame& frame, Dog& dog, std::function<void()> gone);

    void GermsPopupOpen();
    void touchBegan(const Touch& touch) override;

private:
    Dog& dog_;
    std::function<void()> gone_;
    Wanderers germs_{{{289, 130}, {554, 346}}, 20};
};

/// Tool 3, which stays on the dog while its popup is open.
class Magnifier final : public PopupTool {
public:
    Magnifier(ToolPanel& panel, Dog& dog);

private:
    void becomeCurrent() override;
    void arrived() override;
    void goHome();

    const Dog& dog_;
    GermCatching popup_;
};

}  // namespace farm::level01
