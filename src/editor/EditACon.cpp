#include "editor/EditACon.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "params/VX_Module.h"
#include "base/UiFonts.h"
#include "controls/ControlArt.h"
#include "controls/PaintBlit.h"
#include "editor/EnvClass.h"
#include "editor/Group_Class.h"
#include "files/FileTypes.h"
#include "lists/DropAnswer.h"
#include "params/ModelSelect.h"

namespace vx {

namespace {

constexpr std::int64_t kEnvGroups[4] = {2, 3, 14, 15};
// Parameters of each graph: attack time, decay time, sustain level, release time.
constexpr std::int64_t kEnvParams[4][4] = {
    {58, 59, 60, 61}, {63, 64, 65, 66}, {138, 139, 140, 141}, {143, 144, 145, 146}};

// A child of the container that paints the background strip behind it,
// and then whatever `paint` adds.
class StripCanvas : public QWidget {
public:
    StripCanvas(const EditACon& owner, QWidget* parent, std::function<void(QPainter&)> paint = {})
        : QWidget(parent), m_owner(owner), m_paint(std::move(paint))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter g(this);
        paintPerRect(g, event->region(), [&] { m_owner.paintStrip(*this, g); });
        if (m_paint)
            m_paint(g);
    }

private:
    const EditACon& m_owner;
    std::function<void(QPainter&)> m_paint;
};

// The sync LED: the lit or dark rectangle LED at its own size; a press toggles.
class SyncLed : public QWidget {
public:
    SyncLed(const ControlArt& art, const bool& on, std::function<void()> toggle, QWidget* parent)
        : QWidget(parent), m_art(art), m_on(on), m_toggle(std::move(toggle))
    {
        setToolTip(QStringLiteral("Sync editing of Timbre A and B"));
        resize(20, 12);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        drawPicture(g, 0, 0, m_art.picture(m_on ? PictureId::LED_Rect1 : PictureId::LED_Rect0, paintRatio(g)));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_toggle)
            m_toggle();
    }

private:
    const ControlArt& m_art;
    const bool& m_on;
    std::function<void()> m_toggle;
};

} // namespace

