#include "phantom/PhantomClass.h"

#include <algorithm>

#include "files/FileTypes.h"
#include "files/ProgramFiles.h"
#include "library/CatLabel.h"
#include "library/Library_Class.h"
#include "lists/List_Module.h"
#include "phantom/PhantomBanks.h"
#include "phantom/PhantomHost.h"

namespace vx {

namespace {

constexpr const char* kBankNotCompleteText = "Program Bank not complete!";
constexpr const char* kNoBankShownText = "Select a bank first.";
// The genetics window was never opened: it has no kept children to take.
constexpr const char* kNothingToPasteText = "Nothing to paste!";
constexpr const char* kEmptyOrUnreadableText = "It is empty, or it could not be read.";

// Names typed or taken from file names become printable ASCII: a CR or LF
// inside one would split the collection file's name lines.
std::string phantomBankNameText(std::string_view text)
{
    return VX_Program::printableName(text);
}

// A bank name as its row shows it: Latin-1, as collection files hold it,
// with the TAB or lone LF a name read from a file may hold shown as a space.
std::string phantomBankShownText(std::string_view name)
{
    std::string shown = latin1ToUtf8(name);
    std::replace_if(shown.begin(), shown.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return shown;
}

// A bank name typed into its row: Latin-1, as collection files hold names,
// every accented letter kept; no control byte (a CR or LF would split the
// file's name lines).
std::string phantomBankTypedName(std::string_view shown)
{
    std::string name = utf8ToLatin1(shown);
    std::erase_if(name, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || (u >= 0x7F && u < 0xA0);
    });
    return name;
}

std::string phantomBankRowNumber(std::int64_t index)
{
    return std::to_string(index + 1) + ".";
}

std::span<const std::uint8_t> phantomRecordOf(const VX_Program& program)
{
    return program.Data ? std::span<const std::uint8_t>(*program.Data) : std::span<const std::uint8_t>();
}

bool phantomSlotInRange(std::int64_t slot)
{
    return slot >= 0 && slot < PhantomClass::kSlots;
}

} // namespace

PhantomListView::~PhantomListView()
{
    if (m_boundStore)
        m_boundStore->unbind(this);
}

PhantomClass::PhantomClass() = default;

PhantomClass::~PhantomClass()
{
    unbind(LIST_BANK);
    unbind(LIST_PROG);
}

void PhantomClass::tell(const std::string& text)
{
    if (m_host && m_host->messages())
        m_host->messages()->message(text);
}

// Collection file -------------------------------------------------------------

void PhantomClass::Constructor()
{
    NEW_LINE = "\r\n";
    if (!PreLoad_PHANTOM(Path_PhantomData())) {
        DATA.clear();
        BANK_NAME.clear();
        uCount = -1;
        EXE_AddInitializedBank();
    }
}

bool PhantomClass::PreLoad_PHANTOM(const std::string& path)
{
    if (!m_host)
        return false;
    const std::optional<Block> file = m_host->readSettingsFile(path);
    if (!file)
        return false;
    const PhantomBanks::Collection parsed = PhantomBanks::parseCollection(*file);
    if (parsed.ok()) {
        takeCollection(parsed);
        return true;
    }
    // The file is the user's collection, only unreadable to us: it must not
    // be replaced by the one the program starts with. A file that could not
    // be read reaches us empty, so an empty one is not called a wrong one.
    const std::string reason =
        file->empty() ? std::string(kEmptyOrUnreadableText) : PhantomBanks::refusalReason(parsed.refusal);
    m_host->keepSettingsFileAside(path, reason + " The phantom banks start with one bank \"INITIAL PROGRAMS\".");
    return false;
}

void PhantomClass::takeCollection(const PhantomBanks::Collection& parsed)
{
    std::vector<Block> banks;
    banks.reserve(parsed.banks.size());
    for (const auto& bank : parsed.banks)
        banks.emplace_back(bank.begin(), bank.end());
    DATA = std::move(banks);
    BANK_NAME = parsed.names;
    uCount = static_cast<std::int64_t>(DATA.size()) - 1;
}

Block PhantomClass::image() const
{
    return PhantomBanks::collectionImage(DATA, BANK_NAME);
}

bool PhantomClass::PreSave_PHANTOM(const std::string& path)
{
    // An emptied collection is written too (the marker alone), so it stays empty.
    return m_host && m_host->writeSettingsFile(path, image());
}

bool PhantomClass::saveCollectionAs()
{
    if (!ACTIVE || !m_host)
        return false;
    const Block bytes = image();
    return m_host->saveDocument(bytes, "Save Program Banks Collection", FileFilter{&VX_FileTypes::BankCollection()}, "");
}

void PhantomClass::File_Save_Set()
{
    saveCollectionAs();
}

bool PhantomClass::currentCollectionMayGo()
{
    if (!m_host || !m_host->messages())
        return false;
    const int answer = m_host->messages()->askYesNoCancel("Save Current Collection?");
    if (answer == MessageBoxes::kCancel)
        return false;
    // The collection is replaced only once it is safe: a cancelled or failed save keeps it.
    return answer != MessageBoxes::kYes || saveCollectionAs();
}

void PhantomClass::menu_FileLoadBankCollectionFile()
{
    if (!ACTIVE || !m_host || !currentCollectionMayGo())
        return;
    std::string name;
    const std::optional<Block> file =
        m_host->openDocument("Load Program Banks Collection", FileFilter{&VX_FileTypes::BankCollection()}, name);
    if (!file)
        return;
    const PhantomBanks::Collection parsed = PhantomBanks::parseCollection(*file);
    if (!parsed.ok()) {
        tell(PhantomBanks::refusalMessage(name, parsed.refusal) + " The banks shown are kept.");
        return;
    }
    takeCollection(parsed);
    populate(LIST_BANK, LIST_PROG);
}

// Banks -----------------------------------------------------------------------

bool PhantomClass::add_Bank(std::span<const std::uint8_t> data, const std::string& name, bool tellFull)
{
    if (data.size() != kBankSize)
        return false;
    if (bankCount() >= kMaxBanks) {
        if (tellFull)
            tell("The collection holds " + std::to_string(kMaxBanks) + " banks, the most it can hold: no bank was added.");
        return false;
    }
    DATA.emplace_back(data.begin(), data.end());
    std::string shown = phantomBankNameText(name);
    if (shown.size() < 3)
        shown = std::to_string(bankCount() + 1);
    BANK_NAME.push_back(std::move(shown));
    uCount = static_cast<std::int64_t>(DATA.size()) - 1;
    if (LIST_BANK) {
        LIST_BANK->addRow({phantomBankRowNumber(LIST_BANK->rowCount()), phantomBankShownText(BANK_NAME.back())});
        LIST_BANK->selectRow(LIST_BANK->rowCount() - 1);
        Select_Bank();
        if (LIST_PROG)
            LIST_PROG->selectRow(0);
        refreshSelection();
    }
    return true;
}

Block PhantomClass::get_prgData(std::int64_t bank, std::int64_t slot) const
{
    if (bank < 0 || bank >= bankCount() || !phantomSlotInRange(slot))
        return {};
    const Block& data = DATA[static_cast<std::size_t>(bank)];
    const std::size_t start = static_cast<std::size_t>(slot) * kRecordSize;
    if (start >= data.size())
        return {};
    const std::size_t end = std::min(data.size(), start + kRecordSize);
    return Block(data.begin() + static_cast<std::ptrdiff_t>(start), data.begin() + static_cast<std::ptrdiff_t>(end));
}

bool PhantomClass::set_prgData(std::int64_t bank, std::int64_t slot, std::span<const std::uint8_t> record)
{
    if (bank < 0 || bank >= bankCount() || !phantomSlotInRange(slot) || record.size() < kRecordSize)
        return false;
    Block& data = DATA[static_cast<std::size_t>(bank)];
    std::copy_n(record.begin(), kRecordSize, data.begin() + static_cast<std::ptrdiff_t>(slot) * kRecordSize);
    return true;
}

std::string PhantomClass::categoryText(const VX_Program& program) const
{
    return program.Category(arc());
}

void PhantomClass::Select_Bank()
{
    if (!LIST_BANK || LIST_BANK->rowCount() == 0 || !LIST_PROG)
        return;
    phan_BANK = LIST_BANK->selectedRow();
    if (phan_BANK < 0 || phan_BANK >= bankCount())
        return;
    if (DATA[static_cast<std::size_t>(phan_BANK)].size() != kBankSize)
        return;
    m_shownFactory = -1;
    LIST_PROG->removeAllRows();
    for (std::int64_t s = 0; s < kSlots; ++s) {
        VX_Program& program = PHAN_P[static_cast<std::size_t>(s)];
        program.SetData(get_prgData(phan_BANK, s));
        LIST_PROG->addRow({std::to_string(s + 1), latin1ToUtf8(program.Name()), categoryText(program)});
    }
    LIST_PROG->selectRow(phan_PROG);
    refreshSelection();
}

void PhantomClass::bindList(PhantomListView* list)
{
    if (list)
        list->m_boundStore = this;
}

void PhantomClass::unbind(const PhantomListView* list)
{
    if (!list || (list != LIST_BANK && list != LIST_PROG))
        return;
    // The two lists are bound together: one gone, the store forgets both.
    for (PhantomListView* bound : {LIST_BANK, LIST_PROG}) {
        if (bound && bound->m_boundStore == this)
            bound->m_boundStore = nullptr;
    }
    LIST_BANK = nullptr;
    LIST_PROG = nullptr;
}

void PhantomClass::populate(PhantomListView* bankList, PhantomListView* progList)
{
    if (bankList != LIST_BANK || progList != LIST_PROG) {
        if (LIST_BANK)
            unbind(LIST_BANK);
        else if (LIST_PROG)
            unbind(LIST_PROG);
    }
    if (!bankList || !progList)
        return;
    LIST_BANK = bankList;
    LIST_PROG = progList;
    bindList(bankList);
    bindList(progList);

    LIST_BANK->removeAllRows();
    for (std::int64_t i = 0; i < bankCount(); ++i)
        LIST_BANK->addRow({phantomBankRowNumber(i), phantomBankShownText(BANK_NAME[static_cast<std::size_t>(i)])});
    if (phan_BANK < LIST_BANK->rowCount()) {
        LIST_BANK->selectRow(phan_BANK);
        if (phan_BANK >= 0)
            Select_Bank();
    } else {
        LIST_BANK->selectRow(-1);
        LIST_PROG->removeAllRows();
        LIST_PROG->selectRow(-1);
    }
    if (phan_PROG < LIST_PROG->rowCount())
        LIST_PROG->selectRow(phan_PROG);
    refreshSelection();
    if (phan_BANK < 0 && LIST_BANK->rowCount() > 0) {
        LIST_BANK->selectRow(0);
        Select_Bank();
    }
}

void PhantomClass::refreshSelection()
{
    if (LIST_BANK)
        phan_BANK = LIST_BANK->selectedRow();
    if (LIST_PROG)
        phan_PROG = LIST_PROG->selectedRow();
}

bool PhantomClass::assert_BP()
{
    if (!LIST_BANK || !LIST_PROG)
        return false;
    refreshSelection();
    return phan_BANK >= 0 && phan_PROG >= 0 && phan_BANK < bankCount();
}

std::vector<std::int64_t> PhantomClass::get_Selected()
{
    if (!assert_BP())
        return {};
    std::vector<std::int64_t> rows = LIST_PROG->selectedRows();
    std::erase_if(rows, [](std::int64_t row) { return !phantomSlotInRange(row); });
    std::sort(rows.begin(), rows.end());
    return rows;
}

void PhantomClass::EXE_renamePhantomBank(std::int64_t row)
{
    if (!ACTIVE || !LIST_BANK || LIST_BANK->selectedRow() < 0 || row < 0 || row >= bankCount())
        return;
    const std::string typed = LIST_BANK->cell(row, 1);
    std::string name = phantomBankTypedName(typed);
    if (const std::string shown = phantomBankShownText(name); shown != typed)
        LIST_BANK->setCell(row, 1, shown);
    BANK_NAME[static_cast<std::size_t>(row)] = std::move(name);
}

Block PhantomClass::initialRecord() const
{
    if (!m_host)
        return {};
    VX_Program initial;
    initial.INITIALIZE(m_host->initialProgramSource());
    return initial.hasWholeRecord() ? *initial.Data : Block();
}

void PhantomClass::EXE_AddInitializedBank()
{
    const Block record = initialRecord();
    if (record.size() != kRecordSize)
        return;
    Block bank;
    bank.reserve(kBankSize);
    for (std::int64_t s = 0; s < kSlots; ++s)
        bank.insert(bank.end(), record.begin(), record.end());
    add_Bank(bank, std::string(kInitialBankName));
}

void PhantomClass::menu_EditAddIntializedbank()
{
    if (ACTIVE)
        EXE_AddInitializedBank();
}

void PhantomClass::menu_EditClearBank()
{
    if (!ACTIVE || !LIST_BANK)
        return;
    const std::int64_t i = LIST_BANK->selectedRow();
    if (i < 0 || i >= bankCount())
        return;
    DATA.erase(DATA.begin() + i);
    BANK_NAME.erase(BANK_NAME.begin() + i);
    uCount = static_cast<std::int64_t>(DATA.size()) - 1;
    populate(LIST_BANK, LIST_PROG);
    Select_Bank();
}

void PhantomClass::menu_EditNewCollection()
{
    if (!currentCollectionMayGo())
        return;
    const Block record = initialRecord();
    if (record.size() != kRecordSize)
        return;
    DATA.clear();
    BANK_NAME.clear();
    uCount = -1;
    EXE_AddInitializedBank();
    phan_PROG = -1;
    populate(LIST_BANK, LIST_PROG);
}

std::string PhantomClass::FormatPhan(std::int64_t slot)
{
    return std::to_string(slot + 1);
}

// Slots -----------------------------------------------------------------------

void PhantomClass::storeRow(std::int64_t row)
{
    if (!phantomSlotInRange(row))
        return;
    const VX_Program& program = PHAN_P[static_cast<std::size_t>(row)];
    if (LIST_PROG && row < LIST_PROG->rowCount()) {
        LIST_PROG->setCell(row, 1, latin1ToUtf8(program.Name()));
        LIST_PROG->setCell(row, 2, categoryText(program));
    }
    set_prgData(phan_BANK, row, phantomRecordOf(program));
}

void PhantomClass::Update_Row(std::int64_t row)
{
    if (!assert_BP() || row < 0)
        return;
    storeRow(row);
}

void PhantomClass::showCategories()
{
    if (!LIST_PROG)
        return;
    const std::int64_t rows = std::min(LIST_PROG->rowCount(), kSlots);
    for (std::int64_t row = 0; row < rows; ++row)
        LIST_PROG->setCell(row, 2, categoryText(PHAN_P[static_cast<std::size_t>(row)]));
}

void PhantomClass::EXE_renamePhantomRow(std::int64_t row)
{
    if (!phantomSlotInRange(row) || !LIST_PROG || row >= LIST_PROG->rowCount())
        return;
    PHAN_P[static_cast<std::size_t>(row)].SetNameText(LIST_PROG->cell(row, 1));
    if (ACTIVE && LIST_BANK && LIST_BANK->selectedRow() >= 0)
        Update_Row(row);
}

void PhantomClass::EXE_ChangeCategory()
{
    if (!ACTIVE || !assert_BP())
        return;
    const std::int64_t chosen = pop_Category(m_host ? m_host->popups() : nullptr, arc());
    if (chosen < 0)
        return;
    const std::int64_t slot = phan_PROG;
    PHAN_P[static_cast<std::size_t>(slot)].SetCat(chosen);
    Update_Row(slot);
    LIST_PROG->selectRow(slot);
    refreshSelection();
}

void PhantomClass::EXE_CopyFromPhantom()
{
    if (!m_clipboard)
        return;
    const std::vector<std::int64_t> rows = get_Selected();
    if (rows.empty())
        return;
    bool first = true;
    for (const std::int64_t row : rows) {
        m_clipboard->copy_Add_OneProgram(PHAN_P[static_cast<std::size_t>(row)], first);
        first = false;
    }
}

void PhantomClass::selectProgramRun(std::int64_t first, std::int64_t count)
{
    if (!LIST_PROG)
        return;
    LIST_PROG->selectRow(first);
    for (std::int64_t row = first + 1; row < first + count; ++row)
        LIST_PROG->addToSelection(row);
}

void PhantomClass::EXE_InitializePhantom()
{
    if (!ACTIVE)
        return;
    const std::vector<std::int64_t> rows = get_Selected();
    if (rows.empty())
        return;
    const Block record = initialRecord();
    if (record.size() != kRecordSize)
        return;
    for (const std::int64_t row : rows) {
        PHAN_P[static_cast<std::size_t>(row)].SetData(record);
        storeRow(row);
    }
    // The selection comes back as it was, gaps included.
    LIST_PROG->selectRow(rows.front());
    for (std::size_t k = 1; k < rows.size(); ++k)
        LIST_PROG->addToSelection(rows[k]);
    refreshSelection();
}

std::string PhantomClass::String_PhantomRange(std::int64_t first, std::int64_t last) const
{
    first = std::clamp<std::int64_t>(first, 0, kSlots - 1);
    last = std::clamp<std::int64_t>(last, 0, kSlots - 1);
    const auto named = [this](std::int64_t slot) {
        return std::to_string(slot + 1) + "  " + PHAN_P[static_cast<std::size_t>(slot)].shownName();
    };
    const std::string a = named(first);
    if (first == last)
        return a;
    const std::string b = named(last);
    return trimName(a) + (last == first + 1 ? " and " : "... to ") + trimName(b);
}

void PhantomClass::construct_PROG_Popmenu(std::int64_t x, std::int64_t y)
{
    if (!assert_BP())
        return;
    const std::vector<std::int64_t> rows = get_Selected();
    if (rows.empty())
        return;
    const std::string name = PHAN_P[static_cast<std::size_t>(phan_PROG)].shownName();
    const bool one = rows.size() == 1;
    const std::string range = one ? name : String_PhantomRange(rows.front(), rows.back());
    std::vector<MenuEntry> entries;
    if (ACTIVE)
        entries.push_back({"Add Current Program ", kMenuAddCurrent});
    entries.push_back({(one ? "Copy " : "Copy: ") + range, kMenuCopy});
    if (ACTIVE && m_clipboard && m_clipboard->COPY_COUNT() > 0) {
        const std::vector<VX_Program>& copy = m_clipboard->COPY;
        std::string text = "Paste " + copy.front().shownName();
        if (copy.size() > 1)
            text += "..." + copy.back().shownName();
        entries.push_back({text, kMenuPaste});
    }
    if (ACTIVE) {
        entries.push_back({"-", 0, true});
        entries.push_back({(one ? "Initialize " : "Initialize: ") + range, kMenuInitialize});
    }
    PopupMenus* popups = m_host ? m_host->popups() : nullptr;
    if (!popups)
        return;
    const std::int64_t chosen = popups->popUp(entries, MenuPlace::screen(x, y));
    if (chosen != kMenuNoChoice)
        EXE_PROG_menu(chosen);
}

void PhantomClass::EXE_PROG_menu(std::int64_t code)
{
    if (!assert_BP())
        return;
    switch (code) {
    case kMenuCopy:
        EXE_CopyFromPhantom();
        break;
    case kMenuPaste:
        EXE_PasteToPhantom();
        break;
    case kMenuInitialize:
        EXE_InitializePhantom();
        break;
    case kMenuAddCurrent:
        if (m_host)
            m_host->requestEditBufferForPhantom();
        break;
    default:
        break;
    }
}

std::int64_t PhantomClass::writeRun(std::int64_t first, std::span<const VX_Program> programs)
{
    std::int64_t s = first;
    for (const VX_Program& program : programs) {
        if (s >= kSlots)
            break;
        if (!program.hasWholeRecord())
            continue;
        PHAN_P[static_cast<std::size_t>(s)].CopyFrom(program);
        storeRow(s);
        ++s;
    }
    return s - first;
}

void PhantomClass::EXE_PasteToPhantom()
{
    if (!ACTIVE || !m_clipboard || !assert_BP() || m_clipboard->COPY_COUNT() == 0)
        return;
    const std::int64_t first = phan_PROG;
    const std::int64_t written = writeRun(first, m_clipboard->COPY);
    selectProgramRun(first, std::max<std::int64_t>(1, written));
    refreshSelection();
}

void PhantomClass::clickedName(std::int64_t row)
{
    if (phantomSlotInRange(row))
        phan_PROG = row;
}

bool PhantomClass::dropPrograms(std::span<const VX_Program> programs)
{
    if (!ACTIVE || programs.empty() || !assert_BP())
        return false;
    const std::int64_t first = phan_PROG;
    const std::int64_t written = writeRun(first, programs);
    if (written == 0)
        return false;
    selectProgramRun(first, written);
    refreshSelection();
    return true;
}

bool PhantomClass::exchangeSlots(std::int64_t a, std::int64_t b)
{
    if (!ACTIVE || !phantomSlotInRange(a) || !phantomSlotInRange(b) || a == b || !LIST_BANK)
        return false;
    phan_BANK = LIST_BANK->selectedRow();
    if (phan_BANK < 0 || phan_BANK >= bankCount())
        return false;
    PHAN_P[static_cast<std::size_t>(a)].swap(PHAN_P[static_cast<std::size_t>(b)]);
    storeRow(a);
    storeRow(b);
    return true;
}

void PhantomClass::audition(std::int64_t row)
{
    if (!phantomSlotInRange(row) || !m_host)
        return;
    const VX_Program& program = PHAN_P[static_cast<std::size_t>(row)];
    if (!program.hasWholeRecord())
        return;
    m_host->audition(program);
    m_host->status("Sent: " + program.shownName());
}

// Edit buffer -----------------------------------------------------------------

bool PhantomClass::EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask)
{
    if (!ACTIVE || !m_host)
        return false;
    if (ask) {
        if (!LIST_BANK || LIST_BANK->rowCount() == 0) {
            tell("No banks available!");
            return false;
        }
        if (phan_BANK < 0 || phan_PROG < 0) {
            tell("Select program destination.");
            return false;
        }
    } else if (phan_BANK < 0 || phan_PROG < 0) {
        return false;
    }
    if (phan_BANK >= bankCount() || !phantomSlotInRange(phan_PROG))
        return false;
    VX_Program& slot = PHAN_P[static_cast<std::size_t>(phan_PROG)];
    if (ask) {
        VX_Program initial;
        initial.INITIALIZE(m_host->initialProgramSource());
        if (slot.trimName() != initial.trimName()) {
            MessageBoxes* boxes = m_host->messages();
            if (!boxes || boxes->askYesNoCancel("Replace " + slot.shownName() + "?") != MessageBoxes::kYes)
                return false;
        }
    }
    VX_Program* edit = m_host->editProgram();
    if (!edit || !edit->hasWholeRecord())
        return false;
    edit->SetNameText(name);
    edit->SetCat(category);
    slot.SetData(phantomRecordOf(*edit));
    const std::int64_t row = phan_PROG;
    storeRow(row);
    if (LIST_PROG)
        LIST_PROG->selectRow(row);
    refreshSelection();
    return true;
}

