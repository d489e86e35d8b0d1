#include "files/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace vx {

namespace {

QString runDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                  const FileFilter& filter, const QString& suggestedName)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(QString::fromLatin1(filter.text()).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    if (mode == QFileDialog::AcceptSave && filter.first)
        dialog.setDefaultSuffix(QString::fromLatin1(filter.first->suffix()));
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

} // namespace

QString QtFileDialogs::openFile(const QString& title, const FileFilter& filter, const QString& suggestedName)
{
    return runDialog(m_parent, QFileDialog::AcceptOpen, title, filter, suggestedName);
}

QString QtFileDialogs::saveFile(const QString& title, const FileFilter& filter, const QString& suggestedName)
{
    return runDialog(m_parent, QFileDialog::AcceptSave, title, filter, suggestedName);
}

void MessageBoxNotice::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

} // namespace vx
