#pragma once
// The panel of one program-parameter group: one owner-drawn canvas carrying
// the parameter controls (QvzVirCont objects of the parameter model, each with
// a rectangle in panel pixels) whose group is the panel's GroupType. Group 0
// (COMMON) also carries the key-zone strip.
//
// Painting draws three layers: the back layer (the owner's background strip
// through the PaintBackground callback, or a backdrop of the panel's own for
// the common, envelope, pitch, voice and effect panels, then the group-menu
// arrow), every visible control, then the front layer (title, decorations
// and the short captions the controls leave to the panel). A repaint asked
// for exactly one control's rectangle paints that control and the front
// layer over it, clipped to the rectangle, which is how a changed value is
// shown. A panel that is not shown (isVisible false)
// draws no back or front layer.
//
// What does not change with the values (the back layer and the background
// slices under the controls) is kept as a picture at the painter's device
// pixel ratio, made again when anything it was made from changes (size,
// ratio, model background, place on the window, the set of shown controls
// and their rectangles). A full repaint copies that picture and draws only
// the controls' faces and the front layer over it: at twice the pixel
// density the layers would otherwise cover the panel two or three times.
// The common panel, whose key strip follows a value, draws everything.
//
// The mouse goes through the shared router: a press in the top-left corner
// (x < 80, y < 25) opens the group menu, a press on the COMMON panel's strip
// opens the key picker, every other press, drag, release and wheel step goes
// to the control under it.

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/KeptTexts.h"
#include "controls/ParamMouseRouter.h"
#include "controls/ZoneKeyClass_V.h"

namespace vx {

class ControlArt;
class ParamControlPainter;
class QvzVirCont;
class VX_Module;

// What a panel asks of the editor that holds it.
class GroupPanelHost {
public:
    virtual ~GroupPanelHost() = default;
    // The group menu of the panel, opened at panel point (x, y) of `panel`.
    virtual void groupMenu(std::int64_t group, QWidget& panel, std::int64_t x, std::int64_t y) = 0;
    // The key picker for SPLIT KEY (a click on the COMMON panel's strip).
    virtual void openKeyPicker() = 0;
    // True while the Vortalux ARC is the selected model.
    virtual bool isArc() const = 0;
};

class Group_Class : public QWidget {
public:
    // Groups whose back layer draws a backdrop of its own instead of the owner's strip.
    static bool hasOwnBackdrop(std::int64_t group);
    // Groups that draw the group-menu arrow.
    static bool hasArrow(std::int64_t group);

    Group_Class(std::int64_t groupType, VX_Module& model, const ControlArt& art, const ParamControlPainter& painter,
                GroupPanelHost* host, QWidget* parent = nullptr);

    // Paints the owner's background strip into the panel's painter.
    std::function<void(Group_Class&, QPainter&)> PaintBackground;

    void setSize();
    void InitializeMe();
    void setPosition(std::int64_t x, std::int64_t y);
    void ShowMe();
    void HideMe();
    void ParamS_SetValueS(bool repaint);
    void Par_SetValue(std::int64_t p, std::int64_t value, bool send, bool redraw);
    void ZoneS_SetValue(std::int64_t, std::int64_t, bool redraw);
    void ZoneS_Click();
    void reDraw(bool erase);
    void reDrawRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, bool erase);

    // The whole panel into g (three layers), as a full repaint draws it.
    void DRAW_GRP(QPainter& g);
    // The same, with every layer drawn anew (no kept picture).
    void drawLayers(QPainter& g);
    void PaintMe_B(QPainter& g);
    void PaintMe_F(QPainter& g);
    void Paint_Rect_F(QPainter& g, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                      const QString& caption);
    void print_ParCaptions(QPainter& g);
    void PaintArrow(QPainter& g);
    void MakeENV_B(QPainter& g);
    void MakeCommon_B(QPainter& g);
    void MakeVoice_B(QPainter& g);
    void MakeVoice_F(QPainter& g);
    void MakePitch_B(QPainter& g);
    void MakePitch_F(QPainter& g);
    void MakeFX_B(QPainter& g);
    void MakeFX_F(QPainter& g);
    void print_FX(QPainter& g);

    // The mouse, in panel pixels (what the Qt handlers call).
    bool MouseDown(std::int64_t x, std::int64_t y) { return m_router.MouseDown(x, y); }
    void MouseDrag(std::int64_t x, std::int64_t y) { m_router.MouseDrag(x, y); }
    void MouseUp(std::int64_t x, std::int64_t y) { m_router.MouseUp(x, y); }
    void MouseMove(std::int64_t x, std::int64_t y) { m_router.MouseMove(x, y); }
    bool MouseWheel(std::int64_t deltaY) { return m_router.MouseWheel(deltaY); }
    // Parameter number of the control under the point, -1 for none (the
    // strip of the COMMON panel opens the key picker and answers -1).
    std::int64_t FindControl(std::int64_t x, std::int64_t y);

    const std::int64_t GroupType;
    std::vector<std::int64_t> CntNo;
    std::int64_t ParEnd = -1;
    std::unique_ptr<ZoneKeyClass_V> Zones;
    std::int64_t mLeft = 0, mTop = 0;
    std::int64_t mWidth = 0, mHeight = 0;
    bool isVisible = false;
    std::int64_t CurControl() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // What the kept still layer was made from.
    struct StillKey {
        QSize size;
        qreal ratio = 0;
        qint64 background = 0;
        bool controlsArc = false; // the controls take their slices by their own model flag
        int windowTop = 0;
        std::vector<QRect> shown; // rectangles of the shown controls, in CntNo order
        bool operator==(const StillKey&) const = default;
    };
    StillKey stillKey(qreal ratio) const;
    const QImage& stillLayer(qreal ratio);

    QvzVirCont& par(std::int64_t n) const;
    void drawBracket(QPainter& g, std::int64_t leftParam, std::int64_t rightParam, std::int64_t arm);
    void drawBracketCaption(QPainter& g, std::int64_t leftParam, std::int64_t rightParam, const QString& text);

    VX_Module& m_model;
    const ControlArt& m_art;
    const ParamControlPainter& m_painter;
    GroupPanelHost* m_host;
    ParamMouseRouter m_router;
    KeptTexts m_titleText, m_captionText, m_decorText, m_decorBoldText;
    QImage m_still;
    StillKey m_stillKey;
};

} // namespace vx
