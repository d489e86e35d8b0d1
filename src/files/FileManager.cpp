#include "files/FileManager.h"

#include <QFileInfo>

#include "state/ProgramParts.h"
#include "state/SettingsStore.h"
#include "files/AppDataFile.h"
#include "files/ProgramFiles.h"
#include "files/WholeFile.h"
#include "library/LibraryFile.h"

namespace vx {

namespace {

using namespace FileDialogTitles;

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

constexpr FileFilter kAllDataFilter{&VX_FileTypes::kVX_AllData, &VX_FileTypes::kRawSysex};
constexpr FileFilter kUserBankFilter{&VX_FileTypes::kVX_UserBank, &VX_FileTypes::kRawSysex};
constexpr FileFilter kProgramSaveFilter{&VX_FileTypes::kVX_SingleProgram, nullptr};
constexpr FileFilter kProgramLoadFilter{&VX_FileTypes::kVX_SingleProgram, &VX_FileTypes::kRawSysex};
constexpr FileFilter kProgramLibraryFilter{&VX_FileTypes::kVX_Library, nullptr};
constexpr FileFilter kLibraryFilter{&VX_FileTypes::kVortaluxLibrary, nullptr};

// What the refusals call each kind of file.
constexpr std::string_view kProgramFileKind = "program file";
constexpr std::string_view kAllDataFileKind = "all-data file";
constexpr std::string_view kUserBankFileKind = "user bank file";
constexpr std::string_view kSnapshotFileKind = "snapshot file";

constexpr std::string_view kUnreadable = "It could not be read: it is missing, not a file, unreadable, or larger than 64 MiB.";

} // namespace

QString File_Manager::checkFileName(const QString& name)
{
    // UTF-8 keeps every character the rule looks at as one byte of its own
    // (all of them ASCII) and puts no byte below 0x80 inside another character.
    return QString::fromStdString(QXR_FileL_Module::checkFileName(name.toStdString()));
}

std::vector<Block> File_Manager::Sort_Sysex_File(std::span<const std::uint8_t> data)
{
    return QXR_FileL_Module::SortSysexFile(data);
}

File_Manager::File_Manager(ProgramParts app, FileManagerServices services)
    : m_app(app), m_services(services)
{
}

std::optional<Block> File_Manager::File_Load_As(const QString& title, const FileFilter& filter,
                                                const QString& suggested)
{
    FILEMAN_FileName.clear();
    if (!m_services.dialogs)
        return Block();
    const QString path = QString::fromStdString(m_services.dialogs->openFile(
        title.toStdString(), filter, File_Manager::checkFileName(suggested).toStdString()));
    if (path.isEmpty())
        return Block();
    FILEMAN_FileName = path;
    return ZZZZZ::Open_File(path);
}

bool File_Manager::File_Save_As(std::span<const std::uint8_t> data, const QString& title,
                                const FileFilter& filter, const QString& suggested)
{
    FILEMAN_FileName.clear();
    if (!m_services.dialogs)
        return false;
    const QString path = QString::fromStdString(m_services.dialogs->saveFile(
        title.toStdString(), filter, File_Manager::checkFileName(suggested).toStdString()));
    if (path.isEmpty())
        return false;
    FILEMAN_FileName = path;
    if (ZZZZZ::Save_File(path, data))
        return true;
    if (m_services.failures)
        m_services.failures->reportSaveFailure(path.toStdString());
    return false;
}

bool File_Manager::Save_All_Data_As(const QString& name)
{
    const Block data = QXR_FileL_Module::SaveAllBanksasSysexFile(m_app.bank.EVL_PROG, m_app.synth.MIDI_CH);
    return File_Save_As(data, text(kSaveAllData), kAllDataFilter, name);
}

bool File_Manager::Load_All_Data_As()
{
    return loadBankFile(text(kLoadAllData), kAllDataFilter, {QXR_FileL_Module::readAllDataFile,
                        QXR_FileL_Module::allDataRefusal, kAllDataFileKind}, kBankLoaderAllData, 299);
}

bool File_Manager::Save_User_Bank_As(std::int64_t first, std::int64_t last, const QString& name)
{
    const Block data = QXR_FileL_Module::Collect_Programs_Syx(m_app.bank.EVL_PROG, first, last, m_app.synth.MIDI_CH);
    if (data.empty())
        return false;
    return File_Save_As(data, text(kSaveUserBank), kUserBankFilter, name);
}

bool File_Manager::Load_User_Bank_As()
{
    return loadBankFile(text(kLoadUserBank), kUserBankFilter, {QXR_FileL_Module::readUserBankFile,
                        QXR_FileL_Module::userBankRefusal, kUserBankFileKind}, kBankLoaderUserBank, 99);
}

bool File_Manager::loadBankFile(const QString& title, const FileFilter& filter, const BankFileReader& reader,
                                int loaderKind, int lastSlot)
{
    const auto data = chooseFile(title, filter, reader.kind);
    if (!data)
        return false;
    const auto records = reader.read(*data);
    if (!records) {
        tellRefused(reader.kind, FILEMAN_FileName, reader.refusal(*data));
        return false;
    }
    stage(*records);
    if (m_services.bankLoader)
        m_services.bankLoader->Show_PST(loaderKind, 0, lastSlot);
    return true;
}

bool File_Manager::Save_Single_Program_As(std::span<const std::uint8_t> data, const QString& name)
{
    FILEMAN_FileName.clear();
    if (data.empty())
        return false;
    return File_Save_As(data, text(kSaveProgram), kProgramSaveFilter, name);
}

bool File_Manager::Save_Edit_Program()
{
    const Block dump = m_app.editor.EVL_EDIT.Format_Program_EDIT(m_app.synth.MIDI_CH);
    const std::string name = m_app.editor.EVL_EDIT.Name();
    // Names are shown as Latin-1: any byte is one character.
    return Save_Single_Program_As(dump, QString::fromLatin1(name));
}

bool File_Manager::Load_RAM_Program_As()
{
    const auto data = chooseFile(text(kLoadProgram), kProgramLoadFilter, kProgramFileKind);
    return data && loadProgramFile(*data, FILEMAN_FileName);
}

bool File_Manager::loadProgramFile(std::span<const std::uint8_t> data, const QString& path)
{
    if (Load_Program_Single_File(data))
        return true;
    tellRefused(kProgramFileKind, path, QXR_FileL_Module::singleProgramRefusal(data));
    return false;
}

bool File_Manager::Load_Program_Single_File(std::span<const std::uint8_t> data)
{
    const auto record = QXR_FileL_Module::singleProgramRecord(data);
    if (!record)
        return false;
    VX_Program program;
    program.SetData(*record);
    if (m_services.sender && m_services.display) {
        m_app.editor.sendEdit(program, true, dumpRoute(m_app, *m_services.sender), *m_services.display);
    } else {
        m_app.editor.EVL_EDIT.SetData(*record);
        if (m_services.display)
            m_services.display->Display_Sound(m_app.editor.EVL_EDIT);
    }
    return true;
}

bool File_Manager::Load_Snap_Shots()
{
    const auto data = chooseFile(text(kLoadPrograms), kProgramLibraryFilter, kSnapshotFileKind);
    if (!data)
        return false;
    const LibraryFile::Parsed parsed = LibraryFile::parseSnapshots(*data);
    if (!parsed.ok()) {
        tellRefused(kSnapshotFileKind, FILEMAN_FileName, LibraryFile::refusalReason(parsed));
        return false;
    }
    if (parsed.recordCount() == 0) {
        tell(LibraryFile::kNothingImported);
        return false;
    }
    return !m_services.snapshots || QXR_FileL_Module::Load_Snap_File(*data, *m_services.snapshots);
}

bool File_Manager::Save_Snap_Shots(const QString& name)
{
    FILEMAN_FileName.clear();
    const std::vector<VX_Program> none;
    const std::vector<VX_Program>& programs = m_services.snapshots ? m_services.snapshots->snapshots() : none;
    if (programs.empty()) {
        if (m_services.notices)
            m_services.notices->message(kNothingToSave);
        return false;
    }
    const Block image = QXR_FileL_Module::snapFileImage(programs);
    return File_Save_As(image, text(kSaveLibrary), kProgramLibraryFilter, name);
}

void File_Manager::Import_Vortalux_Lib()
{
    const auto data = File_Load_As(text(kLoadLibrary), kLibraryFilter, QString());
    if (!data || !m_services.sysexLog)
        return;
    for (const Block& message : Sort_Sysex_File(*data))
        m_services.sysexLog->PrintXR(message);
}

void File_Manager::Drop_File(const QString& path, const QString& kind)
{
    const bool program = kind == QLatin1String("ProgEdit");
    if (path.isEmpty() || (!program && kind != QLatin1String("AllData")))
        return;
    const std::string_view fileKind = program ? kProgramFileKind : kAllDataFileKind;
    const auto data = readable(ZZZZZ::Open_File(path), path, fileKind);
    if (!data)
        return;
    if (program) {
        loadProgramFile(*data, path);
    } else if (QXR_FileL_Module::Load_Synth_All(m_app.bank.EVL_PROG, *data)) {
        if (m_services.display)
            m_services.display->UpdateBanks(true);
    } else {
        tellRefused(fileKind, path, QXR_FileL_Module::dataSectionRefusal(*data));
    }
}

std::optional<Block> File_Manager::chooseFile(const QString& title, const FileFilter& filter,
                                              std::string_view kind)
{
    std::optional<Block> data = File_Load_As(title, filter, QString());
    if (FILEMAN_FileName.isEmpty())
        return std::nullopt; // cancelled: nothing to say
    return readable(std::move(data), FILEMAN_FileName, kind);
}

std::optional<Block> File_Manager::readable(std::optional<Block> data, const QString& path, std::string_view kind)
{
    // A path that names no file reads as empty: it is told as unreadable, not as an empty file.
    if (!data || !QFileInfo(path).isFile()) {
        tellRefused(kind, path, std::string(kUnreadable));
        return std::nullopt;
    }
    return data;
}

std::string File_Manager::fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName().toStdString();
}

void File_Manager::tell(std::string_view text)
{
    if (m_services.notices)
        m_services.notices->message(std::string(text));
}

void File_Manager::tellRefused(std::string_view kind, const QString& path, const std::string& reason)
{
    tell(LibraryFile::refusedFileMessage(kind, fileNameOf(path), reason));
}

void File_Manager::stage(const std::vector<Block>& records)
{
    for (std::size_t k = 0; k < records.size() && k < 300; ++k) {
        VX_Program program;
        program.SetData(records[k]);
        OBJ_P[k] = std::move(program);
    }
}

bool QXR_FileL_Module::Load_Snap_File(std::span<const std::uint8_t> data, SnapshotList& snapshots)
{
    const auto records = readSnapFile(data);
    if (!records)
        return false;
    for (const Block& record : *records) {
        VX_Program program;
        program.SetData(record);
        snapshots.AddSnapShot(program);
    }
    return true;
}

} // namespace vx
