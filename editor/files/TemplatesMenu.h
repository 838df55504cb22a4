// New from Template: the template files of the user's and the program's
// template folders ("*.txt", the extension in any case), listed sorted
// ignoring case with a name ending in "-" standing for a separator, the
// menu items that open one as a new untitled document (after the notices
// about transitional and HTML5 templates), Refresh and Quick Help. The
// items are owned by the menu; each keeps its file's own name.
#pragma once

#include <string>
#include <vector>

class QAction;
class QMenu;

struct TemplateFile {
    // The name without ".txt", as the menu shows it.
    std::u16string caption;
    // The file's own name in its folder.
    std::u16string fileName;
};

// The folder's template files, sorted by caption ignoring case; empty for
// a folder that does not exist.
std::vector<TemplateFile> ListTemplateFiles(const std::u16string &folder);
// Appends an item per template (a separator for a caption ending in "-").
void BuildTemplatesMenu(QMenu &menu, const std::u16string &folder, const std::vector<TemplateFile> &templates);
// The whole submenu: Blank Document (the given action's twin), the user's
// templates, the program's, Refresh and Quick Help.
void FillTemplatesMenu(QMenu &menu, QAction *fileNew);
// Opens the template as a new untitled document, not modified.
void NewFromTemplate(const std::u16string &folder, const TemplateFile &file);