EditACon::EditACon(EditorParts state, const ControlArt& art, const ParamControlPainter& painter,
                   ParamChangeSink* sink, GroupPanelHost* panelHost, EditAConHost host, QWidget* parent)
    : QWidget(parent), m_state(state), m_art(art), m_host(std::move(host))
{
    setAttribute(Qt::WA_NoSystemBackground);
    VX_Module& model = state.VX;
    const QImage& envBack = art.pictures().EnvBkNew();
    for (std::int64_t n = 1; n <= kGroups; ++n) {
        auto* panel = new Group_Class(n, model, art, painter, panelHost, this);
        panel->PaintBackground = [this](Group_Class& p, QPainter& g) { paintStrip(p, g); };
        panel->hide();
        m_groups[static_cast<std::size_t>(n)] = panel;
        const std::int64_t slot = envSlot(n);
        if (slot >= 0) {
            auto* graph = new EnvClass(envBack, sink, this);
            m_env[static_cast<std::size_t>(slot)] = graph;
        }
    }

    m_bankHolder = new StripCanvas(*this, this);
    auto* holderLayout = new QVBoxLayout(m_bankHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_bankHolder->setGeometry(0, 118, 288, 416);

    const char* const headerText[2] = {"TIMBRE A", "TIMBRE B"};
    for (int h = 0; h < 2; ++h) {
        const QString text = QString::fromLatin1(headerText[h]);
        auto* header = new StripCanvas(*this, this, [text](QPainter& g) {
            g.setFont(systemFont(12, true));
            g.setPen(Qt::black);
            g.drawText(QPoint(6, 12), text);
        });
        header->setGeometry(550, h == 0 ? 20 : 38, 172, 14);
        m_tmb[static_cast<std::size_t>(h)] = header;
        // The LED rides in its header, 80 pixels right of its left edge.
        auto* led = new SyncLed(art, state.editor.PAR_SYNC, [this] { SetParamSync(); }, header);
        led->move(80, 1);
        m_sync[static_cast<std::size_t>(h)] = led;
    }

    // Opening: the container's place in the window, the single-program
    // drops, the graphs' parameters.
    move(0, 120);
    setAcceptDrops(true);
    for (std::size_t k = 0; k < 4; ++k)
        m_env[k]->InitializePar(kEnvParams[k][0], kEnvParams[k][1], kEnvParams[k][2], kEnvParams[k][3]);
}

std::int64_t EditACon::envSlot(std::int64_t group)
{
    for (std::int64_t k = 0; k < 4; ++k) {
        if (kEnvGroups[k] == group)
            return k;
    }
    return -1;
}

Group_Class* EditACon::ParGroupA(std::int64_t n) const
{
    return n >= 1 && n <= kGroups ? m_groups[static_cast<std::size_t>(n)] : nullptr;
}

EnvClass* EditACon::EnvA(std::int64_t n) const
{
    const std::int64_t slot = envSlot(n);
    return slot >= 0 ? m_env[static_cast<std::size_t>(slot)] : nullptr;
}

QWidget* EditACon::SyncON(std::int64_t n) const
{
    return n == 0 || n == 1 ? m_sync[static_cast<std::size_t>(n)] : nullptr;
}

void EditACon::paintStrip(const QWidget& child, QPainter& g) const
{
    const QImage& back = m_art.background(m_state.synth.VX_ARC, paintRatio(g));
    const qreal r = back.devicePixelRatio();
    const int w = static_cast<int>(back.width() / r);
    if (w < 1)
        return;
    // The child's rows of the window background; columns restart at its left edge.
    // The background is opaque and painted first: copied, not blended.
    const int top = child.mapTo(this, QPoint(0, 0)).y() + y();
    const QPainter::CompositionMode mode = g.compositionMode();
    g.setCompositionMode(QPainter::CompositionMode_Source);
    for (int x = 0; x <= child.width(); x += w)
        drawPicturePart(g, x, 0, back, QRectF(0, top, w, child.height()));
    g.setCompositionMode(mode);
}

std::int64_t EditACon::pageOffset(std::int64_t page, std::span<const std::int64_t> grpL)
{
    auto left = [&](std::size_t g) { return g < grpL.size() ? grpL[g] : 0; };
    switch (page) {
    case 0: return 0;
    case 1: return left(7);
    case 2: return left(10);
    case 3: return left(2);
    case 4: return left(5);
    case 5: return left(12);
    case 6: return left(27);
    case 7: return left(26);
    case kPageNone: return kPageNoneOffset;
    default: return 0;
    }
}

void EditACon::setBounds(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    if (x() != left)
        move(widgetPx(left), y());
    if (y() != top)
        move(x(), widgetPx(top));
    if (this->width() != width)
        resize(widgetPx(width), this->height());
    if (this->height() != height)
        resize(this->width(), widgetPx(height));
}

void EditACon::ArrangeMe(std::int64_t n)
{
    const VX_Module& model = m_state.VX;
    m_state.editor.DispIndex = n;
    if (m_host.placeArea)
        m_host.placeArea(2);
    if (m_host.pageShown)
        m_host.pageShown(n);
    const std::int64_t offset = pageOffset(n, model.Grp_L);

    if (n == 0) {
        m_bankHolder->resize(widgetPx(model.Grp_L[7] - 1), widgetPx(model.Grp_H[27]));
        m_bankHolder->setVisible(true);
        m_bankHolder->move(0, 0);
    } else {
        m_bankHolder->move(-1000, m_bankHolder->y());
        m_bankHolder->setVisible(false);
    }

    for (EnvClass* graph : m_env)
        graph->hide();

    const std::int64_t W = width();
    for (std::int64_t i = 1; i <= kGroups; ++i) {
        Group_Class* panel = m_groups[static_cast<std::size_t>(i)];
        const auto g = static_cast<std::size_t>(panel->GroupType);
        const std::int64_t x = model.Grp_L[g] - offset;
        panel->setPosition(x, model.Grp_T[g]);
        if (x < 0 || x > W)
            panel->HideMe();
        else
            panel->ShowMe();
    }

    QWidget* a = m_tmb[0];
    QWidget* b = m_tmb[1];
    a->move(a->x(), 1);
    b->move(b->x(), widgetPx(model.Grp_T[9] + model.Grp_H[9] + 1));
    if (n > 5) {
        a->setGeometry(-3000, a->y(), 10, a->height());
    } else {
        const std::int64_t left = n == 0 ? m_groups[19]->x() : 0;
        Group_Class* vocoder = m_groups[27];
        const std::int64_t width = vocoder->isVisible ? vocoder->x() - 1 - left : W - left;
        a->setGeometry(widgetPx(left), a->y(), widgetPx(width), a->height());
    }
    b->setGeometry(a->x(), b->y(), a->width(), b->height());

    for (std::size_t k = 0; k < 4; ++k) {
        Group_Class* panel = m_groups[static_cast<std::size_t>(kEnvGroups[k])];
        if (!panel->isVisible)
            continue;
        EnvClass* graph = m_env[k];
        graph->setBounds(panel->mLeft + kGraphDX, panel->mTop + kGraphDY, kGraphW, kGraphH);
        graph->show();
        graph->raise();
        setEnvelopes(kEnvGroups[k]);
    }
}

void EditACon::SetParamSync()
{
    bool& sync = m_state.editor.PAR_SYNC;
    sync = !sync;
    for (QWidget* led : m_sync)
        led->repaint();
    if (m_host.syncSwitched)
        m_host.syncSwitched(sync);
}

void EditACon::setEnvelopes(std::int64_t group)
{
    const std::int64_t slot = envSlot(group);
    if (slot < 0)
        return;
    EnvClass* graph = m_env[static_cast<std::size_t>(slot)];
    const VX_Program& edit = m_state.editor.EVL_EDIT;
    const auto& params = kEnvParams[slot];
    // Each stage from the record byte of its parameter, unsigned; a record
    // too short for a byte leaves that stage as it was.
    auto byteOf = [&](std::int64_t p, std::int64_t& out) {
        const std::optional<std::uint8_t> stored = edit.paramByte(p);
        if (!stored)
            return false;
        out = *stored;
        return true;
    };
    std::int64_t v = 0;
    if (byteOf(params[0], v))
        graph->SetValueX(1, v);
    if (byteOf(params[1], v))
        graph->SetValueX(2, v);
    if (byteOf(params[2], v))
        graph->SetValueY(2, v);
    if (byteOf(params[3], v))
        graph->SetValueX(4, v);
    graph->PaintMeP();
    graph->reDraw(false);
}

void EditACon::SetEnvelopesTA_EG1() { setEnvelopes(2); }
void EditACon::SetEnvelopesTA_EG2() { setEnvelopes(3); }
void EditACon::SetEnvelopesTB_EG1() { setEnvelopes(14); }
void EditACon::SetEnvelopesTB_EG2() { setEnvelopes(15); }

bool EditACon::isSingleProgramFile(const QString& path)
{
    const QString suffix = QString::fromLatin1(VX_FileTypes::VX_SingleProgram().extension.data(),
                                               qsizetype(VX_FileTypes::VX_SingleProgram().extension.size()));
    return !path.isEmpty() && path.endsWith(suffix, Qt::CaseInsensitive);
}

QString EditACon::droppedProgramFile(const QDropEvent& event)
{
    // The first file only; a drop without a local path does nothing.
    const QList<QUrl> urls = event.mimeData() ? event.mimeData()->urls() : QList<QUrl>();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    return isSingleProgramFile(path) ? path : QString();
}

void EditACon::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedProgramFile(*event).isEmpty())
        event->ignore();
    else
        acceptDrag(*event);
}

void EditACon::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedProgramFile(*event).isEmpty())
        event->ignore();
    else
        acceptDrag(*event);
}

void EditACon::dropEvent(QDropEvent* event)
{
    const QString path = droppedProgramFile(*event);
    if (path.isEmpty() || !acceptDrag(*event)) {
        event->ignore();
        return;
    }
    if (m_host.fileDropped)
        m_host.fileDropped(path);
}

} // namespace vx
