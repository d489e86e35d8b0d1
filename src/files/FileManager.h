#pragma once
// The program file commands: all-data and user-bank files (loaded through the
// Bank Loader), single programs, the snapshot list's program-library files,
// the library-file listing and files dropped on the editor.
//
// Every load reads the chosen file whole (capped), checks all of it with the
// readers of ProgramFiles.h and only then changes anything; a refused file
// changes nothing and sends nothing, and the user is told which file was not
// loaded and why (a cancelled dialog says nothing). Every save writes exactly the path the
// dialog confirmed, atomically; a failed save keeps the old file and is
// told to the user through the save-failure reporter, naming the file.

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/FileServices.h"
#include "files/FileTypes.h"
#include "program/ProgramServices.h"
#include "program/VX_Program.h"
#include "state/ProgramParts.h"

namespace vx {

class SaveFailureReporter;

// The neighbours the commands call. Any may be null: the step that needs it
// is then left out (a load without a Bank Loader stages and shows nothing,
// a single program without a sender becomes the edit program unsent).
struct FileManagerServices {
    FileDialogs* dialogs = nullptr;
    SaveFailureReporter* failures = nullptr;
    MessageBoxes* notices = nullptr;
    BankLoaderView* bankLoader = nullptr;
    SnapshotList* snapshots = nullptr;
    SysexLog* sysexLog = nullptr;
    SysexSender* sender = nullptr;
    ProgramDisplay* display = nullptr;
};

class File_Manager {
public:
    File_Manager(ProgramParts app, FileManagerServices services);

    // A name made ready to be suggested as a file name: each of / \ | . , : ;
    // becomes a blank, control characters are dropped, blanks around the name
    // are removed.
    static QString checkFileName(const QString& name);
    // The exclusive messages of a file, F0 through F7 (see SortSysexFile).
    static std::vector<Block> Sort_Sysex_File(std::span<const std::uint8_t> data);

    void setServices(const FileManagerServices& services) { m_services = services; }
    const FileManagerServices& services() const { return m_services; }

    // The native path chosen in the last File_Load_As / File_Save_As dialog;
    // emptied as each starts, so it is empty after a cancelled dialog.
    QString FILEMAN_FileName;

    // The staging slots the bank file loaders fill and the Bank Loader reads
    // (0-299 for all data, 0-99 for a user bank; 300 unused). A load replaces
    // the programs of the slots it fills; the others keep theirs.
    std::array<VX_Program, 301> OBJ_P{};

    // Dialogs and whole files ------------------------------------------------

    // The whole chosen file; empty when the dialog was cancelled or the file
    // is empty; nothing when the file could not be read (or is too long).
    std::optional<Block> File_Load_As(const QString& title, const FileFilter& filter,
                                      const QString& suggested);
    // Asks for a path (the suggested name cleaned) and writes the bytes there.
    // False when cancelled or when the write failed (then reported).
    bool File_Save_As(std::span<const std::uint8_t> data, const QString& title,
                      const FileFilter& filter, const QString& suggested);

    // All-data and user-bank files -------------------------------------------

    // Programs 001-300 as 300 program dumps (112,800 bytes).
    bool Save_All_Data_As(const QString& name);
    // Stages an all-data file (dump or tagged form) into OBJ_P 0-299 and shows
    // the Bank Loader (mode 556). False when cancelled or refused.
    bool Load_All_Data_As();
    // Programs first..last as program dumps (37,600 bytes for 100 programs).
    bool Save_User_Bank_As(std::int64_t first, std::int64_t last, const QString& name);
    // Stages a user-bank file into OBJ_P 0-99 and shows the Bank Loader (mode
    // 555). False when cancelled or refused.
    bool Load_User_Bank_As();

    // Single programs and program libraries ---------------------------------

