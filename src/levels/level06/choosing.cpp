/*
 * Swaps two tool icons on the side panel for a scrolling list, and reports each choice to the
 * derived class through chosen(). Done shuts the list and calls donePressed() at once, then
 * finished() when the button's press animation is over.
 */
#include "levels/level06/choosing.h"

namespace farm::level06 {
namespace {

Thumbnails addList(Workshop& workshop, std::string_view pictures, RewardPopup& rewards, int rewardGroup) {
    Sprite* board = workshop.panel.board();
    const Size view{board->size().width, 435};
    const Size content{view.width - 20, 1200};
    auto* list = board->add(std::make_shared<ScrollView>(ScrollView::Direction::Vertical, view, content), {5, 50},
                            {.hidden = true});
    list->setOffset(list->farOffset());
    list->setTouchEnabled(false);
    // The eight pictures run down from 1125 in steps of 150, so the last is at 1125 - 7 * 150 =
    // 75. That leaves 75 at both ends of the 1200 high content.
    Thumbnails thumbnails(workshop.frame, list, {pictures, 8, {content.width / 2 + 5, 1125}, {0, -150}}, rewards,
                          rewardGroup);
    thumbnails.setOpacity(Inert);
    return thumbnails;
}

}  // namespace

Choosing::Choosing(Workshop& workshop, std::string_view pictures, RewardPopup& rewards, int rewardGroup)
    : workshop_(workshop),
      frame_(workshop.frame),
      thumbnails_(addList(workshop, pictures, rewards, rewardGroup)),
      doneButton_(frame_.game()->add<Sprite>("Popup_DoneBtn.png", workshop.panel.onBoard({191, 500}),
                                             {.z = 10, .hidden = true})) {
    doneButton_->run(pulse(0.9));
}

void Choosing::open() {
    const ToolPanel& panel = workshop_.panel;
    // Needs a current tool that has another before it, as both icons fade.
    for (const int number : {panel.toolIndex() - 1, panel.toolIndex()}) panel.tool(number).icon()->run(fadeTo(0.5s, 0));
    thumbnails_.applyLocks();
    // Waits out the 0.5 s fade, so the list does not appear over the icons.
    frame_.hold(0.5s, [this] {
        thumbnails_.scroll()->show();
        thumbnails_.present();
    });
}

void Choosing::touchBegan(const Touch& touch) {
    if (!takes(doneButton_, touch)) return;
    tapSound();
    doneButton_->setOpacity(Inert);
    doneButton_->run(press(0.3s, 0.8), hide(), call([this] { finished(); }));
    thumbnails_.scroll()->setTouchEnabled(false);
    // The button overlaps the list, and the end of this very tap must not choose from it.
    thumbnails_.setOpacity(Inert);
    for (Sprite* thumbnail : thumbnails_.sprites()) thumbnail->run(fadeTo(0.3s, 0));
    donePressed();
}

void Choosing::touchEnded(const Touch& touch) {
    const std::optional<int> number = thumbnails_.choose(touch);
    if (!number) return;
    // The hold starts before chosen(), which can count on it.
    frame_.hold(1.5s);
    chosen(*number, touch);
}

}  // namespace farm::level06
