#include "menus/EditXMenuHost.h"

#include <QMenuBar>

#include "controls/ProgramRenameHost.h"
#include "controls/RenameDialog.h"
#include "editor/EditX.h"

namespace vx {

bool EditXMenuHost::ON_Intro() const
{
    return m_window.ON_Intro;
}

void EditXMenuHost::closeEditor()
{
    // The window's close runs the quit question.
    m_window.close();
}

void EditXMenuHost::toggleFullScreen()
{
    if (m_window.isFullScreen())
        m_window.showNormal();
    else
        m_window.showFullScreen();
    // The bar is hidden in full screen; Escape in the window brings it back.
    m_window.menuBar()->setVisible(!m_window.isFullScreen());
}

void EditXMenuHost::showAbout()
{
    m_window.ShowAbout();
}

void EditXMenuHost::chooseModel(bool arc)
{
    m_window.chooseModel(arc);
}

void EditXMenuHost::SetParamSync()
{
    m_window.SetParamSync();
}

} // namespace vx

namespace vx {

void EditXMenuHost::Set_Rename(VX_Program& program, std::int64_t first, std::int64_t second, const std::string& mode)
{
    if (renwin* dialog = m_window.openRenameDialog())
        dialog->Set_Rename(program, first, second, QString::fromStdString(mode));
}

} // namespace vx
