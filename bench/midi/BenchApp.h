#pragma once
// The one Qt Core application object the MIDI benchmarks need for the virtual
// service's event-loop delivery (no widgets, so no display platform either).

#include <QCoreApplication>

namespace vx::bench {

inline void ensureCoreApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "bench_midi";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

} // namespace vx::bench
