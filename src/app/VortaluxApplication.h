#pragma once
// The program's Qt application object. Every event of the program is
// delivered through its notify, the one place an exception that left an
// event handler can be stopped before it unwinds through Qt's event loop
// (which Qt does not allow, and which would end the program). Such an
// exception abandons that handler only: one line goes to standard error and
// the loop goes on with the next event.

#include <QApplication>

namespace vx {

class VortaluxApplication final : public QApplication {
public:
    VortaluxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vx
