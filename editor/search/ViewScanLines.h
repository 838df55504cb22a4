// The lines of an editor view as the tag scanner reads them (without their
// line breaks). A short-lived reader over a view it does not own.
#pragma once

#include "editor/search/JXFindTagClass.h"

#include <Qsci/qsciscintilla.h>

class ViewScanLines : public TagScanLines {
public:
    explicit ViewScanLines(QsciScintilla &view) : view_(view) {}
    int lineCount() const override { return view_.lines(); }
    std::u16string line(int index) const override
    {
        QString text = view_.text(index);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        return text.toStdU16String();
    }

private:
    QsciScintilla &view_;
};
