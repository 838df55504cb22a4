// The colours of whole lines in the document views: a flashing line (see
// FlashLineClass.h) and, while message line highlighting is on, the lines
// that carry a validation message (error dark red, warning yellow, message
// navy, with white or black text). Scintilla has no hook to colour a line as
// it is painted, so each kind is a background marker (the highest-numbered
// marker of a line wins, the flash above all) and the text colour an
// indicator over the line's text; the colours are set again whenever what
// decides them changes. One per main window, which owns it; it owns the
// flash list and refers to the settings, which outlive it.
#pragma once

#include "editor/view/FlashLineClass.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <functional>

class EditDocument;
class QsciScintilla;
class interfaceclass;
class prgconfigclass;

// Marker and indicator numbers of the views (0-24 are ours to take).
enum LineColourMark : int {
    MessageLineMarker = 21,
    WarningLineMarker = 22,
    ErrorLineMarker = 23,
    FlashLineMarker = 24,
};
enum LineTextIndicator : int {
    WhiteTextIndicator = 20,
    BlackTextIndicator = 21,
};

// Gives the view the line markers and text indicators, in the focus-line
// colour of the options.
void DefineLineColourMarkers(QsciScintilla &view, const prgconfigclass &options);

class LineColouring : public QObject {
public:
    LineColouring(const interfaceclass *interfaceSettings, const prgconfigclass *options);
    ~LineColouring() override;

    FlashLineList &flashLines() { return flashLines_; }
    const interfaceclass *interfaceSettings() const { return interfaceSettings_; }
    const prgconfigclass *options() const { return options_; }

    // The message marker kind of a document line (1 error, 2 warning,
    // 3 message, else none) of the document a view shows.
    std::function<int(const QsciScintilla *view, int line)> markerKind;

    // Message lines are coloured only while this is on (the options' message
    // line highlighting, not while exiting); turning it either way colours
    // the views again.
    void SetLineHighlighting(bool on, const QList<QsciScintilla *> &views);
    bool lineHighlighting() const { return lineHighlighting_; }

    // Sets the colours of one document line of the view from the flash list
    // and the message markers. Nothing for a line outside the document.
    void EditViewGetLineAttrs(QsciScintilla *view, int line);
    // Every line of the view.
    void ColourAllLines(QsciScintilla *view);
    // After a document's message markers changed, and only while the
    // options' message line highlighting is on: every view that shows the
    // document (any document when it is null) is coloured again.
    void InvalidateEditors(const QList<QsciScintilla *> &views, const EditDocument *document);

    // From here on, a paint of the view starts the timers of its flashing
    // lines that are on screen.
    void watchPaints(QsciScintilla *view);
    // For the exit: no paint is watched and no line coloured any more; the
    // watched views lose the colours they had.
    void detachViews();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void repaintFlashLines(QsciScintilla *view, int offset);

    FlashLineList flashLines_;
    const interfaceclass *interfaceSettings_;
    const prgconfigclass *options_;
    bool lineHighlighting_ = false;
    bool detached_ = false;
    QSet<QObject *> watched_;
};
