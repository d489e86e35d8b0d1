#include "files/WholeFile.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "files/FileManager.h"

namespace vx {

namespace ZZZZZ {

std::optional<Block> Open_File(const QString& path)
{
    if (path.isEmpty())
        return Block();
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

void MOKBox(WindowFlags& windows, QuestionBox& box, const QString& text)
{
    const int answer = box.askOkNo(text);
    windows.OKSelect = answer >= 0 && answer <= 2 ? answer : 0;
}

} // namespace ZZZZZ

namespace FileH {

QString Dialog_Load(FileDialogs& dialogs, const QString& title, const FileFilter& filter,
                    const QString& suggested)
{
    return dialogs.openFile(title, filter, suggested);
}

QString Dialog_Save(FileDialogs& dialogs, const QString& title, const FileFilter& filter,
                    const QString& suggested)
{
    return dialogs.saveFile(title, filter, File_Manager::checkFileName(suggested));
}

Block Load_Binary_File(const QString& path)
{
    if (path.isEmpty())
        return {};
    return readWholeFile(path).value_or(Block());
}

} // namespace FileH

} // namespace vx
