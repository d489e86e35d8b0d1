#pragma once
// The document file types that filter every open and save dialog and every
// target that accepts dropped files: 14 types, built once, each with a
// display name and one extension. Two types share ".vxlib"; the bank
// collection's extension is stored without a leading dot.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct FileType {
    std::string_view name;       // as shown in dialogs (some names hold two blanks)
    std::string_view extension;  // ".vxprg" ...; "vx_banks" has no dot
    std::string_view macCreator; // "QT01" for raw sysex data, else empty

    // The extension without a leading dot ("vxprg", "vx_banks").
    std::string_view suffix() const
    {
        return extension.starts_with('.') ? extension.substr(1) : extension;
    }
    // True when a file name ends in ".<suffix>", letter case ignored.
    bool matches(std::string_view fileName) const;
    // The dialog filter of this type: "<name> (*.<suffix>)".
    std::string filter() const;
};

namespace VX_FileTypes {

inline constexpr FileType kVX_SingleProgram{"Vortalux Program", ".vxprg", ""};
inline constexpr FileType kVX_GlbSettings{"Vortalux  Globals", ".vxgbl", ""};
inline constexpr FileType kVX_UserBank{"Vortalux User Bank", ".vxubn", ""};
inline constexpr FileType kVX_Library{"Vortalux Program Library", ".vxlib", ""};
inline constexpr FileType kRawSysex{"Raw Sysex Data", ".syx", "QT01"};
inline constexpr FileType kVX_AllData{"Vortalux  Banks Data", ".vxdat", ""};
inline constexpr FileType kUlt5SequencerTemplates{"Ult 5 Sequencer Templates", ".u5sq", ""};
inline constexpr FileType kUlt5ArpTemplates{"Ult 5 Arp Templates", ".u5ap", ""};
inline constexpr FileType kVortaluxTimbreTemplates{"Vortalux Timbre Templates", ".vxtim", ""};
inline constexpr FileType kVortaluxFXTemplates{"Vortalux FX Templates", ".vxfx", ""};
inline constexpr FileType kVortaluxArpTemplates{"Vortalux Arp Templates", ".vxarp", ""};
inline constexpr FileType kVortaluxVocoderTemplates{"Vortalux Vocoder Templates", ".vxvoc", ""};
inline constexpr FileType kBankCollection{"Vortalux Bank Collection", "vx_banks", ""};
inline constexpr FileType kVortaluxLibrary{"Vortalux Library", ".vxlib", ""};

// The getters: the same object on every call.
constexpr const FileType& VX_SingleProgram() { return kVX_SingleProgram; }
constexpr const FileType& VX_GlbSettings() { return kVX_GlbSettings; }
constexpr const FileType& VX_UserBank() { return kVX_UserBank; }
constexpr const FileType& VX_Library() { return kVX_Library; }
constexpr const FileType& RawSysex() { return kRawSysex; }
constexpr const FileType& VX_AllData() { return kVX_AllData; }
constexpr const FileType& Ult5SequencerTemplates() { return kUlt5SequencerTemplates; }
constexpr const FileType& Ult5ArpTemplates() { return kUlt5ArpTemplates; }
constexpr const FileType& VortaluxTimbreTemplates() { return kVortaluxTimbreTemplates; }
constexpr const FileType& VortaluxFXTemplates() { return kVortaluxFXTemplates; }
constexpr const FileType& VortaluxArpTemplates() { return kVortaluxArpTemplates; }
constexpr const FileType& VortaluxVocoderTemplates() { return kVortaluxVocoderTemplates; }
constexpr const FileType& BankCollection() { return kBankCollection; }
constexpr const FileType& VortaluxLibrary() { return kVortaluxLibrary; }

// All 14 types in the order they are listed.
inline constexpr std::array<const FileType*, 14> pAllFileTypes{
    &kVX_SingleProgram, &kVX_GlbSettings, &kVX_UserBank, &kVX_Library, &kRawSysex,
    &kVX_AllData, &kUlt5SequencerTemplates, &kUlt5ArpTemplates, &kVortaluxTimbreTemplates,
    &kVortaluxFXTemplates, &kVortaluxArpTemplates, &kVortaluxVocoderTemplates,
    &kBankCollection, &kVortaluxLibrary};

} // namespace VX_FileTypes

// A dialog filter of one type or of several in the given order, as the
// platform's file dialogs take them (";;" between lines). With several types
// the first line offers them all, so no file of any of them stays hidden, and
// a line for each type follows.
struct FileFilter {
    const FileType* first = nullptr;
    const FileType* second = nullptr; // may be null
    // Further types an open dialog offers after the first two (none for a save).
    std::vector<const FileType*> more{};
    // The offered types in order (first, second, more), none null.
    std::vector<const FileType*> types() const;
    // One type: its own line. Several: a first line offering all of them,
    // then one line per type.
    std::string text() const;
    // True when the name matches one of the types.
    bool matches(std::string_view fileName) const;
    // The type a save under filter line `line` (0-based, as text() lists
    // them) writes: the first type for the first line, else the line's own.
    const FileType* typeOfLine(int line) const;
    // The name a save writes: a name that ends in one of the offered types'
    // extensions keeps it; any other gets the extension of the type of the
    // filter line chosen.
    std::string savedName(std::string_view typed, int line) const;
};

} // namespace vx
