#include "app/QtDialogs.h"

#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QLabel>

#include <algorithm>
#include <utility>

#include "state/SettingsStore.h"
#include "base/UiFonts.h"
#include "controls/MesQ.h"
#include "files/FileTypes.h"

namespace vx {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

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

std::string runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const std::string& title,
                          const FileFilter& filter, const std::string& suggestedName)
{
    SuffixFollowingDialog dialog(parent, qt(title), filter);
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
    if (!suggestedName.empty())
        dialog.selectFile(qt(suggestedName));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::string() : QDir::toNativeSeparators(files.first()).toStdString();
}

// The entries into the menu; an entry with a submenu opens one of its own,
// owned by the menu, that answers through the same tags.
void addMenuEntries(QMenu& menu, const std::vector<MenuEntry>& entries)
{
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            menu.addSeparator();
            continue;
        }
        // Entries are data (value texts, names): shown as written, no access keys.
        if (!entry.submenu.empty()) {
            addMenuEntries(*menu.addMenu(literalCaption(qt(entry.caption))), entry.submenu);
            continue;
        }
        QAction* action = menu.addAction(literalCaption(qt(entry.caption)));
        action->setData(QVariant::fromValue<qlonglong>(entry.tag));
        if (entry.checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
}

// A message box without a title whose text is shown as written: names and
// file names may hold "<" or "&", which must never be read as markup.
class PlainMessageBox final : public QMessageBox {
public:
    PlainMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, QString(), QString(), buttons, parent)
    {
        setTextFormat(Qt::PlainText);
        setText(text);
        // Accents over capitals (the umlaut of a U, the acute of an E) rise
        // above the font's ascent, and the text's label starts right at its
        // top: room for them.
        for (QLabel* label : findChildren<QLabel*>())
            if (label->text() == text)
                label->setContentsMargins(0, kAccentRoom, 0, 0);
    }

private:
    static constexpr int kAccentRoom = 2;
};

} // namespace

void QtMessageBoxes::message(const std::string& text)
{
    PlainMessageBox box(QMessageBox::NoIcon, qt(text), QMessageBox::Ok, m_parent);
    if (m_runner)
        m_runner->runModal(box);
    else
        box.exec();
}

namespace {

bool askYesOrNo(QWidget* parent, const std::string& text, QMessageBox::StandardButton byDefault)
{
    PlainMessageBox box(QMessageBox::Question, qt(text), QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(byDefault);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

bool QtMessageBoxes::askYesNo(const std::string& text)
{
    return askYesOrNo(m_parent, text, QMessageBox::Yes);
}

bool QtMessageBoxes::askYesNoDefaultNo(const std::string& text)
{
    return askYesOrNo(m_parent, text, QMessageBox::No);
}

int QtMessageBoxes::askYesNoCancel(const std::string& text)
{
    PlainMessageBox box(QMessageBox::Question, qt(text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        m_parent);
    box.setEscapeButton(QMessageBox::Cancel);
    OpenQuestion open{&box};
    OpenQuestion* const outer = std::exchange(m_openQuestion, &open);
    const int pressed = box.exec();
    m_openQuestion = outer;
    if (open.withdrawn)
        return kWithdrawn;
    switch (pressed) {
    case QMessageBox::Yes:
        return kYes;
    case QMessageBox::No:
        return kNo;
    default:
        return kCancel;
    }
}

void QtMessageBoxes::withdrawQuestion()
{
    if (!m_openQuestion || m_openQuestion->withdrawn)
        return;
    // Its exec() ends when the event that took it back is done.
    m_openQuestion->withdrawn = true;
    m_openQuestion->box->reject();
}

int QtMessageBoxes::askOkNo(const std::string& text)
{
    MesQ box(m_parent);
    box.Label->setTextFormat(Qt::PlainText);
    box.Label->setText(qt(text));
    if (m_runner)
        m_runner->runModal(box);
    else
        box.exec();
    return box.answer();
}

QtPopupMenus::QtPopupMenus(Exec exec, QWidget* parent) : m_exec(std::move(exec)), m_parent(parent)
{
    if (!m_exec)
        m_exec = [](QMenu& menu, const QPoint& at) { return menu.exec(at); };
}

std::int64_t QtPopupMenus::popUp(const std::vector<MenuEntry>& entries, const MenuPlace& place)
{
    // An empty list offers nothing to choose: no menu.
    if (entries.empty())
        return kMenuNoChoice;
    QMenu menu(m_parent);
    addMenuEntries(menu, entries);
    const QPoint at = place.atMouse ? QCursor::pos() - QPoint(int(place.leftOfMouse), 0)
                                    : QPoint(int(place.x), int(place.y));
    QMenu* const outer = std::exchange(m_openMenu, &menu);
    const QAction* chosen = m_exec(menu, at);
    m_openMenu = outer;
    if (!chosen)
        return kMenuNoChoice;
    bool ok = false;
    const qlonglong tag = chosen->data().toLongLong(&ok);
    return ok ? tag : kMenuNoChoice;
}

void QtPopupMenus::updateOpenMenu(const std::vector<MenuEntry>& entries)
{
    if (!m_openMenu)
        return;
    // The entries' actions carry their tags, those of submenus too;
    // separators and a submenu's own caption carry none.
    const QList<QAction*> actions = m_openMenu->findChildren<QAction*>();
    auto update = [&](const auto& self, const std::vector<MenuEntry>& level) -> void {
        for (const MenuEntry& entry : level) {
            if (entry.separator)
                continue;
            if (!entry.submenu.empty()) {
                self(self, entry.submenu);
                continue;
            }
            for (QAction* action : actions) {
                bool tagged = false;
                const qlonglong tag = action->data().toLongLong(&tagged);
                if (tagged && tag == entry.tag)
                    action->setText(literalCaption(qt(entry.caption)));
            }
        }
    };
    update(update, entries);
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

void MessageBoxSaveFailureReporter::reportSaveFailure(const std::string& path, const std::string& cost)
{
    QString text = saveFailureMessage(qt(path));
    if (!cost.empty())
        text += QStringLiteral("\n\n") + qt(cost);
    PlainMessageBox box(QMessageBox::Warning, text, QMessageBox::Ok, m_parent);
    box.exec();
}

} // namespace vx
