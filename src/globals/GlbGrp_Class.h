#pragma once
// One group panel of the global-parameters window: shows the global entries
// of its group (GlbV entries whose Group equals GroupType) with the group's
// title, the captions the controls leave to it and the background the window
// paints. Everything is drawn into an off-screen picture (BUFF) of the
// panel's size, which a paint event copies to the screen; the picture is
// rebuilt only when the panel's size changed, and single controls are
// redrawn into it when their values change.
//
// Mouse: none. The panel shows the synthesizer's global settings and changes
// none of them: the identifiers the synthesizer expects for a global change
// are not confirmed, and a change sent under a guessed one could alter
// another setting without the user knowing. Presses, drags and the wheel
// pass the panel by; values change only when the synthesizer's own arrive
// (Par_SetValue, ParamS_SetValueS).

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "globals/GlobalParams.h"

namespace vx {

class GlobalControlPainter;
class VX_Module;

class GlbGrp_Class : public QWidget {
public:
    // The panel of group `groupType` (0-8) over the model's global table;
    // hidden until the window shows it. Runs Event_Open.
    GlbGrp_Class(std::int64_t groupType, VX_Module& model, GlobalControlPainter& painter, QWidget* parent);

    // The window paints the panel's background into g (the event the panel raises).
    std::function<void(QPainter& g, GlbGrp_Class& panel)> PaintBackground;

    void setSize();
    void InitializeMe();
    void ShowMe();
    void HideMe();
    // Each control shows its stored value again (sending nothing) and is
    // redrawn into the buffer; then the whole panel is repainted.
    void ParamS_SetValueS();
    // One changed value: stored in its control (clamped, with its text) and,
    // when visible, redrawn into the buffer over the control's rectangle.
    void Par_SetValue(std::int64_t index, std::int64_t value, bool send);
    // The GlbV entry whose rectangle strictly holds the point, first in
    // CntNo order; -1 when none does. Nothing on screen asks it.
    std::int64_t FindControl(std::int64_t x, std::int64_t y) const;

    void PaintBack(QPainter& g);
    void PaintRect(QPainter& g, int x, int y, int w, int h, const QString& caption);
    void DrawParCaps(QPainter& g, std::int64_t index);
    void Make_Controls(QPainter& g);
    void Make_UserKey(QPainter& g);
    void Make_Favorities(QPainter& g);
    void reDrawRect(int x, int y, int w, int h, bool erase);
    void reDraw();

    std::int64_t GroupType = 0;
    std::vector<std::int64_t> CntNo;    // GlbV entries of the group, ascending
    std::int64_t ParEnd = -1;           // last index of CntNo; -1 when the group has none
    bool isVisible = false;             // shown by the window; PaintBack draws only then
    QImage BUFF;                        // what the panel shows
    int gWidth = 0;                     // size BUFF was last built and painted for
    int gHeight = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Open();
    void newBuffer();
    void drawGroup(QPainter& g);
    QvzGlbCont* entry(std::int64_t index);

    VX_Module& m_model;
    GlobalControlPainter& m_painter;
};

} // namespace vx
