#include "editor/Group_Class.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <QtMath>

#include <algorithm>
#include <cmath>

#include "base/UiFonts.h"
#include "controls/ControlArt.h"
#include "controls/PaintBlit.h"
#include "controls/ParamControlPainter.h"
#include "params/ModelSelect.h"
#include "params/ParamTable.h"
#include "params/QvzVirCont.h"
#include "params/VX_Module.h"

namespace vx {

namespace {

constexpr std::int64_t kFirstPanelParam = 13; // 0-12 (name and category) belong to no panel
constexpr int kCommonBandHeight = 120;
constexpr QRgb kEnvelopeFrame = 0x090909;

// Decorated panels and the controls their decorations are measured from.
constexpr std::int64_t kUnisonSwitch = 97, kUnisonDetune = 98;
constexpr std::int64_t kPortamentoSwitch = 25, kPortamentoTime = 26;
constexpr std::int64_t kPreFxType = 176, kPreFxSwitch = 177;
constexpr std::int64_t kModFxType = 179, kModFxSwitch = 180;
constexpr std::int64_t kRevFxType = 183, kRevFxSwitch = 184;

bool hasTransparency(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return true;
        }
    }
    return false;
}

// trunc(x) of a half difference, toward zero as the layout asks.
std::int64_t halfToward0(double v)
{
    return static_cast<std::int64_t>(std::trunc(v / 2.0));
}

} // namespace

bool Group_Class::hasOwnBackdrop(std::int64_t group)
{
    switch (group) {
    case 0: case 2: case 3: case 10: case 11: case 14: case 15: case 22: case 23: case 25:
        return true;
    default:
        return false;
    }
}

bool Group_Class::hasArrow(std::int64_t group)
{
    switch (group) {
    case 2: case 5: case 7: case 10: case 12: case 14: case 17: case 19: case 22: case 24: case 25: case 26: case 27:
        return true;
    default:
        return false;
    }
}

Group_Class::Group_Class(std::int64_t groupType, VX_Module& model, const ControlArt& art,
                         const ParamControlPainter& painter, GroupPanelHost* host, QWidget* parent)
    : QWidget(parent), GroupType(groupType), m_model(model), m_art(art), m_painter(painter), m_host(host),
      m_router(this), m_titleText(systemFont(13, true)), m_captionText(systemFont(10)),
      m_decorText(systemFont(12)), m_decorBoldText(systemFont(12, true))
{
    // Every shown panel paints its whole surface (strip or backdrop), so
    // nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setSize();
    InitializeMe();
}

QvzVirCont& Group_Class::par(std::int64_t n) const
{
    return m_model.ParV[static_cast<std::size_t>(n)];
}

void Group_Class::setSize()
{
    const auto g = static_cast<std::size_t>(GroupType);
    resize(widgetPx(m_model.Grp_W[g]), widgetPx(m_model.Grp_H[g]));
    mWidth = width();
    mHeight = height();
}

void Group_Class::InitializeMe()
{
    CntNo.clear();
    for (std::int64_t p = kFirstPanelParam; p < kProgramParamCount; ++p) {
        if (par(p).Group == GroupType)
            CntNo.push_back(p);
    }
    ParEnd = static_cast<std::int64_t>(CntNo.size()) - 1;
    const std::int64_t top = m_model.Grp_T[static_cast<std::size_t>(GroupType)];
    std::vector<QvzVirCont*> controls;
    for (const std::int64_t p : CntNo) {
        par(p).ParentTop = top;
        controls.push_back(&par(p));
    }
    m_router.setControls(std::move(controls));
    m_router.setCornerMenu([this](std::int64_t x, std::int64_t y) {
        if (m_host)
            m_host->groupMenu(GroupType, *this, x, y);
    });
    if (GroupType == 0) {
        Zones = std::make_unique<ZoneKeyClass_V>();
        const QvzVirCont& split = par(kSplitKeyParam);
        Zones->Constructor(split.Left - 10, split.Top + 40, 269, 28, true);
        m_router.setPanelHit([this](std::int64_t x, std::int64_t y) {
            if (!Zones || !Zones->IsMe(x, y))
                return false;
            ZoneS_Click();
            return true;
        });
    }
}

