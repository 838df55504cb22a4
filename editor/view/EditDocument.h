// EditDocument: one text that editor views show (a Scintilla document),
// with what the editor keeps beside it: the document object that owns it
// (the tag), the schemes made active in it and the longest line its syntax
// colouring parses. Its text is read and written through host(), a hidden
// view that always shows it, so that it works while no visible view does;
// every view showing it sees the same text, markers and undo history.
// Owned by whoever made it (the document object, or the main window for
// its master document); views hold it only while they show it.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QsciDocument;
class QsciScintilla;

class EditDocument : public QObject {
    Q_OBJECT
public:
    explicit EditDocument(QObject *parent = nullptr);
    ~EditDocument() override;

    QsciScintilla &host() const { return *host_; }
    QsciDocument document() const;
    // Scintilla's own document; what a view answers to SCI_GETDOCPOINTER
    // while it shows this one.
    void *identity() const { return identity_; }
    // In UTF-16 units.
    int characterCount() const;

    // The document object that owns this text; not owned.
    void *tag = nullptr;
    int maxLineLengthToParse = 1000;
    QString colourScheme;
    QString syntaxScheme;
    // Whether changed() is sent.
    bool notifiesChanges = false;

signals:
    // After its text changed, whichever view changed it.
    void changed(EditDocument *document);

private:
    std::unique_ptr<QsciScintilla> host_;
    void *identity_ = nullptr;
};

// The edit document a view shows (AttachDocumentToView makes it so); null
// for a view that shows a text of its own.
EditDocument *EditDocumentOf(const QsciScintilla *view);
// Shows the document in the view (null: a new empty text of the view's own).
void ShowEditDocument(QsciScintilla &view, EditDocument *document);
// Scintilla's document the view shows; never null.
void *DocumentIdentityOf(const QsciScintilla *view);
