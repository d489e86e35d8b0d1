#include "generators/GeneratorWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "base/FeatureWindows.h"
#include "state/GonotGuard.h"
#include "controls/ControlArt.h"
#include "controls/PaintBlit.h"
#include "controls/QvzBut.h"
#include "library/CatLabel.h"
#include "menus/GeneratorMenuItems.h"
#include "midi/Dump_req_Module.h"
#include "params/ModelSelect.h"
#include "state/SessionState.h"
#include "state/EditorState.h"
#include "state/EngineState.h"
#include "state/SynthState.h"

namespace vx {

// The content area under the menu bar: its painting and its sizing are the
// window's, so a window's controls stand in one coordinate space whatever
// height the bar takes on this platform.
class GeneratorPane : public QWidget {
public:
    explicit GeneratorPane(GeneratorWindow& window) : QWidget(&window), m_window(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        m_window.paintPane(g);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_window.layOutPane();
    }

private:
    GeneratorWindow& m_window;
};

GeneratorWindow::GeneratorWindow(const GeneratorServices& services, const QString& title,
                                 std::span<const MenuItemDef> menu, QWidget* parent)
    : QWidget(parent), m_common(services)
{
    setWindowTitle(title);
    m_bar = new MenuBar(menu, this);
    m_pane = new GeneratorPane(*this);
    m_pane->setFocusPolicy(Qt::NoFocus);

    using namespace GeneratorMenuNames;
    m_handlers.add(kPhantomBanks, [this] { return FilePhantomProgramBanks_Action(); });
    m_handlers.add(kBankManager, [this] { return FileBankManagerLibrarian_Action(); });
    m_handlers.add(kClose, [this] { return FileQuit_Action(); });
    m_handlers.add(kWrite, [this] { return EditWrite_Action(); });
    m_handlers.add(kAddToLibrary, [this] { return EditAddtoLibrary_Action(); });
    m_bar->setHandlers({&m_handlers});
    ranges.Initialize_MinMax(arc());
    // The sizes are the content's: the bar stands above it.
    const int barHeight = m_bar->sizeHint().height();
    setMinimumSize(64, 64 + barHeight);
    resize(kWidth, kHeight + barHeight);
    placeBarAndPane();
}

QWidget* GeneratorWindow::pane() const
{
    return m_pane;
}

void GeneratorWindow::showFeature(FeatureWindow window)
{
    if (m_common.windows)
        m_common.windows->showWindow(window);
}

bool GeneratorWindow::FileBankManagerLibrarian_Action()
{
    showFeature(FeatureWindow::BankManager);
    return true;
}

bool GeneratorWindow::FilePhantomProgramBanks_Action()
{
    showFeature(FeatureWindow::PhantomBanks);
    return true;
}

bool GeneratorWindow::FileQuit_Action()
{
    hide();
    return true;
}

bool GeneratorWindow::EditAddtoLibrary_Action()
{
    showFeature(FeatureWindow::AddToLibrary);
    return true;
}

bool GeneratorWindow::EditWrite_Action()
{
    if (m_common.requests)
        m_common.requests->req_DUMP_toWRITE();
    return true;
}

void GeneratorWindow::sendToEdit(const VX_Program& program, bool show, bool made)
{
    if (!m_common.sender || !m_common.display || !m_common.editor || !m_common.synth || !m_common.engine)
        return;
    const DumpRoute route = dumpRoute(*m_common.synth, *m_common.engine, *m_common.sender);
    followModel();
    GonotGuard guard(m_common.editor->GONOT);
    // A program taken while the other model was selected is held to this one
    // on its way.
    if (made)
        m_common.editor->sendEdit(program, show, route, *m_common.display);
    else
        program.Send_To_Edit(show, route, m_common.editor->EVL_EDIT, *m_common.display);
}

QvzBut* GeneratorWindow::makeFaceButton(const QString& caption, const QRect& place, std::function<void()> clicked)
{
    auto* button = new QvzBut(*m_common.art, m_pane);
    button->SetMe(caption, QvzBut::kNoCommand, QvzBut::kStyleSlices18);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QvzBut::Changed, this, std::move(clicked));
    return button;
}

std::vector<QvzBut*> GeneratorWindow::makeSourceButtons(int count, const int (&lefts)[4], const int (&tops)[3],
                                                        QSize size, std::function<void(std::int64_t)> fill)
{
    // The bottom row is not in index order: ALL stands first. With three
    // buttons there they share the row's whole width, so "PHANTOM" fits.
    static constexpr int kBottomColumnOf[] = {1, 2, 0, 3}; // sources 8, 9, 10, 11
    const int bottomCount = std::max(1, count - 8);
    const int rowWidth = lefts[3] + size.width() - lefts[0];
    const int gap = lefts[1] - lefts[0] - size.width();
    const int bottomWidth = (rowWidth - gap * (bottomCount - 1)) / bottomCount;
    std::vector<QvzBut*> buttons;
    for (int i = 0; i < count; ++i) {
        QRect place;
        if (i < 8) {
            place = QRect(QPoint(lefts[i % 4], tops[i / 4]), size);
        } else if (bottomCount == 4) {
            place = QRect(QPoint(lefts[kBottomColumnOf[i - 8]], tops[2]), size);
        } else {
            const int column = kBottomColumnOf[i - 8];
            place = QRect(lefts[0] + column * (bottomWidth + gap), tops[2], bottomWidth, size.height());
        }
        QvzBut* button = makeFaceButton(sourceCaption(i), place, [fill, i] { fill(i); });
        button->ControlIndex = i;
        buttons.push_back(button);
        m_sources.push_back(button);
    }
    return buttons;
}

