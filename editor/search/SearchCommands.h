// SearchCommands: the Search menu: Find, Find/Replace Next, Replace,
// Replace in All Open Documents with its options and its last results,
// Find Matching Tag, and the pop-up's Enclose in a Custom Element. It keeps
// the dialog's options record, each view's last search arguments and
// search state, the last replace-in-all results and the last custom
// element for the run. One per main window, a child of it
// (BindSearchCommands).
#pragma once

#include "editor/search/TextSearch.h"

#include <QObject>

#include <map>
#include <string>

class QsciScintilla;
class TZELQEForm;

class SearchCommands : public QObject {
public:
    explicit SearchCommands(TZELQEForm &form);

    void SearchFindClick();
    void SearchReplaceClick();
    void SearchFindAgainClick();
    void SearchReplaceAllOpenClick();
    void ViewLastReplaceAllOpenResultsClick();
    void SearchReplaceIInAllOptionsPopup();
    void SearchDisplayContinueMessageClick();
    void SearchFindMatchingTagClick();
    void EditorPopupEncloseInCustomElementClick();
    void CopySearchArgumentsToOtherView(QsciScintilla *view);

    SearchOptionsRecord &options() { return options_; }
    const std::u16string &lastReplaceAllResults() const { return lastResults_; }
    const std::u16string &lastCustomElement() const { return lastCustomElement_; }

private:
    struct ViewSearch {
        SearchArgs args;
        // 0 none, 1 searching, 2 replacing.
        int state = 0;
    };

    // The options go back to the window's four search settings, which the
    // exit keeps.
    void keepOptions();

    TZELQEForm &form_;
    SearchOptionsRecord options_;
    std::map<const QsciScintilla *, ViewSearch> views_;
    std::u16string lastResults_;
    std::u16string lastCustomElement_;
};

SearchCommands *BindSearchCommands(TZELQEForm &form);
SearchCommands *SearchCommandsOf(TZELQEForm &form);
