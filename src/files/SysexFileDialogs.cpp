#include "files/SysexFileDialogs.h"

#include "state/ProgramParts.h"
#include "state/SettingsStore.h"
#include "files/FileTypes.h"
#include "files/ProgramFiles.h"
#include "files/WholeFile.h"

namespace vx {

namespace {

// A file shorter than this is read and then ignored.
constexpr std::size_t kMinSysexFileSize = 10;

const FileType* fileTypeOf(int type)
{
    return type == kRawSysexType ? &VX_FileTypes::RawSysex() : nullptr;
}

} // namespace

Files_Module::Files_Module(ProgramParts app, FileDialogs* dialogs, SaveFailureReporter* failures)
    : m_app(app), m_dialogs(dialogs), m_failures(failures)
{
}

void Files_Module::F_LOAD(int type, const QString& name, int subMode)
{
    if (!SetFileDial(type, 1, name))
        return;
    if (FILEMANData.size() < kMinSysexFileSize)
        return;
    if (type == kRawSysexType && subMode == kSubModeLibraryImport)
        LoadSysexFileToLibrary(FILEMANData);
    // Any other sub-mode keeps the bytes in FILEMANData only.
}

bool Files_Module::F_SAVE(int type, const QString& name)
{
    FILEMANFileName.clear();
    if (!fileTypeOf(type))
        return false;
    Block bytes = QXR_FileL_Module::SaveAllBanksasSysexFile(m_app.bank.EVL_PROG, m_app.synth.MIDI_CH);
    if (bytes.empty())
        return false;
    FILEMANData = std::move(bytes);
    return SetFileDial(type, 2, name);
}

bool Files_Module::SetFileDial(int type, int mode, const QString& name)
{
    const FileType* fileType = fileTypeOf(type);
    if (!fileType)
        return false;
    DefExt = QStringLiteral(".syx");
    FILEMANFileName = name;
    const FileFilter filter{fileType, nullptr};
    if (mode == 2) {
        FILEMANDialogTitle = QStringLiteral("Save ") + QString::fromLatin1(fileType->name) + QStringLiteral(" As");
        if (!m_dialogs)
            return false;
        const QString path = QString::fromStdString(
            m_dialogs->saveFile(FILEMANDialogTitle.toStdString(), filter, name.toStdString()));
        if (path.isEmpty())
            return false;
        FILEMANFileName = path;
        if (ZZZZZ::Save_File(path, FILEMANData))
            return true;
        if (m_failures)
            m_failures->reportSaveFailure(path.toStdString());
        return false;
    }
    if (mode == 1) {
        FILEMANDialogTitle = QStringLiteral("Load ") + QString::fromLatin1(fileType->name);
        FILEMANData.clear();
        if (!m_dialogs)
            return false;
        const QString path = QString::fromStdString(m_dialogs->openFile(FILEMANDialogTitle.toStdString(), filter, {}));
        if (path.isEmpty())
            return false;
        FILEMANFileName = path;
        auto data = ZZZZZ::Open_File(path);
        if (!data)
            return false;
        FILEMANData = std::move(*data);
        return true;
    }
    return false;
}

void Files_Module::LoadSysexFileToLibrary(const Block&)
{
}

} // namespace vx