void PhantomClass::Send_and_edit()
{
    if (!assert_BP() || !m_host)
        return;
    const VX_Program& program = PHAN_P[static_cast<std::size_t>(phan_PROG)];
    if (program.hasWholeRecord())
        m_host->sendToEditAndShow(program);
}

void PhantomClass::menu_EditAddCurrentProgram()
{
    if (m_host)
        m_host->requestEditBufferForPhantom();
}

// Factory lists, import, export, transmission ---------------------------------

void PhantomClass::Change_FactoryList(std::int64_t type)
{
    if (type < 0)
        return;
    if (LIST_PROG)
        LIST_PROG->removeAllRows();
    if (type >= static_cast<std::int64_t>(PhantomBanks::kFactoryLists) || !m_host)
        return;
    const auto index = static_cast<std::size_t>(type);
    const Block& resource = m_host->resource(std::string(PhantomBanks::factoryList(index).file));
    const std::vector<Block> records = PhantomBanks::factoryRecords(index, resource);
    for (std::int64_t i = 0; i < kSlots; ++i) {
        VX_Program& program = PHAN_P[static_cast<std::size_t>(i)];
        program = VX_Program();
        program.SetData(records[static_cast<std::size_t>(i)]);
        if (LIST_PROG)
            LIST_PROG->addRow({std::to_string(i + 1), latin1ToUtf8(program.Name()), categoryText(program)});
    }
    m_shownFactory = type;
    if (LIST_PROG)
        LIST_PROG->selectRow(0);
    refreshSelection();
}

