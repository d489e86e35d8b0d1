#include <QApplication>

#include "app/VortaluxApp.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    vx::VortaluxApp program;
    return program.run();
}
