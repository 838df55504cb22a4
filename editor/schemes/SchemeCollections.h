// SchemeCollections: the loaded schemes every view's colouring is made
// from, one item per file type entry with a scheme file: the colour
// schemes and the syntax schemes, each named by its entry's scheme name.
// An item whose file could not be loaded stays, without its scheme. The
// main window's collections are a child object of the window (made by
// SetUpSchemes) and live as long as it; others belong to their maker.
#pragma once

#include "editor/schemes/SchemeFile.h"

#include <QObject>

#include <optional>
#include <vector>

class PointerArrayManagerW;
class QWidget;
class parserclass;

class SchemeCollections : public QObject {
public:
    template <class Scheme>
    struct Item {
        QString name;
        std::optional<Scheme> scheme;
    };

    explicit SchemeCollections(QObject *parent = nullptr);

    Item<ColourScheme> &addColourItem(const QString &name);
    Item<SyntaxScheme> &addSyntaxItem(const QString &name);
    // The loaded scheme of that name (ignoring case); null when there is
    // none or its load failed.
    const ColourScheme *colourScheme(const QString &name) const;
    const SyntaxScheme *syntaxScheme(const QString &name) const;
    int colourCount() const { return int(colours_.size()); }
    int syntaxCount() const { return int(syntaxes_.size()); }

private:
    std::vector<Item<ColourScheme>> colours_;
    std::vector<Item<SyntaxScheme>> syntaxes_;
};

// -1 without collections or entry; 1 when the entry has no scheme file;
// 0 loaded; -2 when no item could be added; -3 when the file could not be
// loaded (after ReportSchemeLoadError).
int LoadSchemeIntoDocument(SchemeCollections *collections, const parserclass *entry);
// Every entry in table order; -2 at the first failure (the entries after
// it are not loaded), -1 without a table, else 0.
int LoadAllSchemes(const PointerArrayManagerW *table, SchemeCollections *collections);
// Kind 2 a colour scheme, 3 a syntax scheme: the task dialog "Could Not
// Load Scheme" naming the file; other kinds show nothing.
void ReportSchemeLoadError(const parserclass *entry, int kind);

// The main window's collections (made on first use, a child of the
// window); null without a window.
SchemeCollections *SchemesOf(QWidget *mainWindow);
// The file types and their schemes while the main window is built: the
// element names, the file type table, every scheme loaded.
void SetUpSchemes(QWidget *mainWindow);
