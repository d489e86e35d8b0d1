#pragma once
// Templates: stored programs whose timbre, arpeggiator, effect or vocoder
// settings are applied to the edit program. Four kinds, each with its own
// ordered collection of whole 316-byte records, its clipboard and its
// collection file.
//
// Collection file (documents ".vxtim" ... and the preference files alike):
//   0            13        start tag: tag word + ">"   ("VortTimTempl>")
//   13           316 x n   the records, template 0 first, exactly as stored
//   13 + 316n    13        end tag: "<" + tag word     ("<VortTimTempl")
// 26 + 316n bytes as written. A file is read as the library reads its files:
// the records end only at an end tag on their 316-byte grid, so an end tag
// that happens to occur inside a record cannot cut the collection short, and
// a file with a byte lost or added is refused whole rather than read with its
// templates shifted. Bytes before the start tag or after the end tag are
// ignored.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

// The kind codes every template operation carries.
inline constexpr std::int64_t kTimbreTemplates = 444;
inline constexpr std::int64_t kArpTemplates = 111;
inline constexpr std::int64_t kFxTemplates = 222;
inline constexpr std::int64_t kVocoderTemplates = 333;

struct TemplateKind {
    std::int64_t code;           // 444, 111, 222, 333
    std::int64_t gridStyle;      // TemplateGridCont style: 4 timbre, 1 arp, 3 FX, 2 vocoder
    std::string_view startTag;   // 13 bytes
    std::string_view endTag;     // 13 bytes
    std::string_view preferenceFile;
    std::string_view title;      // the window's title
    std::string_view loadTitle;  // open dialog
    std::string_view saveTitle;  // save dialog
    // The parameters the kind applies (none for timbres: the whole timbre
    // goes as one program dump) and the one it switches on, -1 for none.
    std::int64_t firstParam;
    std::int64_t lastParam;
    std::int64_t forcedOn;
};

// The four kinds in the order of the editor's Templates menu.
inline constexpr std::array<TemplateKind, 4> kTemplateKinds{{
    {kTimbreTemplates, 4, "VortTimTempl>", "<VortTimTempl", "VXtimblib.ini", "Timbre Templates",
     "Load Vortalux Timbre Templates", "Save Vortalux Timbre Templates", -1, -2, -1},
    {kArpTemplates, 1, "VortArpTempl>", "<VortArpTempl", "VXarplib.ini", "Arp Templates",
     "Load Vortalux Arp Templates", "Save Vortalux Arp Templates", 221, 232, 222},
    {kFxTemplates, 3, "VortFX_Templ>", "<VortFX_Templ", "VXfxlib.ini", "FX Templates",
     "Load Vortalux FX Templates", "Save Vortalux FX Templates", 176, 186, -1},
    {kVocoderTemplates, 2, "VortVocTempl>", "<VortVocTempl", "VXvoclib.ini", "Vocoder Templates",
     "Load Vortalux Vocoder Templates", "Save Vortalux Vocoder Templates", 187, 200, 187},
}};

// Position 0-3 of a kind code in kTemplateKinds, -1 for any other code.
int templateKindIndex(std::int64_t code);
// The kind of a code; null for any other code.
const TemplateKind* templateKind(std::int64_t code);

// A collection file read: its records, or why it was refused.
struct TemplateFileRead {
    std::vector<Block> records;  // each exactly 316 bytes
    std::string refusal;         // empty when read
    bool ok() const { return refusal.empty(); }
};

// Reads a collection file of the kind (see the layout above). Never reads
// past the image; a refusal names what is wrong with it.
TemplateFileRead readTemplateFile(const TemplateKind& kind, std::span<const std::uint8_t> image);

// One parameter change a template sends.
struct TemplateSend {
    std::int64_t param;
    std::int64_t value;
};

// The parameter changes an arp, FX or vocoder template applies, in ascending
// parameter order: its decoded values of the kind's parameters, with the
// kind's on/off switched on. Empty for timbres and for a record that cannot
// be decoded.
std::vector<TemplateSend> templateSends(const TemplateKind& kind, const VX_Program& tmpl);

// Writes timbre `from` (0 A, else B) of the template into timbre `to` of the
// edit program's record. False (nothing changed) when either record does not
// hold a whole program.
bool applyTimbreTemplate(const VX_Program& tmpl, std::int64_t from, std::int64_t to, VX_Program& edit);

// The four collections, their clipboards and the grid style of the next
// templates window to open; lives for the whole run.
class Templates_Module {
public:
    struct Collection {
        std::vector<VX_Program> templates;
        std::optional<Block> clipboard;  // a copied record; nothing until Copy
        bool windowOpened = false;       // its window was opened this run
    };

    // The collection of a kind code; the timbre collection stands in for an
    // unknown code so that callers never index out of range (they pass only
    // the four codes).
    Collection& collection(std::int64_t kind);
    const Collection& collection(std::int64_t kind) const;
    std::int64_t count(std::int64_t kind) const;

    // Appends a template holding a copy of the record.
    void Template_Add(std::int64_t kind, std::span<const std::uint8_t> record);
    // Removes the template at index; any index outside 0..count-1 does nothing.
    void Template_Delete(std::int64_t kind, std::int64_t index);
    void Template_Reset(std::int64_t kind);

    // The collection file image of the kind's collection.
    Block Save_Templates(std::int64_t kind) const;
    // Appends the templates of a collection file; a refused file adds
    // nothing and the refusal is returned.
    TemplateFileRead Load_Template(std::int64_t kind, std::span<const std::uint8_t> image);

    // Grid style of the next templates window (0 until one opens).
    std::int64_t TempStyle = 0;

private:
    std::array<Collection, 4> m_collections;
};

} // namespace vx
