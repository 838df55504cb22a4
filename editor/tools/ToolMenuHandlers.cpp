// The main window's handlers of the Tools menu's quick text tools.
#include "editor/tools/TextTools.h"

#include "editor/window/TZELQEForm.h"

void TZELQEForm::ToolsLowercaseClick()
{
    RunToolOnDocument(this, ToolLowercase, ToolReplaceText);
}

void TZELQEForm::ToolsUppercaseClick()
{
    RunToolOnDocument(this, ToolUppercase, ToolReplaceText);
}

void TZELQEForm::ToolsStripClick()
{
    RunToolOnDocument(this, ToolRemoveTags, ToolReplaceText);
}

void TZELQEForm::ToolsTemplateClick()
{
    RunToolOnDocument(this, ToolTemplate, ToolReplaceText);
}
