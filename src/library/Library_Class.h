#pragma once
// The program library, with the program clipboard and the library drag
// buffer that every program list shares. One instance for the whole run.
//
// Library: 31 categories (0-8 the synthesizer's program categories, 9-30 the
// library's own), each one byte block holding 316-byte records back to back:
// record k of a category occupies bytes 316 k .. 316 k + 315. Records have no
// identity but their position; removing one moves those behind it forward.
// Byte 12 of every stored record equals the index of its category, because
// records enter only through AddItem, which writes it.
//
// Clipboard (COPY) and drag buffer (DRAG): lists of programs that grow as
// needed; every entry holds its own copy of the record it was made from, so
// renaming or recategorising the source later does not change what a paste
// writes. Copy commands empty the clipboard and fill it; pastes read it and
// leave it as it was. Neither is saved.
//
// Bad arguments (a category outside 0-30, a record index outside the
// category, a block that is not a whole record where one is needed) are
// refused: reads answer their empty result, writes change nothing.
//
// The library file (format in LibraryFile.h): loaded from the settings
// folder at start-up (PreLoad_Lib), written back at quit (PreSave_Lib),
// saved to and merged from documents on the user's command. A file is
// checked whole before anything of it is filed; a refused file changes
// nothing, and at start-up it is kept aside so that the save at quit does
// not replace it. What the library needs of the program around it (files,
// dialogs, questions, the synthesizer) it asks of its LibraryHost.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

class LibraryHost;

// The drag texts drag_ToBankProgram writes for.
inline constexpr std::string_view kDragObjProgram = "Obj_Program";
inline constexpr std::string_view kDragObjLibrary = "Obj_Library";

class Library_Class {
public:
    static constexpr std::int64_t kCategories = 31;
    static constexpr std::int64_t ItemSize = static_cast<std::int64_t>(kRecordSize);

    // Store ---------------------------------------------------------------

    // Appends a copy of the record under category c with its byte 12 set to
    // c; the given block is not changed. Only whole 316-byte records.
    bool AddItem(std::span<const std::uint8_t> record, std::int64_t c);
    // Removes record i of category c; nothing for an index outside it.
    void DeleteItem(std::int64_t i, std::int64_t c);
    // Removes every record whose index is listed; the others keep their order.
    void DeleteItemS(std::span<const std::int64_t> indices, std::int64_t c);
    // A copy of record i of category c; empty when there is none.
    Block getItem(std::int64_t i, std::int64_t c) const;
    // The record's 12 name bytes; name bytes below 20 are first made blanks
    // in the stored record. Empty for a record that does not exist.
    std::string get_Name(std::int64_t c, std::int64_t i);
    // Writes the text, cut to 12 bytes or padded with blanks, into bytes 0-11.
    bool set_Name(std::int64_t c, std::int64_t i, std::string_view text);
    // Overwrites record i of category c with the first 316 bytes of the block.
    bool ReplaceItem(std::int64_t c, std::int64_t i, std::span<const std::uint8_t> block);
    std::int64_t getCatSize(std::int64_t c) const;
    void ClearCat(std::int64_t c);
    void ClearAll();
    // True when any of the 31 categories holds a whole record.
    bool hasData() const;
    std::int64_t get_Cat(std::int64_t c, std::int64_t i) const;     // byte 12, 0 when absent
    bool getPar_Arp(std::int64_t c, std::int64_t i) const;          // byte 298 above 0
    bool getPar_Uni(std::int64_t, std::int64_t) const { return false; }
    std::string get_BPM(std::int64_t c, std::int64_t i) const;      // "BPM 120", empty when absent

    // The block of category c (empty for a category outside 0-30).
    const Block& category(std::int64_t c) const;

    // The program around the library: its files, dialogs, questions and the
    // synthesizer (not owned; null: those operations do nothing).
    void setHost(LibraryHost* host) { m_host = host; }
    LibraryHost* host() const { return m_host; }
    // The selected model (read at every call) for the category names the
    // file's header carries; unbound: the first model.
    void bindModel(const bool* arc) { m_arc = arc; }
    bool arc() const { return m_arc && *m_arc; }

    // Library file ----------------------------------------------------------

