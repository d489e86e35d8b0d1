#pragma once
// One GUI application for the test program, made on first need: captions
// need its font database, and the resources folder is found from the
// application's own path.

#include <QCoreApplication>
#include <QGuiApplication>

inline void ensureGuiApplication()
{
    static int argc = 1;
    static char name[] = "test_resources";
    static char* argv[] = {name, nullptr};
    // Kept for the rest of the process: a GUI application torn down among
    // the static destructors at exit would outlive the font database.
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}
