// zel: the editor. Everything but the start lives in the editor's library.
#include "editor/program/StartupSequence.h"
#include "editor/window/TZELQEForm.h"

int main(int argc, char **argv)
{
    return RunEditor(argc, argv, [] { return std::unique_ptr<QWidget>(new TZELQEForm); });
}