    // Writes the given edit-buffer dump (374 bytes) under a name suggested from
    // `name`. Nothing to write (empty data) is refused without a dialog.
    bool Save_Single_Program_As(std::span<const std::uint8_t> data, const QString& name);
    // The edit program as a single-program file, suggested under its name.
    bool Save_Edit_Program();
    // Loads a single-program file into the edit program and sends it. True
    // when a program was loaded.
    bool Load_RAM_Program_As();
    // Appends the records of a program-library file to the snapshot list,
    // read as the library reads its files. False when cancelled, refused, or
    // without records ("Nothing imported.").
    bool Load_Snap_Shots();
    // Writes the snapshot list as a program-library file; an empty list is
    // not saved: "Nothing to save." is shown and no dialog opens.
    bool Save_Snap_Shots(const QString& name);
    // Lists the exclusive messages of a library file in the sysex log; imports nothing.
    void Import_Vortalux_Lib();

    // A raw record, an edit-buffer dump or a program dump becomes the edit
    // program, is shown and sent to the edit buffer. False for anything else
    // (nothing said: the callers that know the file's name say it).
    bool Load_Program_Single_File(std::span<const std::uint8_t> data);

    // Dropped files: kind "ProgEdit" loads a single program into the editor;
    // "AllData" loads a tagged all-data file into the bank mirror and
    // refreshes the bank views. Anything refused changes nothing and is told.
    void Drop_File(const QString& path, const QString& kind);

private:
    // A kind of bank file: its reader, why it refuses a file, and its name in messages.
    struct BankFileReader {
        std::optional<std::vector<Block>> (*read)(std::span<const std::uint8_t>);
        std::string (*refusal)(std::span<const std::uint8_t>);
        std::string_view kind;
    };

    // Puts new programs with the records into OBJ_P from slot 0 on.
    void stage(const std::vector<Block>& records);
    // A bank file chosen in the open dialog, read whole by the reader, staged
    // and shown in the Bank Loader as `loaderKind` over slots 0-lastSlot.
    // False when cancelled or refused (nothing staged then).
    bool loadBankFile(const QString& title, const FileFilter& filter, const BankFileReader& reader, int loaderKind,
                      int lastSlot);
    // Load_Program_Single_File, telling the user when the file at path is refused.
    bool loadProgramFile(std::span<const std::uint8_t> data, const QString& path);
    // The file chosen in the open dialog, read whole; nothing when cancelled,
    // or (told) when it could not be read.
    std::optional<Block> chooseFile(const QString& title, const FileFilter& filter, std::string_view kind);
    // The data read from path, or nothing after telling that it could not be read.
    std::optional<Block> readable(std::optional<Block> data, const QString& path, std::string_view kind);
    static std::string fileNameOf(const QString& path);
    void tell(std::string_view text);
    // "The <kind> "<file name>" was not loaded. <reason> Nothing was taken from it."
    void tellRefused(std::string_view kind, const QString& path, const std::string& reason);

    ProgramParts m_app;
    FileManagerServices m_services;
};

namespace QXR_FileL_Module {
// Appends every whole record of a program-library file's "VortaluxLibr"
// section to the snapshot list, in file order. False (nothing added) when
// the file has no such section or an empty one.
bool Load_Snap_File(std::span<const std::uint8_t> data, SnapshotList& snapshots);
} // namespace QXR_FileL_Module

namespace FileDialogTitles {
inline constexpr const char* kSaveAllData = "Save Vortalux Data";
inline constexpr const char* kLoadAllData = "Load Vortalux Program Data";
inline constexpr const char* kSaveUserBank = "Save Vortalux Program Bank";
inline constexpr const char* kLoadUserBank = "Load Vortalux Program Bank";
inline constexpr const char* kSaveProgram = "Save Vortalux Program";
inline constexpr const char* kLoadProgram = "Load Vortalux Program";
inline constexpr const char* kLoadPrograms = "Load Vortalux Programs";
inline constexpr const char* kSaveLibrary = "Save Vortalux Program Library";
inline constexpr const char* kLoadLibrary = "Load Vortalux Library";
} // namespace FileDialogTitles

inline constexpr const char* kNothingToSave = "Nothing to save.";
inline constexpr const char* kUserBankSuggestedName = "Vortalux User Bank";

} // namespace vx
