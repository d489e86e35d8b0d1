#include "app/VortaluxApp.h"
#include "app/VortaluxApplication.h"

int main(int argc, char* argv[])
{
    vx::VortaluxApplication application(argc, argv);
    vx::VortaluxApp program;
    return program.run();
}
