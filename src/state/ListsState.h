#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include "library/Library_Class.h"
#include "lists/DragCarrier.h"
#include "lists/List_Module.h"
#include "phantom/PhantomClass.h"

namespace vx {

// What every program list shares: the library with the program clipboard
// (a different clipboard from BankState::COPY_PRG), the drag carrier and the
// view mode of the bank-side lists.
struct ListsState {
    Library_Class PLIB;
    drag_Class_Prg DRAG_P;
    ListViewModes listViews;
    // The phantom-bank collection and the working state of its lists.
    PhantomClass PhC;
};

} // namespace vx
