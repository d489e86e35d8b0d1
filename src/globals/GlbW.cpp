#include "globals/GlbW.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "params/VX_Module.h"
#include "base/UiFonts.h"
#include "controls/ControlArt.h"
#include "controls/FixedLayout.h"
#include "controls/QvzBut.h"
#include "controls/PaintBlit.h"
#include "globals/GlobalControlPainter.h"
#include "keyboard/KeyboardNotes.h"
#include "midi/SysexMessages.h"
#include "midi/VX_MIDI_Module.h"
#include "state/SynthState.h"

namespace vx {

namespace {

constexpr QRgb kWindowColour = 0x808080;
// The first page button's caption size (the others keep the tabs' 11).
constexpr int kFirstPageFontSize = 10;

} // namespace

GlbW::GlbW(GlobalWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                          | Qt::CustomizeWindowHint)
    , m_services(std::move(services))
{
    setWindowTitle(QStringLiteral("Global Settings"));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    m_painter = std::make_unique<GlobalControlPainter>(*m_services.art, [this] { return isArc(); });

    VX_Module& model = *m_services.model;
    for (int i = 0; i < kPanelCount; ++i) {
        auto* panel = new GlbGrp_Class(i, model, *m_painter, this);
        panel->PaintBackground = [this](QPainter& g, GlbGrp_Class& p) { GlbGrp_PaintBackground(g, p); };
        m_panels[static_cast<std::size_t>(i)] = panel;
    }

    int left = 2;
    for (const int page : kPages) {
        auto* button = new QvzBut(*m_services.art, this);
        button->ControlIndex = page;
        button->setBounds(left, 1, 160, 15);
        connect(button, &QvzBut::Changed, this, [this, page] { BUT_Changed(page); });
        m_buttons[static_cast<std::size_t>(page)] = button;
        left += 161;
    }

    m_ok = makeButton(this, QStringLiteral("OK"), QRect(734, 447, 80, 20), 11, true);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);

    Open();
}

GlbW::~GlbW() = default;

QString GlbW::firstPageCaption(const VX_Module& model)
{
    const auto& names = model.GrpGlbName;
    return latin1Text(names[0]) + "  " + latin1Text(names[1]) + "  " + latin1Text(names[5]) + "  " + latin1Text(names[6]) + "  CV";
}

void GlbW::Open()
{
    const auto& names = m_services.model->GrpGlbName;
    // Page tabs without a command: a click raises Changed.
    for (const int page : kPages) {
        QvzBut* button = m_buttons[static_cast<std::size_t>(page)];
        button->SetMe(QString(), QvzBut::kNoCommand, QvzBut::kStyleSlices);
        button->SetCaption(page == 0 ? firstPageCaption(*m_services.model)
                                     : latin1Text(names[static_cast<std::size_t>(page)]));
    }
    // Five group names do not fit the 160-pixel button at the tabs' size.
    QvzBut* first = m_buttons[0];
    first->SetJustific(first->Justific, kFirstPageFontSize, first->leftOffset, first->topOffset);
    for (const int page : kPages)
        m_buttons[static_cast<std::size_t>(page)]->fitCaption();
    Arrange_Glb(0);
}

QvzBut* GlbW::BUT(int index) const
{
    if (index < 0 || index >= kPanelCount)
        return nullptr;
    return m_buttons[static_cast<std::size_t>(index)];
}

GlbGrp_Class* GlbW::GlbGrp(int index) const
{
    if (index < 0 || index >= kPanelCount)
        return nullptr;
    return m_panels[static_cast<std::size_t>(index)];
}

void GlbW::placePanel(int index, int left, int top, int width, int height)
{
    GlbGrp_Class* panel = m_panels[static_cast<std::size_t>(index)];
    panel->ShowMe();
    panel->setGeometry(left, top, width, height);
}

