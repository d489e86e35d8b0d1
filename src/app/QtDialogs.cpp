#include "app/QtDialogs.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "app/SettingsStore.h"
#include "files/FileTypes.h"

namespace vx {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

std::string runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const std::string& title,
                          const FileFilter& filter, const std::string& suggestedName)
{
    QFileDialog dialog(parent, qt(title));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(QString::fromLatin1(filter.text()).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    if (mode == QFileDialog::AcceptSave && filter.first)
        dialog.setDefaultSuffix(QString::fromLatin1(filter.first->suffix()));
    if (!suggestedName.empty())
        dialog.selectFile(qt(suggestedName));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::string() : QDir::toNativeSeparators(files.first()).toStdString();
}

} // namespace

void QtMessageBoxes::message(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), qt(text), QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtMessageBoxes::askYesNo(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, QString(), qt(text), QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int QtMessageBoxes::askOkNo(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, QString(), qt(text),
                    QMessageBox::Cancel | QMessageBox::Ok | QMessageBox::No, m_parent);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return kOk;
    case QMessageBox::No:
        return kNo;
    default:
        return kCancel;
    }
}

std::int64_t QtPopupMenus::popUp(const std::vector<MenuEntry>& entries, const MenuPlace& place)
{
    if (entries.empty())
        return kMenuNoChoice;
    QMenu menu;
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(qt(entry.caption));
        action->setData(QVariant::fromValue<qlonglong>(entry.tag));
    }
    const QPoint at = place.atMouse ? QCursor::pos() - QPoint(int(place.leftOfMouse), 0)
                                    : QPoint(int(place.x), int(place.y));
    const QAction* chosen = menu.exec(at);
    return chosen ? chosen->data().toLongLong() : kMenuNoChoice;
}

std::string QtFileDialogs::openFile(const std::string& title, const FileFilter& filter, const std::string& suggestedName)
{
    return runFileDialog(m_parent, QFileDialog::AcceptOpen, title, filter, suggestedName);
}

std::string QtFileDialogs::saveFile(const std::string& title, const FileFilter& filter, const std::string& suggestedName)
{
    return runFileDialog(m_parent, QFileDialog::AcceptSave, title, filter, suggestedName);
}

void ExecModalRunner::runModal(QDialog& dialog)
{
    dialog.exec();
}

void MessageBoxSaveFailureReporter::reportSaveFailure(const std::string& path)
{
    QMessageBox box(QMessageBox::Warning, QString(), saveFailureMessage(qt(path)), QMessageBox::Ok, m_parent);
    box.exec();
}

std::unique_ptr<QMessageBox> MessageBoxStatusWindow::makeBox(const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, QCoreApplication::applicationName(), text,
                                             QMessageBox::Close);
    box->setEscapeButton(QMessageBox::Close);
    return box;
}

void MessageBoxStatusWindow::showStatus(const std::function<std::string()>& text)
{
    const auto box = makeBox(text ? qt(text()) : QString());
    QTimer refresh;
    refresh.setInterval(kRefreshMs);
    QObject::connect(&refresh, &QTimer::timeout, box.get(), [&box, &text] {
        if (text)
            box->setText(qt(text()));
    });
    refresh.start();
    box->exec();
}

} // namespace vx
