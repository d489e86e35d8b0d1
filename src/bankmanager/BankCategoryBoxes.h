#pragma once
// The bank manager's nine category boxes, box i standing for library
// category i: what they show (the category's name for the selected model,
// its size, the listed category's mark) and what the user does with them.
//
//   click on a name        the library list shows that category (only while
//                          the list is enabled; a click on a count does nothing)
//   right-click on a name  "Paste: <clipboard>" files copies of the program
//                          clipboard under the category (one program also
//                          lists the category), "Clear <name> Category"
//                          empties it without a question; an entry with
//                          nothing to act on is left out
//   drop of library rows   the rows selected in the list move to the category
//   drop from other lists  copies of the dragged programs are filed there
//   a drag over a box      the notice label reads "Drag to <name>", and the
//                          bare name once it has left; when a drag of the
//                          program's lists ends, wherever it ended, "-" as
//                          the window opened
//
// Drops act only on the program's own payload of the drag in progress;
// foreign data or a stale drag changes nothing.

#include <cstdint>

class QWidget;

namespace vx {

struct ListsState;
struct SynthState;
class CatBox_Class;
class P_BANK;
class PopupMenus;

// Entry tags of a box's context menu.
namespace CategoryBoxMenu {
inline constexpr std::int64_t kPaste = 1;
inline constexpr std::int64_t kClear = 2;
} // namespace CategoryBoxMenu

// The target tag a drop onto a box is decided with (not the library list's).
inline constexpr const char* kCategoryBoxDropTag = "CatBox";

// A box for category `index` inside `parent` (the window answers its events
// once it exists, through wireCategoryBoxes).
QWidget* makeCategoryBox(int index, QWidget* parent);

// What the boxes read: the library and the model, and the pop-up menus their
// context menus show through (none: no menu).
struct CategoryBoxParts {
    ListsState* lists = nullptr;
    const SynthState* synth = nullptr;
    PopupMenus* popups = nullptr;
};

// Answers the events of the window's boxes.
void wireCategoryBoxes(P_BANK& window, CategoryBoxParts parts);

} // namespace vx
