#include "generators/PatchMakerControls.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "base/Dialogs.h"
#include "base/UiFonts.h"
#include "controls/ControlArt.h"
#include "controls/EventPixels.h"
#include "controls/PaintBlit.h"
#include "generators/PatchAssembly.h"

namespace vx {

namespace {

constexpr int kPatchRowBaseline = 15;
constexpr int kPatchRowLabelX = 6;
constexpr int kPatchRowNameX = 60;
constexpr int kProgramsPerSubmenu = 100;

} // namespace

GroupPrgClass::GroupPrgClass(const std::array<VX_Program, 301>& bank, PopupMenus* popups, QWidget* parent)
    : QWidget(parent), m_bank(bank), m_popups(popups)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    resize(kWidth, kHeight);
}

void GroupPrgClass::SelectItem(std::int64_t v, bool fire)
{
    gProg = v;
    reDraw();
    if (fire)
        emit Changed();
}

void GroupPrgClass::Increment(std::int64_t d)
{
    SelectItem(std::clamp<std::int64_t>(gProg + d, 0, kLastProgram), true);
}

std::string GroupPrgClass::get_BankProg() const
{
    return patchProgramLabel(gProg);
}

std::string GroupPrgClass::get_LayerName() const
{
    return gLayer == 0 ? "A" : "B";
}

std::string GroupPrgClass::programName() const
{
    // A number set from outside the bank shows no name rather than reading past it.
    if (gProg < 0 || gProg > kLastProgram)
        return {};
    return m_bank[static_cast<std::size_t>(gProg)].Name();
}

std::string GroupPrgClass::hoverText() const
{
    return patchHoverText(GroupType, get_LayerName(), get_BankProg(), latin1ToUtf8(programName()));
}

void GroupPrgClass::reDraw(bool)
{
    update();
}

void GroupPrgClass::PopUp_gMenu()
{
    std::vector<MenuEntry> root;
    static constexpr const char* kCaptions[] = {"Programs 001 - 100", "Programs 101 - 200", "Programs 201 - 300"};
    for (int k = 0; k < 3; ++k) {
        MenuEntry sub;
        sub.caption = kCaptions[k];
        sub.tag = kMenuNoChoice;
        for (int i = k * kProgramsPerSubmenu; i < (k + 1) * kProgramsPerSubmenu; ++i) {
            MenuEntry item;
            item.caption = std::to_string(i + 1) + "  " + latin1ToUtf8(m_bank[static_cast<std::size_t>(i)].Name());
            item.tag = i;
            sub.submenu.push_back(std::move(item));
        }
        root.push_back(std::move(sub));
    }
    if (!m_popups)
        return;
    const std::int64_t chosen = m_popups->popUp(root, MenuPlace::mouse());
    if (chosen >= 0 && chosen <= kLastProgram)
        SelectItem(chosen, true);
}

void GroupPrgClass::PaintMe(QPainter& g)
{
    g.fillRect(rect(), Qt::black);
    g.setPen(QColor(0xAA, 0xAA, 0xAA));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    g.setFont(systemFont(12));
    g.setPen(QColor(0xCC, 0xCC, 0xCC));
    g.drawText(QPointF(kPatchRowLabelX, kPatchRowBaseline), QString::fromStdString(get_BankProg()));
    g.setPen(Qt::white);
    g.drawText(QPointF(kPatchRowNameX, kPatchRowBaseline), latin1Text(programName()));
}

void GroupPrgClass::MouseWheel(std::int64_t x, std::int64_t deltaY)
{
    msX = x;
    if (msX > width() - kLayerZone) {
        gLayer = gLayer == 0 ? 1 : 0;
        reDraw();
        emit Changed();
        return;
    }
    if (deltaY < 0)
        Increment(-1);
    else if (deltaY > 0)
        Increment(1);
    reDraw();
}

bool GroupPrgClass::event(QEvent* event)
{
    // Asked where the pointer rests: the program chosen may have changed
    // (wheel, menu, another row) since the pointer came in.
    if (event->type() == QEvent::ToolTip)
        setToolTip(QString::fromStdString(hoverText()));
    return QWidget::event(event);
}

void GroupPrgClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintMe(g);
}

void GroupPrgClass::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    PopUp_gMenu();
}

void GroupPrgClass::mouseMoveEvent(QMouseEvent* event)
{
    msX = wholePixel(event->position().x());
    msY = wholePixel(event->position().y());
}

void GroupPrgClass::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const std::int64_t x = wholePixel(event->position().x());
    msY = wholePixel(event->position().y());
    // Whole notches only, so a touchpad's stream of small amounts steps (or
    // toggles the layer) once a notch rather than at every event.
    const int down = m_wheelY.add(event->angleDelta().y());
    const int sideways = m_wheelX.add(event->angleDelta().x());
    if (x > width() - kLayerZone) {
        if (down != 0 || sideways != 0)
            MouseWheel(x, down);
        else
            msX = x;
        return;
    }
    for (int k = 0; k < std::abs(down); ++k)
        MouseWheel(x, down > 0 ? 1 : -1);
    msX = x;
}

void GroupPrgClass::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    setToolTip(QString::fromStdString(hoverText()));
    emit MouseEnter();
}

void GroupPrgClass::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_wheelY.reset();
    m_wheelX.reset();
    emit MouseExit();
}

PM_lock_Class::PM_lock_Class(ControlArt& art, QWidget* parent) : QWidget(parent), m_art(art)
{
    setFocusPolicy(Qt::NoFocus);
    resize(kSize, kSize);
}

void PM_lock_Class::setON(bool on)
{
    mON = on;
    reDraw();
}

void PM_lock_Class::reDraw(bool)
{
    update();
}

void PM_lock_Class::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QImage& strip = m_art.picture(PictureId::lockBut, paintRatio(g));
    drawPicturePart(g, 0, 0, strip, QRectF(mON ? kSize : 0, 0, kSize, kSize));
}

void PM_lock_Class::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    setON(!mON);
}

} // namespace vx