void PhantomClass::menu_LoadBankFromFromFile()
{
    if (!ACTIVE || !m_host)
        return;
    std::string name;
    const std::optional<Block> file = m_host->openDocument(
        "Load Vortalux Program Banks", FileFilter{&VX_FileTypes::VX_UserBank(), &VX_FileTypes::RawSysex()}, name);
    if (!file)
        return;
    const std::optional<Block> bank = PhantomBanks::bankFromFile(*file);
    if (!bank) {
        tell("The file \"" + name + "\" is not a bank of 100 programs: nothing was loaded.");
        return;
    }
    add_Bank(*bank, name);
}

void PhantomClass::menu_LoadFromProgramBank(std::int64_t b)
{
    if (!ACTIVE || !m_host || b < 0 || b > 2)
        return;
    const std::span<const VX_Program> mirror = m_host->bank();
    if (mirror.size() < static_cast<std::size_t>(b * 100 + 100))
        return;
    Block bank;
    bank.reserve(kBankSize);
    for (std::int64_t n = b * 100; n < b * 100 + 100; ++n) {
        const auto record = phantomRecordOf(mirror[static_cast<std::size_t>(n)]);
        bank.insert(bank.end(), record.begin(), record.end());
    }
    add_Bank(bank, "Vortalux USER Bank");
}