    // Saves the library as a document through the save dialog (title "Save
    // Vortalux Program Library", the library file type, the suggested name).
    // An empty library shows "Nothing to save." and opens no dialog. True
    // when the file was written; a failed write keeps the old file and is told.
    bool file_Save_Library_As(const std::string& suggestedName);
    // Asks for a library document and merges it into the library. A file that
    // is no library, or a damaged one, is refused whole and named in a
    // message; one without records says "Nothing imported.". True when
    // records were taken.
    bool file_Load_Library_As();
    // Merges a library file's records into the library, each under the
    // category of its byte 12, after the records already there, and keeps
    // the file's category header (CAT_DATA). The whole file is checked first:
    // anything refused (LibraryFile::parse) changes nothing. True when at
    // least one record was taken.
    bool file_Load(std::span<const std::uint8_t> contents);
    // Start-up: merges "vx_QvzLib.ini" of the settings folder. A file that
    // cannot be read or is refused is kept aside (the library starts empty).
    void PreLoad_Lib();
    // Quit: writes the library as "vx_QvzLib.ini", an empty library as the two
    // tags alone. False when the write failed (the old file stays; told).
    bool PreSave_Lib();
    // The complete file image (the two tags alone for an empty library).
    Block file_LibCollect() const;
    // The records of categories 0-30 joined in order.
    Block Collect_Data() const;
    // The category header for the model selected now.
    std::string cat_getCategories() const;
    std::string cat_FormatHeader(std::int64_t n) const;
    // The name of category n as the last loaded file's header has it (empty
    // when it has none for n).
    std::string get_CategoryName(std::int64_t n) const;
    // The bytes between two tags (LibraryFile::GET_DATA_FROM_BLOCK).
    static Block GET_DATA_FROM_BLOCK(std::string_view startTag, std::string_view endTag,
                                     std::span<const std::uint8_t> text);

    // Transfers -------------------------------------------------------------

    // Auditions record i of category c: sends it as an edit-buffer dump
    // (nothing else is sent; the editor follows while live editing is on).
    // False, sending nothing, for a record that does not exist.
    bool SEND_Item(std::int64_t i, std::int64_t c);
    // Asks the synthesizer for its edit buffer, which becomes the clipboard's
    // only entry when it arrives.
    void copy_Add_EditProgram();
    // The clipboard's first entry becomes the edit program and is sent to the
    // edit buffer. False for an empty clipboard.
    bool copy_PasteToEdit();
    // After the question "Write to/Replace Program(s): ... in the Bank?", the
    // clipboard's entries are written to bank programs first, first + 1, ...
    // (never past 300) through the transmit queue. The clipboard stays.
    // False when nothing was written (first outside 0-299, empty clipboard,
    // answer No). The first argument is not used.
    bool copy_PasteToBank(std::int64_t unused, std::int64_t first);
    // The drag buffer's entries written from bank program `first` on, after
    // the question "Replace: ...?", through the transmit queue; only for a
    // drag whose text is "Obj_Program" or "Obj_Library". The buffer is
    // emptied after a write. False when nothing was written.
    bool drag_ToBankProgram(std::string_view dragText, std::int64_t unused, std::int64_t first);
    // Paste hooks of the Bank Loader's lists: they take nothing.
    void copy_Add_ProgramsFromPstLoader(std::int64_t) {}
    void copy_Add_ProgramsFromPstSaver(std::int64_t) {}

    // Program clipboard ---------------------------------------------------

    std::int64_t COPY_COUNT() const { return static_cast<std::int64_t>(COPY.size()); }
    // Appends a copy of the program (after emptying the clipboard when reset).
    void copy_Add_OneProgram(const VX_Program& program, bool reset);
    // Appends copies of the programs, in order.
    void copy_Add_Programs(std::span<const VX_Program> programs, bool reset);
    // Appends copies of the listed records of category c, in list order.
    void copy_Add_ProgramsFromLib(std::span<const std::int64_t> indices, std::int64_t c, bool reset);
    void clearCopy() { COPY.clear(); }
    // "" for an empty clipboard; the first trimmed name; with full, two
    // names joined by " and ", more than two by " ... " (first and last).
    std::string Copy_RangeString(bool full) const;

    // Library drag buffer -------------------------------------------------

    std::int64_t DRAG_COUNT() const { return static_cast<std::int64_t>(DRAG.size()); }
    void drag_Add_Program(const VX_Program& program, bool reset);
    void drag_Add_Programs(std::span<const VX_Program> programs, bool reset);
    // Files every drag-buffer entry under c (a negative c: under each entry's
    // own category 0-8), then empties the buffer.
    void drag_ToLib(std::int64_t c);
    void drag_ToPhantom() { DRAG.clear(); }

    // Fields the library list and the bank manager read and set.
    std::int64_t Current_Cat = 0;   // category the library list shows, 0-30
    std::string CAT_DATA;           // its category-name text

    std::vector<VX_Program> COPY;   // the program clipboard, entries in copy order
    std::vector<VX_Program> DRAG;   // the library drag buffer

private:
    // Files every record of a checked payload under its category byte.
    void fileRecords(std::span<const std::uint8_t> records);

    static bool validCategory(std::int64_t c) { return c >= 0 && c < kCategories; }
    // Byte offset of record i in category c, or -1 when it does not exist.
    std::int64_t recordStart(std::int64_t c, std::int64_t i) const;
    // The 316 bytes of record i in category c; empty when it does not exist.
    std::span<std::uint8_t> record(std::int64_t c, std::int64_t i);
    std::span<const std::uint8_t> record(std::int64_t c, std::int64_t i) const;

    std::array<Block, kCategories> DATAS{};
    LibraryHost* m_host = nullptr;
    const bool* m_arc = nullptr;
};

} // namespace vx
