#include "app/AppDialogs.h"

#include <QMessageBox>

namespace vx {

void MessageBoxSaveFailureReporter::reportSaveFailure(const QString& path)
{
    QMessageBox box(QMessageBox::Warning, QString(), saveFailureMessage(path), QMessageBox::Ok, m_parent);
    box.exec();
}

bool MessageBoxYesNoQuestion::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace vx