void PhantomClass::menu_LoadFromGeneticsTopOffSpring()
{
    if (!ACTIVE || !m_host)
        return;
    const std::optional<std::vector<VX_Program>> offspring = m_host->topOffspring();
    if (!offspring) {
        tell(kNothingToPasteText);
        return;
    }
    const Block initial = initialRecord();
    std::int64_t number = 1;
    Block bank;
    bank.reserve(kBankSize);
    const auto addFull = [&]() {
        const bool added = add_Bank(bank, "Top Offspring " + std::to_string(number));
        ++number;
        bank.clear();
        return added;
    };
    for (const VX_Program& child : *offspring) {
        if (bank.size() >= kBankSize && !addFull())
            return;
        const auto record = phantomRecordOf(child);
        bank.insert(bank.end(), record.begin(), record.end());
    }
    while (bank.size() < kBankSize && initial.size() == kRecordSize)
        bank.insert(bank.end(), initial.begin(), initial.end());
    addFull();
}

bool PhantomClass::bankShown() const
{
    if (!ACTIVE)
        return m_shownFactory >= 0;
    return LIST_BANK && bankCount() > 0 && LIST_BANK->selectedRow() >= 0 && m_shownFactory < 0;
}

std::string PhantomClass::exportName(std::int64_t b) const
{
    const std::string shortName = List_Module::Bank_Name_Short(b);
    if (!ACTIVE && m_shownFactory >= 0)
        return std::string(PhantomBanks::factoryList(static_cast<std::size_t>(m_shownFactory)).name);
    if (ACTIVE && phan_BANK >= 0 && phan_BANK < bankCount())
        return BANK_NAME[static_cast<std::size_t>(phan_BANK)] + " (" + shortName + ")";
    return "Vortalux Bank " + shortName;
}

