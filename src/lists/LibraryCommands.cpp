#include "lists/LibraryCommands.h"

#include <algorithm>

#include "state/BankState.h"
#include "state/ListsState.h"
#include "base/Dialogs.h"
#include "files/FileTypes.h"
#include "files/ProgramFiles.h"
#include "library/LibraryFile.h"
#include "library/LibraryHost.h"
#include "library/Library_Class.h"
#include "lists/LibraryListPlans.h"

namespace vx {

namespace {

bool validCategory(std::int64_t c)
{
    return c >= 0 && c < Library_Class::kCategories;
}

VX_Program programOf(std::span<const std::uint8_t> record)
{
    VX_Program program;
    program.SetData(record);
    return program;
}

} // namespace

LibraryCommands::LibraryCommands(ListsState& lists, BankState& bank, MessageBoxes* questions)
    : m_lists(lists), m_bank(bank), m_questions(questions)
{
}

Library_Class& LibraryCommands::library()
{
    return m_lists.PLIB;
}

drag_Class_Prg& LibraryCommands::carrier()
{
    return m_lists.DRAG_P;
}

LibraryHost* LibraryCommands::host()
{
    return library().host();
}

void LibraryCommands::listen(const void* key, std::function<void()> changed)
{
    unlisten(key);
    m_listeners.emplace_back(key, std::move(changed));
}

void LibraryCommands::unlisten(const void* key)
{
    std::erase_if(m_listeners, [key](const auto& listener) { return listener.first == key; });
}

void LibraryCommands::ChangeCategory()
{
    // A listener may redisplay a list that then listens anew: tell a copy.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        if (listener.second)
            listener.second();
}

bool LibraryCommands::ask(const std::string& text)
{
    return m_questions && m_questions->askYesNo(text);
}

void LibraryCommands::tell(const std::string& text)
{
    if (m_questions)
        m_questions->message(text);
}

// ---- filing --------------------------------------------------------------------

void LibraryCommands::fun_Add_Program(std::span<const std::uint8_t> block, std::int64_t c)
{
    if (block.size() != kRecordSize || !library().AddItem(block, c))
        return;
    library().Current_Cat = c;
    ChangeCategory();
}

void LibraryCommands::fun_Add_ProgramsFromBankToLIB(std::span<const std::int64_t> programs, std::int64_t,
                                                    std::int64_t c)
{
    for (const std::int64_t n : programs) {
        if (n < 0 || n >= kBankProgramCount)
            continue;
        VX_Program copy = m_bank.EVL_PROG[static_cast<std::size_t>(n)];
        if (!copy.hasWholeRecord())
            continue;
        library().AddItem(*copy.Data, c < 0 ? copy.Cat() : c);
    }
    if (programs.size() == 1 && validCategory(c))
        library().Current_Cat = c;
    ChangeCategory();
}

void LibraryCommands::fun_Add_ProgramsToCat(std::span<const VX_Program> programs, std::int64_t c)
{
    if (programs.empty())
        return;
    for (const VX_Program& program : programs)
        if (program.hasWholeRecord())
            library().AddItem(*program.Data, c);
    ChangeCategory();
}

void LibraryCommands::fun_Add_FromCopyToLib(std::int64_t c)
{
    // Read from a copy: filing never changes the clipboard.
    const std::vector<VX_Program> clipboard = library().COPY;
    for (const VX_Program& program : clipboard)
        if (program.hasWholeRecord())
            library().AddItem(*program.Data, c);
    ChangeCategory();
}

void LibraryCommands::fun_Add_FromDragToLib(std::int64_t c)
{
    library().drag_ToLib(c);
    if (validCategory(c))
        library().Current_Cat = c;
    ChangeCategory();
}

bool LibraryCommands::fun_Add_BankToLib()
{
    const int answer = m_questions ? m_questions->askYesNoCancel(kSortIntoCategoriesQuestion) : MessageBoxes::kCancel;
    if (answer != MessageBoxes::kYes && answer != MessageBoxes::kNo)
        return false;
    const bool ownCategories = answer == MessageBoxes::kYes;
    for (std::int64_t n = 0; n < kBankProgramCount; ++n) {
        VX_Program copy = m_bank.EVL_PROG[static_cast<std::size_t>(n)];
        if (copy.hasWholeRecord())
            library().AddItem(*copy.Data, ownCategories ? copy.Cat() : library().Current_Cat);
    }
    ChangeCategory();
    return true;
}

// ---- deleting, moving, copying ---------------------------------------------------

void LibraryCommands::fun_DeleteSelected(std::span<const std::int64_t> rows)
{
    if (rows.empty())
        return;
    library().DeleteItemS(rows, library().Current_Cat);
    ChangeCategory();
}

void LibraryCommands::fun_DeleteCurrentCat()
{
    library().ClearCat(library().Current_Cat);
    ChangeCategory();
}

void LibraryCommands::fun_Delete_All()
{
    library().Current_Cat = 0;
    library().ClearAll();
    ChangeCategory();
}

bool LibraryCommands::fun_New_Library()
{
    if (library().hasData()) {
        const int answer = m_questions ? m_questions->askYesNoCancel(kSaveLibraryQuestion) : MessageBoxes::kCancel;
        if (answer == MessageBoxes::kYes) {
            // The library goes only once it is safely in a file.
            if (!library().file_Save_Library_As(std::string()))
                return false;
        } else if (answer != MessageBoxes::kNo) {
            return false;
        }
    }
    fun_Delete_All();
    return true;
}

void LibraryCommands::fun_MoveFromCurCatToOtherCat(std::span<const std::int64_t> rows, std::int64_t c)
{
    Library_Class& lib = library();
    const std::int64_t from = lib.Current_Cat;
    // A category that cannot take them must not lose them either.
    if (c == from || !validCategory(c))
        return;
    std::vector<std::int64_t> moved;
    Block block;
    for (const std::int64_t row : rows) {
        Block record = lib.getItem(row, from);
        if (record.size() != kRecordSize)
            continue;
        moved.push_back(row);
        block.insert(block.end(), record.begin(), record.end());
    }
    lib.DeleteItemS(moved, from);
    for (std::size_t at = 0; at < block.size(); at += kRecordSize)
        lib.AddItem(std::span<const std::uint8_t>(block).subspan(at, kRecordSize), c);
    if (moved.size() == 1)
        lib.Current_Cat = c;
    ChangeCategory();
}

void LibraryCommands::fun_CopyProgramsFromLib(std::span<const std::int64_t> rows)
{
    if (rows.empty())
        return;
    library().copy_Add_ProgramsFromLib(rows, library().Current_Cat, true);
}

void LibraryCommands::Select_CurCat(std::int64_t c)
{
    if (!validCategory(c))
        return;
    library().Current_Cat = c;
    ChangeCategory();
}

void LibraryCommands::renameRecord(std::int64_t c, std::int64_t i, std::string_view name)
{
    if (library().set_Name(c, i, VX_Program::printableName(name)))
        ChangeCategory();
}

// ---- writing to the bank -------------------------------------------------------

bool LibraryCommands::fun_WriteProgramsFromLib(std::int64_t first, std::span<const std::int64_t> rows)
{
    if (first < 0 || rows.empty())
        return false;
    const std::span<const VX_Program> bank =
        std::span<const VX_Program>(m_bank.EVL_PROG).first(static_cast<std::size_t>(kBankProgramCount));
    const LibraryListPlans::LibraryWritePlan plan =
        LibraryListPlans::planWrite(bank, first, static_cast<std::int64_t>(rows.size()));
    if (plan.empty())
        return false;
    return EXE_WriteProgramsFromLib(plan.first, plan.last, library().Current_Cat, plan.title, plan.question, rows);
}

bool LibraryCommands::EXE_WriteProgramsFromLib(std::int64_t first, std::int64_t last, std::int64_t c,
                                               const std::string& title, const std::string& question,
                                               std::span<const std::int64_t> rows)
{
    if (first < 0 || last < first || !ask(title + question))
        return false;
    last = std::min<std::int64_t>(last, kBankProgramCount - 1);
    std::vector<std::int64_t> locations;
    std::vector<VX_Program> programs;
    for (std::size_t i = 0; first + static_cast<std::int64_t>(i) <= last && i < rows.size(); ++i) {
        VX_Program program = programOf(library().getItem(rows[i], c));
        if (!program.hasWholeRecord())
            continue;
        locations.push_back(first + static_cast<std::int64_t>(i));
        programs.push_back(std::move(program));
    }
    return !locations.empty() && host() && host()->writeToBank(locations, programs);
}

bool LibraryCommands::SEND(std::int64_t i)
{
    return library().SEND_Item(i, library().Current_Cat);
}

// ---- import ------------------------------------------------------------------

bool LibraryCommands::Load_LibraryPrg_Import_As(std::string_view)
{
    if (!host())
        return false;
    FileFilter filter{&VX_FileTypes::RawSysex(), &VX_FileTypes::VX_SingleProgram()};
    filter.more = {&VX_FileTypes::VX_AllData(), &VX_FileTypes::VX_Library()};
    std::string name;
    const std::optional<Block> contents = host()->openDocument(kLoadProgramsTitle, filter, name);
    return contents && Import_Data(*contents, name);
}

bool LibraryCommands::Load_LibraryPrg_As(std::string_view)
{
    if (!host())
        return false;
    const FileFilter filter{&VX_FileTypes::VX_Library(), nullptr};
    std::string name;
    const std::optional<Block> contents = host()->openDocument(kLoadProgramsTitle, filter, name);
    return contents && Import_Data(*contents, name);
}

bool LibraryCommands::Import_Data(std::span<const std::uint8_t> contents, std::string_view fileName)
{
    const LibraryFile::Parsed parsed = LibraryFile::parse(contents);
    if (parsed.ok()) {
        if (library().file_Load(contents)) {
            ChangeCategory();
            return true;
        }
    } else if (parsed.refusal != LibraryFile::Refusal::NotALibrary) {
        // A library file, but damaged: refused whole, and said why.
        tell(LibraryFile::refusalMessage(fileName, parsed));
        return false;
    } else if (Load_Program_Single_to_Lib(contents) || Load_LibraryPrgSysex_File(contents)) {
        return true;
    }
    tell(kNothingImported);
    return false;
}

bool LibraryCommands::Load_Program_Single_to_Lib(std::span<const std::uint8_t> contents)
{
    const std::optional<Block> record = QXR_FileL_Module::singleProgramRecord(contents);
    if (!record)
        return false;
    VX_Program program = programOf(*record);
    const std::int64_t c = program.Cat();
    if (!library().AddItem(*program.Data, c))
        return false;
    library().Current_Cat = c;
    ChangeCategory();
    return true;
}

bool LibraryCommands::Load_LibraryPrgSysex_File(std::span<const std::uint8_t> contents)
{
    using namespace QXR_FileL_Module;
    if (const auto records = readAllDataFile(contents))
        return fileUnderOwnCategories(*records);
    if (const auto records = readUserBankFile(contents))
        return fileUnderOwnCategories(*records);
    const auto dumps = programDumpsOf(contents);
    if (!dumps)
        return false;
    std::vector<Block> records;
    for (const Block& dump : *dumps) {
        VX_Program program;
        if (program.setSysexDat(dump) && program.hasWholeRecord())
            records.push_back(*program.Data);
    }
    return fileUnderOwnCategories(records);
}

bool LibraryCommands::fileUnderOwnCategories(std::span<const Block> records)
{
    bool filed = false;
    for (const Block& record : records) {
        VX_Program program = programOf(record);
        if (program.hasWholeRecord())
            filed = library().AddItem(*program.Data, program.Cat()) || filed;
    }
    if (filed)
        ChangeCategory();
    return filed;
}

// ---- drops ----------------------------------------------------------------------

bool LibraryCommands::drop_toLibList(const std::optional<DragPayload>& payload, std::int64_t c,
                                     std::string_view targetTag)
{
    drag_Class_Prg& drag = carrier();
    if (!payload || !drag.carries(*payload))
        return false;
    if (payload->tag == DragTags::kLibrary && targetTag == DragTags::kLibrary) {
        const bool exchanged = drag.DRAG_COUNT() == 1 && Drag_End_Lib(c);
        drag.reset();
        return exchanged;
    }
    // The carrier's copies take the category; the source lists keep theirs.
    bool filed = false;
    for (const VX_Program& program : drag.DRAG)
        if (program.hasWholeRecord())
            filed = library().AddItem(*program.Data, c) || filed;
    drag.reset();
    ChangeCategory();
    return filed;
}

bool LibraryCommands::Drag_End_Lib(std::int64_t c)
{
    drag_Class_Prg& drag = carrier();
    const std::int64_t a = drag.exPr_A;
    const std::int64_t b = drag.exPr_B;
    // Only two rows of the category shown, both recorded, not the same one.
    if (a < 0 || b < 0 || drag.exBn_A != c || drag.exBn_B != c || a == b)
        return false;
    const Block recordA = library().getItem(a, c);
    const Block recordB = library().getItem(b, c);
    if (recordA.size() != kRecordSize || recordB.size() != kRecordSize)
        return false;
    library().ReplaceItem(c, a, recordB);
    library().ReplaceItem(c, b, recordA);
    drag.reset();
    ChangeCategory();
    return true;
}

} // namespace vx
