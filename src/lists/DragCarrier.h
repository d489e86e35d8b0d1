#pragma once
// Drag and drop of programs between the program lists.
//
// The platform's drag carries only a small payload: the program's own MIME
// type holding the source list's tag and the number of the drag. The
// programs themselves travel in the one carrier, drag_Class_Prg, which holds
// a copy of every dragged record (changing the source after the drag started
// changes nothing in the drag).
//
// One drag at a time:
//   Empty      DRAG_COUNT 0, all positions -1.
//   Loaded     a drag start collected the selected rows' programs and gave
//              the drag a new generation number; passing over a list records
//              the row under the mouse (Source_B).
//   Dropped    the target list acted on the carrier and emptied it.
//   Ended      the drag ended wherever it ended (dropped, refused, outside
//              every list): the carrier is emptied if it still holds that
//              drag, so no later drop can act on a finished drag.
// A drop acts only when its payload is the program's own MIME type with a
// known source tag and the generation of the drag in progress; anything
// else (foreign text, a file, a stale payload) changes nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

// The source tags; three of them have two blanks before "prg".
namespace DragTags {
inline constexpr std::string_view kBank = "drag bank prg";     // the bank manager's bank list
inline constexpr std::string_view kEditorPane = "drag prx prg"; // the editor's bank-list pane
inline constexpr std::string_view kLibrary = "drag lib  prg";   // the library list
inline constexpr std::string_view kPhantom = "drag phan prg";   // the phantom program list
inline constexpr std::string_view kCopyList = "List_Prog";      // morpher and genetics lists
inline constexpr std::string_view kKids = "drag kid  prg";      // recognised, started by no list
inline constexpr std::string_view kTop = "drag top  prg";       // recognised, started by no list

bool isKnown(std::string_view tag);
} // namespace DragTags

// The MIME type of the program's own drags.
inline constexpr const char* kProgramDragMime = "application/x-vortalux-program-drag";

// What a drag carries on the platform side.
struct DragPayload {
    std::string tag;
    std::uint64_t generation = 0;

    // "<tag>\n<generation>", the bytes put under kProgramDragMime.
    std::string encode() const;
    // The payload of those bytes; none for anything else (an unknown tag included).
    static std::optional<DragPayload> decode(std::string_view bytes);
};

class drag_Class_Prg {
public:
    // Source (A) and drop target (B): list number (0 for bank and phantom
    // lists, the category for the library list) and position (program
    // number, row or slot); -1 while unset.
    std::int64_t exBn_A = -1;
    std::int64_t exPr_A = -1;
    std::int64_t exBn_B = -1;
    std::int64_t exPr_B = -1;

    // The dragged programs' copies, in row order.
    std::vector<VX_Program> DRAG;
    std::int64_t DRAG_COUNT() const { return static_cast<std::int64_t>(DRAG.size()); }
    // The number of the drag now loaded (each drag start takes a new one).
    std::uint64_t generation() const { return m_generation; }

    // A negative row changes nothing.
    void Source_A(std::int64_t list, std::int64_t row);
    void Source_B(std::int64_t list, std::int64_t row);
    // Empty, all positions -1.
    void reset();
    void add_Program(const VX_Program& program, bool clear);
    // True when a drop from sourceTag onto targetTag is to be refused (the
    // generator lists' rule); empties the carrier where the rule says so.
    bool DRAG_CANCEL(std::string_view sourceTag, std::string_view targetTag);

    // Drag starts. Each answers the payload when a drag is to start, none
    // when there is nothing to drag (the carrier is then left as it was for a
    // negative row, emptied otherwise).
    //
    // A bank list: the bank programs of the selected rows (their program
    // numbers, top down; negative ones skipped); the source is program p of
    // list `list`.
    std::optional<DragPayload> drag_row_PRG(std::span<const VX_Program> bank,
                                            std::span<const std::int64_t> selectedPrograms,
                                            std::string_view tag, std::int64_t list, std::int64_t p);
    // A copy list: its own programs of the selected rows; no source recorded.
    std::optional<DragPayload> drag_row_List_Program(std::span<const VX_Program> programs,
                                                     std::span<const std::int64_t> selectedRows,
                                                     std::string_view tag, std::int64_t row);
    // Any other list (library, phantom banks): the given programs, with the
    // source recorded when sourceRow is 0 or more.
    std::optional<DragPayload> startDrag(std::string_view tag, std::vector<VX_Program> programs,
                                         std::int64_t sourceList, std::int64_t sourceRow);

    // True when the payload is the drag now loaded (known tag, this
    // generation, programs in the carrier).
    bool carries(const DragPayload& payload) const;
    // The platform drag of that generation ended: empty the carrier if it
    // still holds that drag, then tell onDragEnded.
    void dragEnded(std::uint64_t generation);
    // Called after every drag of the program's lists ends, wherever it ended
    // (the bank manager's drop notice goes then); unset: nothing.
    std::function<void()> onDragEnded;

private:
    std::optional<DragPayload> begin(std::string_view tag);

    std::uint64_t m_generation = 0;
};

// What a drop onto a bank list is to do; decided from the payload, the
// carrier, the target list's tag and the program of its selected row.
struct BankDrop {
    enum class Kind {
        Nothing,           // not the drag in progress, or an empty carrier: nothing changes
        EmptyCarrier,      // several programs inside one list: only the carrier is emptied
        Exchange,          // one program inside one list: exPr_A and exPr_B change places
        SelectDestination, // no row selected in the target: "Select destination"
        WriteOne,          // one program from another list onto `first`, at once
        AskWriteSeveral,   // several from another list onto first..last, after `question`
    };
    Kind kind = Kind::Nothing;
    std::int64_t first = -1;
    std::int64_t last = -1;
    std::string question;
};

inline constexpr const char* kSelectDestinationText = "Select destination";

// The decision of a drop onto a bank list (tag kBank or kEditorPane) whose
// selected row shows program `selected` (-1 for none).
BankDrop decideBankDrop(const drag_Class_Prg& carrier, const std::optional<DragPayload>& payload,
                        std::string_view targetTag, std::int64_t selected, std::span<const VX_Program> bank);

// "Replace Presets: 298 NAME... to  300 NAME?"
std::string replacePresetsQuestion(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last);

} // namespace vx
