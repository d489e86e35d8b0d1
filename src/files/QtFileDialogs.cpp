#include "files/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <algorithm>

namespace vx {

namespace {

// The save dialog writes the suffix of the filter line chosen, unless the
// name typed already ends in one of the offered types: the name is settled
// before the dialog's own accept, so the question about replacing a file
// is asked about the very path that is written.
class SuffixFollowingDialog final : public QFileDialog {
public:
    SuffixFollowingDialog(QWidget* parent, const QString& title, const FileFilter& filter)
        : QFileDialog(parent, title), m_filter(filter)
    {
        if (m_filter.second)
            setOption(QFileDialog::DontUseNativeDialog); // the name is settled in accept()
    }

    void accept() override
    {
        if (acceptMode() == QFileDialog::AcceptSave && m_filter.second) {
            const QStringList files = selectedFiles();
            const int line = static_cast<int>(nameFilters().indexOf(selectedNameFilter()));
            if (!files.isEmpty()) {
                const std::string settled = m_filter.savedName(files.first().toStdString(), std::max(line, 0));
                const QString path = QString::fromStdString(settled);
                if (path != files.first())
                    selectFile(path);
            }
        }
        QFileDialog::accept();
    }

private:
    FileFilter m_filter;
};

QString runDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                  const FileFilter& filter, const QString& suggestedName)
{
    SuffixFollowingDialog dialog(parent, title, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(QString::fromLatin1(filter.text()).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    if (mode == QFileDialog::AcceptSave && filter.first)
        dialog.setDefaultSuffix(QString::fromLatin1(filter.first->suffix()));
    if (mode == QFileDialog::AcceptSave && filter.second) {
        // A name typed without a suffix gets the one of the line chosen.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filter](const QString& chosen) {
            const int line = static_cast<int>(dialog.nameFilters().indexOf(chosen));
            if (const FileType* type = filter.typeOfLine(std::max(line, 0)))
                dialog.setDefaultSuffix(QString::fromLatin1(type->suffix()));
        });
    }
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