std::int64_t Group_Class::CurControl() const
{
    const QvzVirCont* c = m_router.CurControl();
    return c ? c->xIndex : 0;
}

std::int64_t Group_Class::FindControl(std::int64_t x, std::int64_t y)
{
    const QvzVirCont* c = m_router.FindControl(x, y);
    return c ? c->xIndex : -1;
}

void Group_Class::setPosition(std::int64_t x, std::int64_t y)
{
    mLeft = x;
    mTop = y;
    if (this->x() != x || this->y() != y)
        move(widgetPx(x), widgetPx(y));
}

void Group_Class::ShowMe()
{
    setVisible(true);
    isVisible = true;
    ParamS_SetValueS(true);
}

void Group_Class::HideMe()
{
    setVisible(false);
    isVisible = false;
}

void Group_Class::ParamS_SetValueS(bool repaint)
{
    for (const std::int64_t p : CntNo)
        par(p).ApplyValue();
    if (repaint)
        reDraw(false);
}

void Group_Class::Par_SetValue(std::int64_t p, std::int64_t value, bool send, bool redraw)
{
    if (p < 0 || p >= kProgramParamCount)
        return;
    QvzVirCont& c = par(p);
    c.setValue(value, send);
    if (redraw)
        reDrawRect(c.Left, c.Top, c.Width, c.Height, false);
    if (p == kLastStepParam) {
        // The step grid shows as many steps as LAST STEP says.
        QvzVirCont& steps = par(kStepsParam);
        steps.setValue(steps.xValue, false);
        if (redraw)
            reDrawRect(steps.Left, steps.Top, steps.Width, steps.Height, false);
    }
}

void Group_Class::ZoneS_SetValue(std::int64_t, std::int64_t, bool redraw)
{
    if (redraw && Zones)
        reDrawRect(Zones->Left, Zones->Top, ZoneKeyClass_V::kWidth, ZoneKeyClass_V::kHeight, false);
}

void Group_Class::ZoneS_Click()
{
    if (m_host)
        m_host->openKeyPicker();
}

void Group_Class::reDraw(bool)
{
    update();
}

void Group_Class::reDrawRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, bool)
{
    update(widgetPx(x), widgetPx(y), widgetPx(w), widgetPx(h));
}

// ---- painting ---------------------------------------------------------------

void Group_Class::paintEvent(QPaintEvent* event)
{
    QPainter g(this);
    const QRect first = event->region().rectCount() == 1 ? event->region().boundingRect() : QRect();
    if (!first.isNull()) {
        // A repaint of exactly one control's rectangle shows that control,
        // then the panel's texts that reach into its rectangle (the effect
        // names around the effect knobs, captions): its background slice
        // covers them.
        const QvzVirCont* hit = nullptr;
        for (const std::int64_t p : CntNo) {
            if (par(p).is_Me(first.x(), first.y(), first.width(), first.height()))
                hit = &par(p);
        }
        if (hit) {
            if (hit->Visible) {
                g.setClipRect(first);
                m_painter.GetImage(g, *hit);
                PaintMe_F(g);
            }
            return;
        }
    }
    DRAW_GRP(g);
}

void Group_Class::DRAW_GRP(QPainter& g)
{
    if (!isVisible || GroupType == 0) {
        drawLayers(g);
        return;
    }
    drawPicture(g, 0, 0, stillLayer(paintRatio(g)));
    for (const std::int64_t p : CntNo) {
        const QvzVirCont& c = par(p);
        if (!c.Visible)
            continue;
        m_painter.PaintPart(g, c, c.Left, c.Top);
        m_painter.PaintCap(g, c, c.Left, c.Top);
    }
    PaintMe_F(g);
}

