#include "generators/GeneratorWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "app/AppState.h"
#include "app/GonotGuard.h"
#include "params/ModelSelect.h"

namespace vx {

GeneratorWindow::GeneratorWindow(const GeneratorServices& services, const QString& title, QWidget* parent)
    : QWidget(parent), m_common(services)
{
    setWindowTitle(title);
    setMinimumSize(64, 64);
    resize(kWidth, kHeight);
}

void GeneratorWindow::sendToEdit(const VX_Program& program, bool show)
{
    if (!m_common.sender || !m_common.display || !m_common.editor || !m_common.synth || !m_common.engine)
        return;
    DumpRoute route{m_common.synth->MIDI_CH, m_common.engine->MIDIOutXBuffer, *m_common.sender};
    GonotGuard guard(m_common.editor->GONOT);
    // A copy: showing it must not reach into what is being sent.
    const VX_Program copy = program;
    copy.Send_To_Edit(show, route, m_common.editor->EVL_EDIT, *m_common.display);
}

bool GeneratorWindow::liveEdit() const
{
    return m_common.editor && m_common.editor->LIVEEDIT;
}

bool GeneratorWindow::arc() const
{
    return m_common.synth && m_common.synth->VX_ARC;
}

void GeneratorWindow::paintBackground(QPainter& g)
{
    g.fillRect(rect(), QColor::fromRgb(ModelSelect::VX_color_alt(!arc())));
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
