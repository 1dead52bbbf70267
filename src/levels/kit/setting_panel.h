#pragma once

#include "engine/engine.h"
#include "shared/globals.h"

namespace farm {

/// The overlay of every level: the gear menu, the praise voice, the level-complete popup and NEXT.
/// Its parent is the level, which hears the same touches.
class SettingPanel final : public Layer {
public:
    static std::shared_ptr<SettingPanel> create() { return make<SettingPanel>(); }
    void init() override;

    /// A word of praise, unless there was one in the last four seconds.
    void play_vocal();
    /// The level-complete popup passes through and leaves NEXT behind.
    void ViewCompltePopupEnte();
    void OpenSettingPanel();

    bool onTouchesBegan(const Touch& touch) override;

private:
    void CloseSettingPanel();
    bool pressed(Sprite* item, const Touch& touch);
    void turnGear();
    void askToLeave();
    void bringPopupIn();
    void sendPopupOff();

    Node* guard_ = nullptr;  // no touch counts while it is busy
    Sprite* gear_ = nullptr;
    Sprite* home_ = nullptr;
    Sprite* music_ = nullptr;
    Sprite* veil_ = nullptr;
    Sprite* popup_ = nullptr;
    Sprite* next_ = nullptr;
    EffectId lastPraise_ = 0;
    bool justPraised_ = false;
};

}  // namespace farm