void Group_Class::drawLayers(QPainter& g)
{
    PaintMe_B(g);
    for (const std::int64_t p : CntNo) {
        if (par(p).Visible)
            m_painter.GetImage(g, par(p));
    }
    PaintMe_F(g);
}

Group_Class::StillKey Group_Class::stillKey(qreal ratio) const
{
    StillKey key;
    key.size = size();
    key.ratio = ratio;
    key.background = m_art.background(m_host && m_host->isArc(), ratio).cacheKey();
    key.controlsArc = !CntNo.empty() && par(CntNo.front()).isArc();
    key.windowTop = mapTo(window(), QPoint(0, 0)).y();
    key.shown.reserve(CntNo.size());
    for (const std::int64_t p : CntNo) {
        const QvzVirCont& c = par(p);
        if (c.Visible)
            key.shown.push_back(ParamControlPainter::controlRect(c));
    }
    return key;
}

const QImage& Group_Class::stillLayer(qreal ratio)
{
    StillKey key = stillKey(ratio);
    if (!m_still.isNull() && key == m_stillKey)
        return m_still;
    m_still = QImage(QSize(qCeil(width() * ratio), qCeil(height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    m_still.setDevicePixelRatio(ratio);
    m_still.fill(Qt::transparent);
    QPainter g(&m_still);
    PaintMe_B(g);
    for (const std::int64_t p : CntNo) {
        if (par(p).Visible)
            m_painter.PaintSlice(g, par(p), par(p).Left, par(p).Top);
    }
    g.end();
    // Covered everywhere (the usual case), it is kept without alpha, so that
    // drawing it is a plain copy rather than a blend.
    if (!hasTransparency(m_still))
        m_still = m_still.convertToFormat(QImage::Format_RGB32);
    m_stillKey = std::move(key);
    return m_still;
}

void Group_Class::PaintMe_B(QPainter& g)
{
    if (!isVisible)
        return;
    switch (GroupType) {
    case 0:
        MakeCommon_B(g);
        return;
    case 2: case 3: case 14: case 15:
        MakeENV_B(g);
        break;
    case 10: case 22:
        MakePitch_B(g);
        break;
    case 11: case 23:
        MakeVoice_B(g);
        break;
    case 25:
        MakeFX_B(g);
        break;
    default:
        if (PaintBackground)
            PaintBackground(*this, g);
        break;
    }
    PaintArrow(g);
}

void Group_Class::PaintMe_F(QPainter& g)
{
    if (!isVisible)
        return;
    switch (GroupType) {
    case 25: MakeFX_F(g); break;
    case 10: case 22: MakePitch_F(g); break;
    case 11: case 23: MakeVoice_F(g); break;
    case 0: break;
    default:
        Paint_Rect_F(g, 0, 0, width(), height(),
                     QString::fromStdString(m_model.GrpName[static_cast<std::size_t>(GroupType)]));
        break;
    }
    print_ParCaptions(g);
}

void Group_Class::Paint_Rect_F(QPainter& g, std::int64_t, std::int64_t y, std::int64_t, std::int64_t,
                               const QString& caption)
{
    g.setPen(Qt::black);
    m_titleText.draw(g, QPoint(28, widgetPx(y + 16)), caption);
}

void Group_Class::print_ParCaptions(QPainter& g)
{
    g.setPen(Qt::black);
    for (const std::int64_t n : CntNo) {
        const QvzVirCont& c = par(n);
        if (!c.NoCap || !c.Visible)
            continue;
        const QString s = QString::fromStdString(m_model.ParCaption[static_cast<std::size_t>(n)]);
        const double sw = m_captionText.advanceF(s);
        const std::int64_t t = halfToward0(static_cast<double>(c.Width) + 100.0 - sw);
        m_captionText.draw(g, QPoint(widgetPx(c.Left - 50 + t), widgetPx(c.Top + c.CapTop)), s);
    }
}

void Group_Class::PaintArrow(QPainter& g)
{
    if (hasArrow(GroupType))
        drawPicture(g, 10, 6, m_art.picture(PictureId::SmallArr, paintRatio(g)));
}

void Group_Class::MakeENV_B(QPainter& g)
{
    if (PaintBackground)
        PaintBackground(*this, g);
    const QImage& frame = m_art.picture(PictureId::ENV_Back, paintRatio(g));
    const qreal r = frame.devicePixelRatio();
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(kEnvelopeFrame));
    g.drawRoundedRect(QRectF(309, 24, frame.width() / r, frame.height() / r), 4.5, 4.5);
    g.restore();
    drawPicture(g, 309, 24, frame);
}

void Group_Class::MakeCommon_B(QPainter& g)
{
    const bool arc = m_host && m_host->isArc();
    g.fillRect(QRect(0, 0, width(), kCommonBandHeight), QColor(QRgb(ModelSelect::VX_color(!arc))));
    const QImage& back = m_art.background(arc, paintRatio(g));
    const qreal r = back.devicePixelRatio();
    for (const ModelSelect::BackgroundTile& t :
         ModelSelect::backgroundTiles(static_cast<int>(back.width() / r), static_cast<int>(back.height() / r), 0,
                                      width(), height()))
        drawPicturePart(g, t.dstX, t.dstY, back, QRectF(t.srcX, t.srcY, t.width, t.height));
    if (Zones) {
        Zones->KeyR = par(kSplitKeyParam).xValue;
        Zones->Paint(g, 1.0f, m_art);
    }
}

void Group_Class::drawBracket(QPainter& g, std::int64_t leftParam, std::int64_t rightParam, std::int64_t arm)
{
    const QvzVirCont& a = par(leftParam);
    const QvzVirCont& b = par(rightParam);
    const int L = widgetPx(a.Left), T = widgetPx(a.Top), R = widgetPx(b.Left + b.Width);
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(L, T - 19, L, T - 14);
    g.drawLine(R, T - 19, R, T - 14);
    g.drawLine(L, T - 19, L + widgetPx(arm), T - 19);
    g.drawLine(R, T - 19, R - widgetPx(arm), T - 19);
}

void Group_Class::drawBracketCaption(QPainter& g, std::int64_t leftParam, std::int64_t rightParam,
                                     const QString& text)
{
    const QvzVirCont& a = par(leftParam);
    const QvzVirCont& b = par(rightParam);
    const std::int64_t L = a.Left, T = a.Top, R = b.Left + b.Width;
    g.setPen(Qt::black);
    const double w = m_decorText.advanceF(text);
    m_decorText.draw(g, QPoint(widgetPx(L + halfToward0(static_cast<double>(R - L) - w)), widgetPx(T - 14)), text);
}

void Group_Class::MakeVoice_B(QPainter& g)
{
    if (PaintBackground)
        PaintBackground(*this, g);
    drawBracket(g, kUnisonSwitch, kUnisonDetune, 60);
}

void Group_Class::MakeVoice_F(QPainter& g)
{
    Paint_Rect_F(g, 0, 0, width(), height(), QString::fromStdString(m_model.GrpName[static_cast<std::size_t>(GroupType)]));
    drawBracketCaption(g, kUnisonSwitch, kUnisonDetune, QStringLiteral("UNISON"));
}

void Group_Class::MakePitch_B(QPainter& g)
{
    if (PaintBackground)
        PaintBackground(*this, g);
    drawBracket(g, kPortamentoSwitch, kPortamentoTime, 20);
}

void Group_Class::MakePitch_F(QPainter& g)
{
    Paint_Rect_F(g, 0, 0, width(), height(), QString::fromStdString(m_model.GrpName[static_cast<std::size_t>(GroupType)]));
    drawBracketCaption(g, kPortamentoSwitch, kPortamentoTime, QStringLiteral("PORTAMENTO"));
}

void Group_Class::MakeFX_B(QPainter& g)
{
    if (PaintBackground)
        PaintBackground(*this, g);
}

void Group_Class::MakeFX_F(QPainter& g)
{
    Paint_Rect_F(g, 0, 0, width(), height(), QString::fromStdString(m_model.GrpName[static_cast<std::size_t>(GroupType)]));
    g.setPen(Qt::black);
    KeptTexts& bold = m_decorBoldText;
    bold.draw(g, QPoint(widgetPx(par(kPreFxType).Left + 10), widgetPx(par(kPreFxSwitch).Top + 11)), QStringLiteral("PRE FX"));
    bold.draw(g, QPoint(widgetPx(par(kModFxType).Left + 10), widgetPx(par(kModFxSwitch).Top + 11)), QStringLiteral("MOD FX"));
    bold.draw(g, QPoint(widgetPx(par(kRevFxType).Left + 10), widgetPx(par(kRevFxSwitch).Top + 11)), QStringLiteral("REV / DELAY"));
    const int row = widgetPx(par(kPreFxSwitch).Top - 2);
    for (const std::int64_t s : {kPreFxSwitch, kModFxSwitch, kRevFxSwitch}) {
        bold.draw(g, QPoint(widgetPx(par(s).Left + 4), row), QStringLiteral("A"));
        bold.draw(g, QPoint(widgetPx(par(s).Left + 30), row), QStringLiteral("B"));
    }
    print_FX(g);
}

void Group_Class::print_FX(QPainter& g)
{
    const std::int64_t top = par(kPreFxType).Top;
    const int upper = widgetPx(top), middle = widgetPx(top + 42), lower = widgetPx(top + 108);
    struct Names {
        std::int64_t selector;
        std::int64_t middleLeftX; // from the selector's left
        const char* names[6];    // values 0-5, clockwise from the lower left
    };
    static constexpr Names kNames[3] = {
        {kPreFxType, -10, {"DISTORTION", "DECIMATOR", "RING", "EP.AMP", "GT.AMP", "TONE"}},
        {kModFxType, 10, {"FLANGER", "CHORUS", "U-VIBE", "TREMOLO", "PHASER", "ROTARY"}},
        {kRevFxType, 14, {"HALL", "ROOM", "PLATE", "TAPE ECHO", "MOD DELAY", "BPM DELAY"}},
    };
    KeptTexts& text = m_captionText;
    auto width = [&text](const QString& s) { return static_cast<std::int64_t>(text.advanceF(s)); };
    for (const Names& n : kNames) {
        const std::int64_t L = par(n.selector).Left;
        const QString v0 = QString::fromLatin1(n.names[0]);
        const QString v2 = QString::fromLatin1(n.names[2]);
        text.draw(g, QPoint(widgetPx(L + 68 - width(v0)), lower), v0);
        text.draw(g, QPoint(widgetPx(L + 70 - width(v2)), upper), v2);
        text.draw(g, QPoint(widgetPx(L + 110), upper), QString::fromLatin1(n.names[3]));
        text.draw(g, QPoint(widgetPx(L + 110), lower), QString::fromLatin1(n.names[5]));
    }
    for (const Names& n : kNames) {
        const std::int64_t L = par(n.selector).Left;
        text.draw(g, QPoint(widgetPx(L + n.middleLeftX), middle), QString::fromLatin1(n.names[1]));
        text.draw(g, QPoint(widgetPx(L + 126), middle), QString::fromLatin1(n.names[4]));
    }
}

// ---- mouse ------------------------------------------------------------------

void Group_Class::mousePressEvent(QMouseEvent* event)
{
    if (!m_router.mousePress(*event))
        event->ignore();
}

void Group_Class::mouseMoveEvent(QMouseEvent* event)
{
    m_router.mouseMove(*event);
}

void Group_Class::mouseReleaseEvent(QMouseEvent* event)
{
    m_router.mouseRelease(*event);
}

void Group_Class::wheelEvent(QWheelEvent* event)
{
    if (!m_router.wheel(*event))
        event->ignore();
}

void Group_Class::enterEvent(QEnterEvent* event)
{
    m_router.enter(*event);
}

void Group_Class::leaveEvent(QEvent*)
{
    m_router.leave();
}

} // namespace vx