Block PhantomClass::Format_PhProgram_Bank(std::int64_t b) const
{
    return PhantomBanks::bankDumps(PHAN_P, b, m_host ? m_host->channel() : 0);
}

void PhantomClass::menu_ExportBank(std::int64_t b)
{
    if (!m_host || b < 0 || b > 2)
        return;
    if (!bankShown()) {
        tell(kNoBankShownText);
        return;
    }
    if (ACTIVE)
        refreshSelection();
    if (!PhantomBanks::completeBank(PHAN_P)) {
        tell(kBankNotCompleteText);
        return;
    }
    const Block content = Format_PhProgram_Bank(b);
    m_host->saveDocument(content, "Save Vortalux Program Bank",
                         FileFilter{&VX_FileTypes::VX_UserBank(), &VX_FileTypes::RawSysex()},
                         latin1ToUtf8(QXR_FileL_Module::checkFileName(exportName(b))));
}

void PhantomClass::menu_MIDIDumpBanktoBank(std::int64_t b)
{
    if (!m_host || b < 0 || b > 2)
        return;
    if (!bankShown()) {
        tell(kNoBankShownText);
        return;
    }
    // Nothing is queued unless the whole bank can go: a bank sent in part
    // would leave the synthesizer's bank a mix of two.
    if (!PhantomBanks::completeBank(PHAN_P)) {
        tell(kBankNotCompleteText);
        return;
    }
    m_host->transmitBank(std::span<const VX_Program>(PHAN_P).first(static_cast<std::size_t>(kSlots)), b * 100);
}

} // namespace vx
