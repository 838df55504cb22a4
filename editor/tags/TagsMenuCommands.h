// TagsMenuCommands: the Tags menu ("T&ags", also the editor pop-up's
// "&Insert"): element pairs, single tags, entities, declarations, meta
// tags, the colour, the dates and times with their previews, the automatic
// end tag, and the selected-lines commands of the Selection submenu
// (enclose, end lines in <br>, line breaks, extra blank lines, help). Each
// item is one row of a table (its start and end texts, in HTML and XHTML,
// and its flags) that goes through InsertTag. One per main window, a child
// of it (BindTagsMenuCommands); it owns the colour dialog once used.
#pragma once

#include <QObject>

#include <string>

class QColorDialog;
class TZELQEForm;
struct LocalTime;

// What a Tags menu item inserts.
struct TagItem {
    const char *name;
    const char16_t *start;
    const char16_t *end;
    // XHTML documents: these texts (null: the same as in HTML).
    const char16_t *xhtmlStart;
    const char16_t *xhtmlEnd;
    // Flags in HTML and in XHTML documents.
    unsigned flags;
    unsigned xhtmlFlags;
};
// The item of a name; null for none.
const TagItem *FindTagItem(const char *name);

// The text of a date or time item (by name) at the time given; the
// configured formats are the engine configuration's.
std::u16string DateTimeItemText(const char *name, const LocalTime &time, const char16_t *dateFormat,
                                const char16_t *timeFormat);

class TagsMenuCommands : public QObject {
public:
    explicit TagsMenuCommands(TZELQEForm &form);

    void InsertItem(const TagItem &item);
    void InsertDateTime(const char *name);
    void TagsInsertTimeDateSubmenuPopup();
    void TagsColorClick();
    void TagsDateTimeSetFormatClick();

private:
    TZELQEForm &form_;
    QColorDialog *colours_ = nullptr;
};

TagsMenuCommands *BindTagsMenuCommands(TZELQEForm &form);
TagsMenuCommands *TagsMenuCommandsOf(TZELQEForm &form);
