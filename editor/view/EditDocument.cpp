/*
 * Keeps one Scintilla document alive through a hidden host view and ties visible views to it.
 * Showing a document hands its QsciDocument to the view and records the EditDocument in a property
 * of that view. Looking it up reads the property back and accepts it only while Scintilla's
 * document pointer still agrees.
 */
#include "editor/view/EditDocument.h"

#include "editor/view/TextPositions.h"

#include <Qsci/qscidocument.h>
#include <Qsci/qsciscintilla.h>

#include <QPointer>
#include <QVariant>

EditDocument::EditDocument(QObject *parent) : QObject(parent), host_(std::make_unique<QsciScintilla>())
{
    host_->setObjectName(QStringLiteral("EditDocumentHost"));
    host_->SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    identity_ = reinterpret_cast<void *>(host_->SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER));
    TextPositions index(*host_);
    // Every view of a document is told of every change; the host is always
    // one of them.
    connect(host_.get(), &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char *, int, int, int, int, int, int, int) {
                // Scintilla also reports styling, marker and fold changes here; only inserted or
                // deleted text counts as a change.
                if (notifiesChanges && (type & (QsciScintillaBase::SC_MOD_INSERTTEXT |
                                                QsciScintillaBase::SC_MOD_DELETETEXT)))
                    emit changed(this);
            });
}

EditDocument::~EditDocument() = default;

QsciDocument EditDocument::document() const
{
    return host_->document();
}

int EditDocument::characterCount() const
{
    return TextPositions(*host_).length();
}

namespace {

constexpr char kShownDocument[] = "zelEditDocument";

}

EditDocument *EditDocumentOf(const QsciScintilla *view)
{
    if (!view)
        return nullptr;
    // The QPointer turns null when the EditDocument is destroyed, so a property left on a view
    // never yields a dangling pointer.
    EditDocument *document = view->property(kShownDocument).value<QPointer<EditDocument>>();
    // A view given another text behind our back no longer shows this one.
    return document && document->identity() == DocumentIdentityOf(view) ? document : nullptr;
}

void ShowEditDocument(QsciScintilla &view, EditDocument *document)
{
    view.setDocument(document ? document->document() : QsciDocument());
    // Scintilla keeps the code page with the document, so a fresh one needs UTF-8 set again; a
    // shown EditDocument got it in its constructor.
    if (!document)
        view.SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    view.setProperty(kShownDocument, QVariant::fromValue(QPointer<EditDocument>(document)));
}

void *DocumentIdentityOf(const QsciScintilla *view)
{
    return view ? reinterpret_cast<void *>(view->SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER)) : nullptr;
}
