#include "app/VortaluxApplication.h"

#include <QEvent>

#include <cstdio>
#include <exception>

namespace vx {

namespace {

// One line: the event's type, its receiver's class and what was thrown.
void tellAbandonedHandler(const QObject* receiver, const QEvent* event, const char* what)
{
    const char* className = receiver ? receiver->metaObject()->className() : "no receiver";
    std::fprintf(stderr, "Vortalux Editor: an exception left the handler of event %d for %s and was ignored: %s\n",
                 event ? int(event->type()) : 0, className, what);
    std::fflush(stderr);
}

} // namespace

VortaluxApplication::VortaluxApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool VortaluxApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        tellAbandonedHandler(receiver, event, e.what());
    } catch (...) {
        tellAbandonedHandler(receiver, event, "not a standard exception");
    }
    return false;
}

} // namespace vx
