// The template tool: a document marks sections with "<!-- TEMPLATESTART",
// a list of symbol lines ended by "-->", and "<!-- TEMPLATEEND -->"; each
// section's old text is replaced by the template file that the symbol
// TEMPLATE names (relative to the document), its $"NAME" references
// replaced by the symbols' values. Symbols accumulate over the sections of
// one document. The tool's symbol store lives for one job.
#pragma once

#include <cstdint>

class ArgsClass;
class FileStoreW;
class StrStoreW;
class SymbolValueStoreW;

// Expands every section of source into output. 1 when done, 0 after an
// error (shown unless TemplateDialogsAllowed says no).
int TemplateTool(intptr_t window, ArgsClass &args, FileStoreW &source, FileStoreW &output,
                 const char16_t *documentName);
// One line of a symbol list: NAME=text takes the text as it stands,
// NAME:=expression the text of a template-tool expression. True when the
// line is blank or defined a symbol.
bool EvaluateTemplateSymbolLine(intptr_t window, const StrStoreW &line, SymbolValueStoreW &symbols);
// False when job flag 0x10000 asks for no dialogs of the template tool.
bool TemplateDialogsAllowed(const ArgsClass &args);
