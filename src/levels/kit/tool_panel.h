#pragma once

#include "levels/kit/level_frame.h"

namespace farm {

class Tool;

/// The side panel with its pages of tool icons. It hands the touches to the one tool whose turn it is.
class ToolPanel : public Activity {
public:
    /// The layer that the panel lives on, for the order in which it is drawn. It hangs at the same place on either.
    enum class Mount { LevelLayer, GameLayer };

    /// A later page: the number of its first tool, and when that tool's icon flies in. The next follows 0.1 s later.
    struct Page {
        int firstTool;
        Time entry;
    };

    ToolPanel(LevelFrame& frame, Mount mount, std::vector<Page> laterPages);

    /// The panel slides in with its first page, and tool 1 becomes ready.
    void SidePanelCome();
    /// Makes the current tool ready, after turning to its page if it is the first on one.
    virtual void ToolEffect();
    void nextTool();
    int toolIndex() const { return toolIndex_; }

    /// Slides the panel out.
    Action leave();
    /// The icons fade and the panel leaves, while the level is held; `then` runs when it has gone.
    void packUp(std::function<void()> then);
    /// The icons fade and the panel leaves; then the level ends.
    void leaveAndEndLevel();

    LevelFrame& frame() const { return frame_; }
    /// A design point of the board, in the units of the layer that the panel is mounted on: the board hangs at the
    /// window's left edge, as high as the scene beside it, and all that is on it or beside it moves with it.
    Point onBoard(Point design) const;
    Sprite* board() const { return sidePanel_; }
    /// The parent of the tools in hand. Its space is that of the layer which the panel is mounted on.
    Node* hands() const { return hands_; }
    /// Tools are numbered from 1, in the order in which they are made.
    Tool& tool(int number) const { return *tools_[number - 1]; }
    int toolCount() const { return static_cast<int>(tools_.size()); }

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void flyIn(int number, Time wait);
    void fadeOutBefore(int number);

private:
    friend class Tool;

    int lastToolOfPage(int firstTool) const;

    LevelFrame& frame_;
    Mount mount_;
    std::vector<Page> laterPages_;
    Sprite* sidePanel_;
    Node* icons_;
    Node* hands_;
    std::vector<Tool*> tools_;
    int toolIndex_ = 1;
};

/// An icon on the side panel, the tool that it becomes in the child's hand, and the step that is done with it.
/// A kind of tool says what its `work` is, and extends what it does differently.
class Tool {
public:
    /// Points are design points; `home` and `lowestY` move with the board.
    struct Look {
        std::string_view icon;
        std::string_view inHand;  // empty for a tool whose icon is all there is of it
        Point home;               // on the board
        float lowestY = 0;
        Point hitOffset{};   // of the level's hit point from the finger
        Point handOffset{};  // of the tool from the finger
    };

    /// Becomes the next tool of the panel, which must outlive it.
    Tool(ToolPanel& panel, const Look& look);
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;
    virtual ~Tool() = default;

    Sprite* icon() const { return icon_; }
    Point home() const { return home_; }
    /// The icon becomes ready and pulses.
    void arm();

protected:
    /// Called by every `ToolEffect` at this tool's index, before the icon becomes ready.
    virtual void becomeCurrent() {}
    /// The icon hides and the tool appears at the finger.
    virtual void pickUp(Point finger);
    /// The tool and the hit point follow the finger, which stays above the lowest y; then `work`.
    virtual void drag(Point finger);
    /// Runs for every move of the finger while the tool is held.
    virtual void work(Point /*finger*/) {}
    /// Let go before its work is done: the level is held for 0.6 s and the tool flies home.
    virtual void release();

    /// The finger has no more say over the tool.
    void letGo() { held_ = false; }
    /// The icon stops pulsing and takes this opacity.
    void restIcon(int opacity);
    /// The icon shows again, spent.
    void spend();
    /// The tool in hand is parked and hidden.
    Action putAway() const;
    /// The tool swings back and flies home, where its icon is spent and `then` runs.
    Action swingHome(std::function<void()> then);
    /// The step's usual end: the tool flies home, its icon is spent and the next tool has its turn.
    void finish();
    /// For a tool that only opens a popup: it is set down and shrinks away, its icon is spent, and `then` runs.
    void shrinkAwayAt(Point spot, std::function<void()> then);

    ToolPanel& panel_;
    LevelFrame& frame_;
    Sprite* const icon_;
    Sprite* const inHand_;

private:
    friend class ToolPanel;

    Point home_;
    float lowestY_;
    Point hitOffset_, handOffset_;
    bool held_ = false;
};

}  // namespace farm
