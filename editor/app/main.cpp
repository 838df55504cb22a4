// zel: the editor. Everything but the start lives in the editor's library.
#include "editor/program/StartupSequence.h"

int main(int argc, char **argv)
{
    return RunEditor(argc, argv);
}
