// The Help and Links menus and the outside tools: help topics and web
// pages opened through the engine's help export, the About box, the
// program-information report for the clipboard, viewing the current
// document in the desktop's viewer, and handing it to TopStyle or
// UltraEdit. SetUpHelpCommands binds them to the main window's items.
#pragma once

#include <QString>

#include <functional>

class TZELQEForm;
class fileinfoclass;

void SetUpHelpCommands(TZELQEForm &form);

// The address of each Links and Help item that opens a web page, by item
// name; empty for another name.
QString LinkAddress(const char *itemName);
// Opens a help topic of the help folder.
void OpenHelpTopic(TZELQEForm &form, const char16_t *topic);
// Opens a web address with the engine's help export (or the desktop).
void OpenWebAddress(TZELQEForm &form, const QString &address);

// The report's lines, each ended by a line feed.
QString ProgramInfoReport();
void CopyProgramInfoToClipboardClick(TZELQEForm &form);
void HelpAboutZELClick(TZELQEForm &form);
void ViewExternalBtnClick(TZELQEForm &form);
void ValidateStyleSheetwithTopStyle1Click(TZELQEForm &form);
void EditWithUltraEditClick(TZELQEForm &form);
// Nothing when the document has a file and is unchanged; else saves (the
// setting, or the user's choice). True when it is then saved.
bool OfferToSaveBeforeUse(TZELQEForm &form, fileinfoclass &document, const char16_t *purpose);

// The spell checker's version for the report, when there is one.
inline std::function<QString()> SpellCheckerVersion;
