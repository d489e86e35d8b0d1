#pragma once
// The library's family of windows: the library's one set of commands, the
// Add To Librarian dialog, and the library lists made for the windows that
// show the library (the bank manager), all over the program's own services.

#include <QWidget>

#include <memory>

#include "library/AddToWin.h"
#include "lists/LibraryCommands.h"
#include "lists/ListBox_ProgLib_Class.h"

namespace vx {

class LibraryWindows {
public:
    // `listServices` without commands: the family's own are given to every list.
    LibraryWindows(ListsState& lists, BankState& bank, MessageBoxes* questions, AddToWinServices addTo,
                   LibraryListServices listServices, QWidget* parent)
        : commands(lists, bank, questions)
        , addTo(filingInto(addTo, commands), parent)
        , m_listServices(filingInto(listServices, commands))
    {
    }

    // A new library list showing the current category (owned by `parent`).
    ListBox_ProgLib_Class* makeList(QWidget* parent) const
    {
        return new ListBox_ProgLib_Class(m_listServices, parent);
    }

    LibraryCommands commands;
    AddToWindows addTo;

private:
    static AddToWinServices filingInto(AddToWinServices services, LibraryCommands& commands)
    {
        services.library = &commands;
        return services;
    }
    static LibraryListServices filingInto(LibraryListServices services, LibraryCommands& commands)
    {
        services.commands = &commands;
        return services;
    }

    LibraryListServices m_listServices;
};

} // namespace vx
