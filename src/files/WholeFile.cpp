#include "files/WholeFile.h"

#include <QFileInfo>

#include "state/WindowFlags.h"
#include "state/SettingsStore.h"
#include "files/FileManager.h"

namespace vx {

namespace ZZZZZ {

std::optional<Block> Open_File(const QString& path)
{
    if (path.isEmpty())
        return Block();
    removeInterruptedSavesOf(path);
    const QFileInfo info(path);
    if (!info.exists())
        return Block();
    return readWholeFile(path);
}

bool Save_File(const QString& path, std::span<const std::uint8_t> data)
{
    return writeWholeFileAtomic(path, data);
}

bool Save_Settings(const QString& path, std::span<const std::uint8_t> data)
{
    return writeWholeFileAtomic(path, data);
}

void MOKBox(WindowFlags& windows, MessageBoxes& box, const QString& text)
{
    const int answer = box.askOkNo(text.toStdString());
    windows.OKSelect = answer >= 0 && answer <= 2 ? answer : 0;
}

} // namespace ZZZZZ

namespace FileH {

QString Dialog_Load(FileDialogs& dialogs, const QString& title, const FileFilter& filter,
                    const QString& suggested)
{
    return QString::fromStdString(dialogs.openFile(title.toStdString(), filter, suggested.toStdString()));
}

QString Dialog_Save(FileDialogs& dialogs, const QString& title, const FileFilter& filter,
                    const QString& suggested)
{
    return QString::fromStdString(
        dialogs.saveFile(title.toStdString(), filter, File_Manager::checkFileName(suggested).toStdString()));
}

Block Load_Binary_File(const QString& path)
{
    if (path.isEmpty())
        return {};
    removeInterruptedSavesOf(path);
    return readWholeFile(path).value_or(Block());
}

bool Save_Document(FileDialogs& dialogs, SaveFailureReporter* failures, std::span<const std::uint8_t> bytes,
                   const QString& title, const FileFilter& filter, const QString& suggested)
{
    const QString path = Dialog_Save(dialogs, title, filter, suggested);
    if (path.isEmpty())
        return false;
    if (ZZZZZ::Save_File(path, bytes))
        return true;
    if (failures)
        failures->reportSaveFailure(path.toStdString());
    return false;
}

std::optional<Block> Open_Document(FileDialogs& dialogs, const QString& title, const FileFilter& filter,
                                   std::string& chosenName)
{
    const QString path = Dialog_Load(dialogs, title, filter, {});
    if (path.isEmpty())
        return std::nullopt;
    chosenName = QFileInfo(path).fileName().toStdString();
    return ZZZZZ::Open_File(path).value_or(Block());
}

} // namespace FileH

} // namespace vx
