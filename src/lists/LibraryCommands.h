#pragma once
// What the library list does to the library: filing programs into a
// category, deleting, moving records to another category, copying to the
// program clipboard, writing records into the bank, emptying the library,
// importing files and taking drops. The list widget (ListBox_ProgLib_Class)
// passes its selection (rows of the current category, ascending); the Add
// To Librarian dialog files through the same object, so the library has one
// set of commands whatever window is open.
//
// After every change of the library or of its current category the
// commands tell their listeners (ChangeCategory); the list that shows the
// library redisplays it then, so no list edits its rows in place.
//
// Files, the synthesizer and the bank are reached through the library's
// host (library/LibraryHost.h): without one, the commands that need it do
// nothing. Writes into the bank go through the transmit queue there (one
// program per acknowledgement, after any write still waiting).
//
// An import takes programs only from a file it recognises whole: a library
// file, a single program (316-byte record, 374-byte edit-buffer dump,
// 376-byte program dump), an all-data or user-bank file, or a sysex file of
// program dumps. Each program is filed under its own category. When nothing
// was taken the user is told ("Nothing imported.", or why a damaged library
// file was refused) and the import answers false.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lists/DragCarrier.h"
#include "midi/EngineViews.h"
#include "program/VX_Program.h"

namespace vx {

struct BankState;
struct ListsState;
class LibraryHost;
class Library_Class;
class MessageBoxes;

inline constexpr const char* kNothingImported = "Nothing imported.";
inline constexpr const char* kSortIntoCategoriesQuestion = "Sort programs into corresponding library categories?";
inline constexpr const char* kSaveLibraryQuestion = "Would you like to save changes to the library?";
inline constexpr const char* kLoadProgramsTitle = "Load Vortalux Programs";

class LibraryCommands final : public LibraryStore {
public:
    // `questions`: Yes/No and Yes/No/Cancel questions and messages; none:
    // every question answers No (Cancel) and nothing is told.
    LibraryCommands(ListsState& lists, BankState& bank, MessageBoxes* questions);

    Library_Class& library();
    drag_Class_Prg& carrier();
    LibraryHost* host();

    // Listeners of ChangeCategory, one per key (a list, a window).
    void listen(const void* key, std::function<void()> changed);
    void unlisten(const void* key);
    // Tells every listener that the library or its current category changed.
    void ChangeCategory();

    // Filing ------------------------------------------------------------
    // A whole 316-byte record filed under c, which becomes current; any other
    // block changes nothing and tells nothing. (Also where the edit buffer
    // asked for by the bank manager's ADD CURRENT PROGRAM is filed.)
    void fun_Add_Program(std::span<const std::uint8_t> block, std::int64_t c) override;
    // Copies of bank programs (0-299) filed under c, or each under its own
    // category when c is negative; one program with c given makes c current.
    void fun_Add_ProgramsFromBankToLIB(std::span<const std::int64_t> programs, std::int64_t unused, std::int64_t c);
    // Copies of the programs filed under c; nothing for none.
    void fun_Add_ProgramsToCat(std::span<const VX_Program> programs, std::int64_t c);
    // The clipboard's programs filed under c; the clipboard stays.
    void fun_Add_FromCopyToLib(std::int64_t c);
    // The library drag buffer filed under c (each under its own category for
    // a negative c); c given becomes current.
    void fun_Add_FromDragToLib(std::int64_t c);
    // All 300 bank programs, after "Sort programs into corresponding library
    // categories?": Yes each under its own category, No under the current
    // one, Cancel nothing (false).
    bool fun_Add_BankToLib();

    // Deleting, moving, copying (rows of the current category) -----------
    void fun_DeleteSelected(std::span<const std::int64_t> rows);
    void fun_DeleteCurrentCat();
    // Every category emptied, category 0 current.
    void fun_Delete_All();
    // A library holding records asks "Would you like to save changes to the
    // library?": Yes saves it through the save dialog first (a cancelled or
    // failed save keeps the library), No empties it at once, Cancel keeps it.
    // True when the library was emptied.
    bool fun_New_Library();
    // The rows' records move to the end of category c (0-30) with c as their
    // category; one row moved makes c current. Nothing for c the current
    // category or no category.
    void fun_MoveFromCurCatToOtherCat(std::span<const std::int64_t> rows, std::int64_t c);
    // The clipboard becomes copies of the rows' records, in row order.
    void fun_CopyProgramsFromLib(std::span<const std::int64_t> rows);
    // Makes c current.
    void Select_CurCat(std::int64_t c);
    // Renames record i of category c (the rename dialog's OK).
    void renameRecord(std::int64_t c, std::int64_t i, std::string_view name);

    // Writing to the bank ---------------------------------------------------
    // The rows' records written from bank program `first` on (the program
    // selected in the bank list; negative: nothing), after the question.
    bool fun_WriteProgramsFromLib(std::int64_t first, std::span<const std::int64_t> rows);
    // Asks title + question (Yes/No); on Yes queues record rows[i] of
    // category c for program first + i, i = 0 .. last - first, and starts
    // the queue. Rows past program 300 are not written.
    bool EXE_WriteProgramsFromLib(std::int64_t first, std::int64_t last, std::int64_t c, const std::string& title,
                                  const std::string& question, std::span<const std::int64_t> rows);

    // Auditions record i of the current category (one edit-buffer dump).
    bool SEND(std::int64_t i);

    // Import ------------------------------------------------------------
    // The open dialog "Load Vortalux Programs" offering raw sysex, single
    // program, all-data and library files, then Import_Data. False when
    // cancelled or nothing was taken.
    bool Load_LibraryPrg_Import_As(std::string_view unused = {});
    // The same dialog for library files alone.
    bool Load_LibraryPrg_As(std::string_view unused = {});
    // Takes the contents of a file (named for messages): a library file, a
    // single program, or a bank of program dumps. False, after telling the
    // user, when nothing was taken.
    bool Import_Data(std::span<const std::uint8_t> contents, std::string_view fileName = {});
    // A single program (316, 374 or 376 bytes) filed under its own category,
    // which becomes current.
    bool Load_Program_Single_to_Lib(std::span<const std::uint8_t> contents);
    // The programs of an all-data file, a user-bank file or a sysex file of
    // program dumps, each filed under its own category.
    bool Load_LibraryPrgSysex_File(std::span<const std::uint8_t> contents);

    // Drops ------------------------------------------------------------------
    // A drop of the drag in progress onto the library list or a category box
    // (category c): from the library list onto the library list, one record
    // changes places with the record under the mouse (several: nothing);
    // from any other list the dragged programs are filed under c. The
    // carrier is emptied. A payload that is not the drag in progress changes
    // nothing. True when the library changed.
    bool drop_toLibList(const std::optional<DragPayload>& payload, std::int64_t c, std::string_view targetTag);
    // Exchanges the records at the drag's source and target rows of category c.
    bool Drag_End_Lib(std::int64_t c);

private:
    bool ask(const std::string& text);
    void tell(const std::string& text);
    bool fileUnderOwnCategories(std::span<const Block> records);

    ListsState& m_lists;
    BankState& m_bank;
    MessageBoxes* m_questions;
    std::vector<std::pair<const void*, std::function<void()>>> m_listeners;
};

} // namespace vx