QString GeneratorWindow::sourceCaption(std::int64_t source) const
{
    switch (source) {
    case kSourcePhantom:
        return QStringLiteral("PHANTOM");
    case kSourceArpOn:
        return QStringLiteral("ARP ON");
    case kSourceAll:
        return QStringLiteral("ALL");
    case kSourceKids:
        return QStringLiteral("THE KIDS");
    default:
        return QString::fromStdString(Cat_Label_short(source, arc()));
    }
}

void GeneratorWindow::fillFromSource(List_Program_Class& list, std::int64_t source, const List_Program_Class* kids)
{
    const auto kept = std::find_if(m_filled.begin(), m_filled.end(), [&](const FilledList& f) { return f.list == &list; });
    if (kept == m_filled.end())
        m_filled.push_back({&list, source, kids});
    else
        *kept = {&list, source, kids};
    switch (source) {
    case kSourcePhantom:
        list.Populate_PHAN();
        break;
    case kSourceArpOn:
        list.Populate_Arp();
        break;
    case kSourceAll:
        list.Populate_ALL();
        break;
    case kSourceKids:
        if (kids)
            list.Populate_KIDS(*kids);
        break;
    default:
        if (source >= 0 && source < kSourcePhantom)
            list.Populate_Cat(source);
        break;
    }
}

bool GeneratorWindow::liveEdit() const
{
    return m_common.editor && m_common.editor->LIVEEDIT;
}

bool GeneratorWindow::arc() const
{
    return m_common.synth && m_common.synth->VX_ARC;
}

bool GeneratorWindow::followModel()
{
    if (ranges.arc() == arc())
        return false;
    ranges.Initialize_MinMax(arc());
    for (QvzBut* source : m_sources)
        source->SetCaption(sourceCaption(source->ControlIndex));
    // The programs of the other model's bank give way to the new one's; the
    // phantom bank and the children are the user's own and stay.
    const bool quiet = std::exchange(m_quiet, true);
    // By value: a fill writes its own entry again.
    for (const FilledList f : m_filled)
        if (f.source != kSourcePhantom && f.source != kSourceKids)
            fillFromSource(*f.list, f.source, f.kids);
    m_quiet = quiet;
    modelChanged();
    m_pane->update();
    return true;
}

void GeneratorWindow::paintBackground(QPainter& g)
{
    const QRect area = m_pane->rect();
    if (!m_common.art) {
        g.fillRect(area, QColor::fromRgb(ModelSelect::VX_color_alt(!arc())));
        return;
    }
    // The model's picture from its top row on, as behind the editor's panels:
    // the pane is the window's whole content.
    const QImage& back = m_common.art->background(arc(), paintRatio(g));
    const qreal r = back.devicePixelRatio();
    const QPainter::CompositionMode mode = g.compositionMode();
    g.setCompositionMode(QPainter::CompositionMode_Source);
    for (const ModelSelect::BackgroundTile& t : ModelSelect::backgroundTiles(
             static_cast<int>(back.width() / r), static_cast<int>(back.height() / r), 0, area.width(), area.height()))
        drawPicturePart(g, t.dstX, t.dstY, back, QRectF(t.srcX, t.srcY, t.width, t.height));
    g.setCompositionMode(mode);
}

void GeneratorWindow::paintPane(QPainter& g)
{
    paintBackground(g);
}

void GeneratorWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBarAndPane();
}

void GeneratorWindow::placeBarAndPane()
{
    const int barHeight = std::min(height(), m_bar->sizeHint().height());
    m_bar->setGeometry(0, 0, width(), barHeight);
    m_pane->setGeometry(0, barHeight, width(), height() - barHeight);
}

void GeneratorWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followModel();
}

void GeneratorWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followModel();
}

void GeneratorWindow::keyPressEvent(QKeyEvent* event)
{
    // Home and Escape do nothing; every other key goes to the note player.
    if (event->key() != Qt::Key_Home && event->key() != Qt::Key_Escape && m_common.playKey
        && !event->text().isEmpty())
        m_common.playKey(event->text());
    event->accept();
}

void GeneratorWindow::closeEvent(QCloseEvent* event)
{
    if (m_common.session && m_common.session->QUITED) {
        event->accept();
        return;
    }
    // Kept with everything chosen in it until the program quits.
    hide();
    event->ignore();
}

} // namespace vx