void GlbW::Arrange_Glb(std::int64_t page)
{
    ArrPos = page;
    for (int i = 0; i < kPanelCount; ++i)
        if (i != page)
            m_panels[static_cast<std::size_t>(i)]->HideMe();

    switch (page) {
    case 0: {
        // Each panel placed from the one before it, one pixel apart.
        placePanel(0, 0, 20, 410, 300);
        const QRect p0 = m_panels[0]->geometry();
        placePanel(1, p0.x() + p0.width() + 1, 20, p0.width(), 200);
        const QRect p1 = m_panels[1]->geometry();
        placePanel(5, p1.x(), p1.y() + p1.height() + 1, 204, 99);
        const QRect p5 = m_panels[5]->geometry();
        placePanel(6, p5.x() + p5.width() + 1, p5.y(), 204, 99);
        placePanel(7, p5.x(), p5.y() + p5.height() + 1, p1.width(), 120);
        placePanel(3, p0.x(), p0.y() + p0.height() + 1, p0.width(), 120);
        m_ok->setVisible(true);
        break;
    }
    case 2:
        m_ok->setVisible(false);
        placePanel(2, 0, 20, width(), height() - 20);
        break;
    case 4:
        placePanel(4, 0, 20, width(), height() - 20);
        break;
    case 8:
        placePanel(8, 0, 26, width(), height() - 26);
        break;
    default:
        break;
    }
}

void GlbW::BUT_Changed(int index)
{
    Arrange_Glb(index);
}

void GlbW::Display_Globals(std::span<const std::uint8_t> block)
{
    storeGlobalBlock(m_services.model->GlbV, block);
    for (GlbGrp_Class* panel : m_panels)
        panel->ParamS_SetValueS();
}

void GlbW::SetGlobalChange(std::int64_t index, std::int64_t value)
{
    if (index < 0 || index >= kGlobalEntryCount)
        return;
    QvzGlbCont& entry = m_services.model->GlbV[static_cast<std::size_t>(index)];
    entry.setValue(value, false);
    if (entry.Group >= 0 && entry.Group < kPanelCount)
        m_panels[static_cast<std::size_t>(entry.Group)]->Par_SetValue(index, value, false);
}

bool GlbW::isArc() const
{
    return m_services.synth->VX_ARC;
}

void GlbW::GlbGrp_PaintBackground(QPainter& g, GlbGrp_Class& panel)
{
    // The model background from its row 300 down, repeated side by side.
    const QImage& back = m_services.art->background(isArc(), paintRatio(g));
    const qreal w = back.width() / back.devicePixelRatio();
    if (w < 1)
        return;
    for (qreal x = 0; x <= panel.width(); x += w)
        drawPicturePart(g, x, 0, back, QRectF(0, kGlobalBackgroundRow, w, panel.height()));
}

void GlbW::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(kWindowColour));
}

void GlbW::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
}

void GlbW::Activate()
{
    setFocus();
    m_services.midi->Send_REQUEST(sysex::kReqGlobal, 0);
}

void GlbW::keyPressEvent(QKeyEvent* event)
{
    if (WindowKeyAction(*event, *this))
        return;
    if (m_services.playKey && !event->text().isEmpty())
        m_services.playKey(event->text());
    event->ignore();
}

GlobalsWindows::GlobalsWindows(GlobalWindowServices services, OpenFlag open)
    : m_services(std::move(services))
    , m_slot([this] { return new GlbW(m_services); }, std::move(open))
{
}

GlobalsWindows::~GlobalsWindows() = default;

void GlobalsWindows::Display_Globals(std::span<const std::uint8_t> block)
{
    GlbW* w = m_slot.window();
    if (!w) {
        w = &m_slot.get();
        w->show();
    }
    w->Display_Globals(block);
}

void GlobalsWindows::SetGlobalChange(std::int64_t index, std::int64_t value)
{
    if (GlbW* w = m_slot.window())
        w->SetGlobalChange(index, value);
}

} // namespace vx
