/*
 * Connects the menu actions to the text they put into the document. Items with fixed texts are
 * rows of a static table: a triggered action leads to InsertItem, which picks the HTML or XHTML
 * texts and flags and hands them to InsertTag. Date and time items get their text from
 * DateTimeItemText, both for the insertion and for the captions that are refreshed when their
 * submenu opens. The colour, the end tag and the selected-line commands have handlers of their
 * own. BindTagsMenuCommands creates the object once per window, and later calls find it again by
 * its object name.
 */
#include "editor/tags/TagsMenuCommands.h"

#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/tags/TagInsertion.h"
#include "editor/window/TZELQEForm.h"
#include "platform/LocalTime.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/DateTimeText.h"
#include "util/StrStoreW.h"
#include "util/StrStoreWView.h"
#include "util/ui/TJXTipForm.h"

#include <QAction>
#include <QColorDialog>
#include <QMenu>

#include <cstdio>
#include <cstring>

namespace {

// A "\x1e" in a start text separates insertions made one after another.
const TagItem kItems[] = {
    {"TagsFormsOPTION", u"<option>", u"</option>", nullptr, nullptr, 0, 2},
    {"TagsFormsSELECT", u"<select>", u"</select>", nullptr, nullptr, 0, 2},
    {"TagsFormsTEXTAREA", u"<textarea>", u"</textarea>", nullptr, nullptr, 0, 2},
    {"TagsFramesFRAMESET", u"<frameset>", u"</frameset>", nullptr, nullptr, 0, 2},
    {"TagsFramesIFRAME", u"<iframe>", u"</iframe>", nullptr, nullptr, 0, 2},
    {"TagsFramesNOFRAMES", u"<noframes>", u"</noframes>", nullptr, nullptr, 0, 2},
    {"TagsHeadingsH1", u"<h1>", u"</h1>", nullptr, nullptr, 0, 2},
    {"TagsHeadingsH2", u"<h2>", u"</h2>", nullptr, nullptr, 0, 2},
    {"TagsHeadingsH3", u"<h3>", u"</h3>", nullptr, nullptr, 0, 2},
    {"TagsHeadingsH4", u"<h4>", u"</h4>", nullptr, nullptr, 0, 2},
    {"TagsHeadingsH5", u"<h5>", u"</h5>", nullptr, nullptr, 0, 2},
    {"TagsHeadingsH6", u"<h6>", u"</h6>", nullptr, nullptr, 0, 2},
    {"TagsListsOL", u"<ol>", u"</ol>", nullptr, nullptr, 0, 2},
    {"TagsListsUL", u"<ul>", u"</ul>", nullptr, nullptr, 0, 2},
    {"TagsListsLI", u"<li>", u"</li>", nullptr, nullptr, 0, 2},
    {"TagsListsDD", u"<dd>", u"</dd>", nullptr, nullptr, 0, 2},
    {"TagsListsDT", u"<dt>", u"</dt>", nullptr, nullptr, 0, 2},
    {"TagsListsMENU", u"<menu>", u"</menu>", nullptr, nullptr, 0, 2},
    {"TagsMediaAPPLET", u"<applet>", u"</applet>", nullptr, nullptr, 0, 2},
    {"TagsMediaEMBED", u"<embed>", u"</embed>", nullptr, nullptr, 0, 2},
    {"TagsMediaOBJECT", u"<object>", u"</object>", nullptr, nullptr, 0, 2},
    {"TagsTablesTABLE", u"<table>", u"</table>", nullptr, nullptr, 0, 2},
    {"TagsTablesTR", u"<tr>", u"</tr>", nullptr, nullptr, 0, 2},
    {"TagsTablesTH", u"<th>", u"</th>", nullptr, nullptr, 0, 2},
    {"TagsTablesTD", u"<td>", u"</td>", nullptr, nullptr, 0, 2},
    {"TagsTablesCAPTION", u"<caption>", u"</caption>", nullptr, nullptr, 0, 2},
    {"TagsTablesTHEAD", u"<thead>", u"</thead>", nullptr, nullptr, 0, 2},
    {"TagsTablesTBODY", u"<tbody>", u"</tbody>", nullptr, nullptr, 0, 2},
    {"TagsTablesTFOOT", u"<tfoot>", u"</tfoot>", nullptr, nullptr, 0, 2},
    {"TagsTextACRONYM", u"<acronym>", u"</acronym>", nullptr, nullptr, 0, 2},
    {"TagsTextBIG", u"<big>", u"</big>", nullptr, nullptr, 0, 2},
    {"TagsTextBLINK", u"<blink>", u"</blink>", nullptr, nullptr, 0, 2},
    {"TagsTextCITE", u"<cite>", u"</cite>", nullptr, nullptr, 0, 2},
    {"TagsTextCODE", u"<code>", u"</code>", nullptr, nullptr, 0, 2},
    {"TagsTextDEL", u"<del>", u"</del>", nullptr, nullptr, 0, 2},
    {"TagsTextDFN", u"<dfn>", u"</dfn>", nullptr, nullptr, 0, 2},
    {"TagsTextEM", u"<em>", u"</em>", nullptr, nullptr, 0, 2},
    {"TagsTextINS", u"<ins>", u"</ins>", nullptr, nullptr, 0, 2},
    {"TagsTextKBD", u"<kbd>", u"</kbd>", nullptr, nullptr, 0, 2},
    {"TagsTextQ", u"<q>", u"</q>", nullptr, nullptr, 0, 2},
    {"TagsTextS", u"<s>", u"</s>", nullptr, nullptr, 0, 2},
    {"TagsTextSAMP", u"<samp>", u"</samp>", nullptr, nullptr, 0, 2},
    {"TagsTextSMALL", u"<small>", u"</small>", nullptr, nullptr, 0, 2},
    {"TagsTextSTRIKE", u"<strike>", u"</strike>", nullptr, nullptr, 0, 2},
    {"TagsTextSTRONG", u"<strong>", u"</strong>", nullptr, nullptr, 0, 2},
    {"TagsTextSUB", u"<sub>", u"</sub>", nullptr, nullptr, 0, 2},
    {"TagsTextSUP", u"<sup>", u"</sup>", nullptr, nullptr, 0, 2},
    {"TagsTextTT", u"<tt>", u"</tt>", nullptr, nullptr, 0, 2},
    {"TagsTextVAR", u"<var>", u"</var>", nullptr, nullptr, 0, 2},
    {"TagsBold", u"<b>", u"</b>", nullptr, nullptr, 0, 2},
    {"TagsItalic", u"<i>", u"</i>", nullptr, nullptr, 0, 2},
    {"TagsUnderline", u"<u>", u"</u>", nullptr, nullptr, 0, 2},
    {"TagsBlockquote", u"<blockquote>", u"</blockquote>", nullptr, nullptr, 0, 2},
    {"TagsCenter", u"<center>", u"</center>", nullptr, nullptr, 0, 2},
    {"TagsParagraph", u"<p>", u"</p>", nullptr, nullptr, 0, 2},
    {"TagsHTML401Strict", u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">", u"", nullptr, nullptr, 3, 3},
    {"TagsHTML401Transitional", u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">", u"", nullptr, nullptr, 3, 3},
    {"TagsHTML401Frameset", u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" \"http://www.w3.org/TR/html4/frameset.dtd\">", u"", nullptr, nullptr, 3, 3},
    {"TagsXHTML10Strict", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" u"\x1e" u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">" u"\x1e" u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">", u"", nullptr, nullptr, 3, 3},
    {"TagsXHTML10Transitional", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" u"\x1e" u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">" u"\x1e" u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">", u"", nullptr, nullptr, 3, 3},
    {"TagsXHTML10Frameset", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" u"\x1e" u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">" u"\x1e" u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">", u"", nullptr, nullptr, 3, 3},
    {"TagsXHTMLBasic", u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic 1.0//EN\" \"http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd\">", u"", nullptr, nullptr, 3, 3},
    {"XHTML111", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" u"\x1e" u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">" u"\x1e" u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\">", u"", nullptr, nullptr, 3, 3},
    {"TagsXMLDeclaration", u"<?xml version=\"1.0\"?>", u"", nullptr, nullptr, 3, 3},
    {"TagsXMLUTF8Declaration", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", u"", nullptr, nullptr, 3, 3},
    {"TagsWMLPrologue", u"<?xml version=\"1.0\"?>" u"\x1e" u"<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" \"http://www.wapforum.org/DTD/wml12.dtd\">", u"", nullptr, nullptr, 3, 3},
    {"TagsEntitiesSpace", u"&nbsp;", u"", nullptr, nullptr, 2, 2},
    {"TagsEntitiesDoubleQuote", u"&quot;", u"", nullptr, nullptr, 2, 2},
    {"TagsEntitiesLessThan", u"&lt;", u"", nullptr, nullptr, 2, 2},
    {"TagsEntitiesGreaterThan", u"&gt;", u"", nullptr, nullptr, 2, 2},
    {"TagsEntitiesAmpersand", u"&amp;", u"", nullptr, nullptr, 2, 2},
    {"TagsEntitiesCopyright", u"&copy;", u"", nullptr, nullptr, 2, 2},
    {"TagsEntitiesTrademark", u"&#8482;", u"", nullptr, nullptr, 2, 2},
    {"TagsFormsFORM", u"<form action=\"", u"\"></form>", nullptr, nullptr, 0, 2},
    {"TagsFormsINPUT", u"<input type=\"", u"\"></input>", nullptr, nullptr, 0, 2},
    {"TagsFramesFRAME", u"<frame src=\"", u"\">", nullptr, u"\" />", 0, 2},
    {"TagsMediaBGSOUND", u"<bgsound src=\"", u"\">", nullptr, u"\" />", 0, 2},
    {"TagsMediaIMG", u"<img src=\"", u"\" alt=\"\">", nullptr, u"\" alt=\"\" />", 0, 2},
    {"TagsMetaAuthor", u"<meta name=\"author\" content=\"", u"\">", nullptr, u"\" />", 1, 3},
    {"TagsMetaCopyright", u"<meta name=\"copyright\" content=\"", u"\">", nullptr, u"\" />", 1, 3},
    {"TagsMetaDescription", u"<meta name=\"description\" content=\"", u"\">", nullptr, u"\" />", 1, 3},
    {"TagsMetaKeywords", u"<meta name=\"keywords\" content=\"", u"\">", nullptr, u"\" />", 1, 3},
    {"TagsMetaCSS1", u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">", u"", u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css\" />", nullptr, 1, 3},
    {"TagsMetaCSS2", u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css2\">", u"", u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css2\" />", nullptr, 1, 3},
    {"TagsMetaRSACiRating", u"<meta http-equiv=\"PICS-Label\" content='", u"'>", nullptr, u"' />", 1, 3},
    {"TagsTextFONT", u"<font ", u"></font>", nullptr, nullptr, 0, 2},
    {"TagsEndTag", u"</", u">", nullptr, nullptr, 0, 0},
    {"TagsStartTag", u"<", u">", nullptr, nullptr, 0, 0},
    {"TagsA", u"<a href=\"", u"\"></a>", nullptr, nullptr, 0, 2},
    {"TagsBreak", u"<br>", u"", u"<br />", nullptr, 0, 2},
    {"TagsBreakAndNewline", u"<br>", u"", u"<br />", nullptr, 1, 3},
    {"TagsComment", u"<!-- ", u" -->", nullptr, nullptr, 0, 0},
    {"TagsHorizontalRule", u"<hr>", u"", u"<hr />", nullptr, 0, 2},
};

// Order matters here: kDateTimeDescriptions is read with the same index, so a name added, removed
// or moved needs the same change there. The names are also the keys that DateTimeItemText
// compares.
const char *const kDateTimeItems[] = {
    "TagsDateTimeDate",      "TagsDateTimeTime",  "TagsDateTimeDateTime",  "TagsDateTimeTimeDate",
    "TagsDateTimeDate2",     "TagsDateTimeDate3", "TagsDateTimeDateTime2", "TagsDateTimeDateTime3",
};
// Entry i describes kDateTimeItems[i]: index 4, "(Month/Day/Year)", belongs to TagsDateTimeDate2.
// The ampersands mark the menu's access keys. A null, as for the last item, leaves the caption
// with the quoted sample alone.
const char16_t *const kDateTimeDescriptions[] = {
    u"(&Date Only)", u"(&Time Only)", u"(D&ate then Time)", u"(Ti&me then Date)", u"(Month/Day/Year)",
    u"(Date with Full Names)", u"(Month/Day/Year Time)", nullptr,
};

// The text is copied into a string of its own because the store it was formatted into ends with
// this function.
std::u16string dateText(const char16_t *picture, const LocalTime &time)
{
    StrStoreW out;
    formatDate(out, picture, time);
    return std::u16string(textView(out));
}

std::u16string timeText(const char16_t *picture, const LocalTime &time)
{
    StrStoreW out;
    formatTime(out, picture, time);
    return std::u16string(textView(out));
}

// The engine configuration's date and time formats; null when there is
// no configuration.
const char16_t *configuredFormat(int identifier)
{
    // Both tests must come before ConfigHandle and the engine call, since without a bound engine
    // there is nothing to ask. A null result is not replaced by a default: DateTimeItemText passes
    // it on as the picture.
    prgclass *program = Program();
    if (!program || !program->state->engineBound())
        return nullptr;
    // A negative handle counts as no configuration; zero is a usable one.
    const int handle = program->state->ConfigHandle();
    return handle >= 0 ? Engine().ZELGetStringW(handle, identifier) : nullptr;
}

}

// Compares whole names, case included. The pointer returned leads into the static table, so it
// stays valid for the whole run and must not be freed.
const TagItem *FindTagItem(const char *name)
{
    for (const TagItem &item : kItems)
        if (std::strcmp(item.name, name) == 0)
            return &item;
    return nullptr;
}

// Maps the item's name to one or two formatted parts with a single blank between them. Both parts
// use the same time value, so a date and time pair cannot fall on either side of midnight. The two
// format arguments matter only to the first four names; the others use the fixed pictures below. A
// name that matches nothing gives an empty text.
std::u16string DateTimeItemText(const char *name, const LocalTime &time, const char16_t *dateFormat,
                                const char16_t *timeFormat)
{
    // Copied into a std::string so that the comparisons below look at the characters and not at
    // the pointers; name must not be null.
    const std::string n = name;
    const char16_t *monthDayYear = u"M'/'d'/'yyyy";
    const char16_t *fullNames = u"dddd',' MMMM d',' yyyy";
    const char16_t *clock = u"h':'mm':'ss tt";
    if (n == "TagsDateTimeDate")
        return dateText(dateFormat, time);
    if (n == "TagsDateTimeTime")
        return timeText(timeFormat, time);
    if (n == "TagsDateTimeDateTime")
        return dateText(dateFormat, time) + u" " + timeText(timeFormat, time);
    if (n == "TagsDateTimeTimeDate")
        return timeText(timeFormat, time) + u" " + dateText(dateFormat, time);
    if (n == "TagsDateTimeDate2")
        return dateText(monthDayYear, time);
    if (n == "TagsDateTimeDate3")
        return dateText(fullNames, time);
    if (n == "TagsDateTimeDateTime2")
        return dateText(monthDayYear, time) + u" " + timeText(clock, time);
    if (n == "TagsDateTimeDateTime3")
        return dateText(fullNames, time) + u" " + timeText(clock, time);
    return {};
}

// An action or submenu the form does not have is skipped, so the tables may name items a window
// lacks. Since this is the context object of each connection, Qt drops the connections when it is
// destroyed, and as a child of the form it goes with the form.
TagsMenuCommands::TagsMenuCommands(TZELQEForm &form) : QObject(&form), form_(form)
{
    // TagsMenuCommandsOf searches for exactly this name; the two must change together.
    setObjectName(QStringLiteral("TagsMenuCommands"));
    // The lambda keeps a reference to the row itself, which holds because kItems has static
    // storage. A table built at run time would have to outlive the connections.
    for (const TagItem &item : kItems)
        if (QAction *a = form.action(item.name))
            connect(a, &QAction::triggered, this, [this, &item] { InsertItem(item); });
    for (const char *name : kDateTimeItems)
        if (QAction *a = form.action(name))
            connect(a, &QAction::triggered, this, [this, name] { InsertDateTime(name); });
    // Captions are rebuilt at each opening, so the samples show the current time and any format
    // changed since the last one.
    if (QMenu *dates = form.menu("TagsInsertTimeDateSubmenu"))
        connect(dates, &QMenu::aboutToShow, this, &TagsMenuCommands::TagsInsertTimeDateSubmenuPopup);
    // The helper takes the form by reference but is used only inside this constructor. The
    // handlers that outlive it capture this and reach the window through form_.
    auto bind = [this, &form](const char *name, std::function<void()> handler) {
        if (QAction *a = form.action(name))
            connect(a, &QAction::triggered, this, std::move(handler));
    };
    bind("TagsInsertAutoEndTag", [this] { InsertAutoEndTag(form_, 0); });
    bind("TagsColor", [this] { TagsColorClick(); });
    bind("TagsDateTimeSetFormat", [this] { TagsDateTimeSetFormatClick(); });
    bind("EditorPopupEncloseInLI", [this] { EncloseSelectedLines(form_, u"li", 0); });
    bind("EditorPopupEncloseInP", [this] { EncloseSelectedLines(form_, u"p", 0); });
    bind("EditorPopupEndInBR", [this] { EncloseSelectedLines(form_, u"br", 1); });
    bind("EditorPopupRemoveLineBreaks", [this] { RemoveSelectedLineBreaks(form_); });
    bind("EditorPopupRemoveExtraBlankLines", [this] { RemoveExtraBlankLines(form_); });
    // Program and engine are looked up when the item is chosen, not when it is bound; without a
    // bound engine the command does nothing.
    bind("EditorPopupHelp", [this] {
        if (prgclass *program = Program(); program && program->state->engineBound())
            Engine().ZELDisplayHelpW(windowHandleOf(&form_), 35002, u"selected_text_processing.htm", 0);
    });
}

// Start and end fall back to the HTML text independently of each other. TagsMediaIMG has only an
// XHTML end, so it keeps its start and closes with " />", while TagsBreak replaces its start and
// has no end. The flags have no such fallback: each row must give both sets. Rows with 0 and 2
// follow the case rules in HTML and keep their lower case in XHTML.
void TagsMenuCommands::InsertItem(const TagItem &item)
{
    // Asked once, before anything is inserted. The pieces of an XHTML prologue change the very
    // document this looks at, and all of them must go in with the same texts and flags.
    const bool xhtml = IsCurrentDocumentXhtml(form_, 1);
    const std::u16string start = xhtml && item.xhtmlStart ? item.xhtmlStart : item.start;
    const std::u16string end = xhtml && item.xhtmlEnd ? item.xhtmlEnd : item.end;
    const unsigned flags = xhtml ? item.xhtmlFlags : item.flags;
    size_t at = 0;
    // Each piece before a separator goes in with an empty end; only the last one takes the end
    // text. For TagsWMLPrologue the separator is at index 21, so characters 0 to 20, the XML
    // declaration, are inserted first, at becomes 22, and the next search finds nothing and
    // inserts the doctype. A start without a separator makes a single insertion. As InsertTag
    // makes one undo step per call, such a prologue takes several undos.
    while (true) {
        const size_t next = start.find(u'\x1e', at);
        if (next == std::u16string::npos) {
            InsertTag(form_, start.substr(at), end, flags);
            return;
        }
        InsertTag(form_, start.substr(at, next - at), u"", flags);
        at = next + 1;
    }
}

// The time is read afresh here, so the inserted text can be later than the sample in the menu
// caption. InsertKeepCase keeps month names and AM/PM out of the tag case rules.
void TagsMenuCommands::InsertDateTime(const char *name)
{
    const std::u16string text =
        DateTimeItemText(name, localTimeNow(), configuredFormat(ZELCFGDATEFORMAT), configuredFormat(ZELCFGTIMEFORMAT));
    InsertTag(form_, text, u"", InsertKeepCase);
}

void TagsMenuCommands::TagsInsertTimeDateSubmenuPopup()
{
    // One reading serves all the captions, so the samples agree with one another.
    const LocalTime now = localTimeNow();
    const char16_t *date = configuredFormat(ZELCFGDATEFORMAT);
    const char16_t *time = configuredFormat(ZELCFGTIMEFORMAT);
    for (size_t i = 0; i < std::size(kDateTimeItems); ++i)
        if (QAction *a = form_.action(kDateTimeItems[i])) {
            QString caption = QLatin1Char('"') + QString::fromStdU16String(DateTimeItemText(kDateTimeItems[i], now, date, time)) +
                              QLatin1Char('"');
            // Qt menus show what follows a tab in the shortcut column, which lines the
            // descriptions up beside the samples.
            if (kDateTimeDescriptions[i])
                caption += QStringLiteral(" \t") + QString::fromUtf16(kDateTimeDescriptions[i]);
            a->setText(caption);
        }
}

void TagsMenuCommands::TagsColorClick()
{
    // Created at the first use and kept, with the form as parent and therefore as owner. Later
    // calls reuse the same dialog.
    if (!colours_) {
        colours_ = new QColorDialog(&form_);
        colours_->setObjectName(QStringLiteral("ColorDialog1"));
        colours_->setOption(QColorDialog::DontUseNativeDialog, false);
    }
    // Cancelling leaves the document untouched.
    if (colours_->exec() != QDialog::Accepted)
        return;
    const QColor colour = colours_->selectedColor();
    // Exactly large enough: "#", six digits and the terminating zero. Each component is 0 to 255
    // and the precision pads it to two digits, so 255, 128, 10 gives "#ff800a". Adding an alpha
    // component would need a larger buffer.
    char text[8];
    std::snprintf(text, sizeof text, "#%.2x%.2x%.2x", unsigned(colour.red()), unsigned(colour.green()),
                  unsigned(colour.blue()));
    // No InsertKeepCase here, unlike the dates, so the hex digits are left to the case rules of
    // InsertTag.
    InsertTag(form_, QString::fromLatin1(text).toStdU16String(), u"", 0);
}

void TagsMenuCommands::TagsDateTimeSetFormatClick()
{
    prgclass *program = Program();
    if (!form_.startupComplete() || !program)
        return;
    // Shown over the window until closed: the options page follows it.
    ShowTips(&form_,
             u"Some of the time and date formats can be changed by changing the default time and date format strings "
             u"for the template tool. The appropriate options page will open after this tip is closed. See the help "
             u"for more information about how to change these format picture strings.\n\nSome time and date formats "
             u"are fixed and cannot be changed, like the formats below the \"Customize\" option.",
             &program->interfaceSettings->tipFlags, 0, 0x8);
    // Does not depend on ShowTips: the options page opens whether or not the tip was shown.
    OpenValidatorOptions(&form_, 8);
}

// May be called repeatedly. Returning the existing object is what keeps each action connected
// once; a second object would make every click insert its text twice. The interface update runs
// only for a new object.
TagsMenuCommands *BindTagsMenuCommands(TZELQEForm &form)
{
    if (auto *bound = TagsMenuCommandsOf(form))
        return bound;
    auto *commands = new TagsMenuCommands(form);
    // Ctrl+B and Ctrl+I go where the settings put them.
    form.UpdateInterface(0x40000);
    return commands;
}

TagsMenuCommands *TagsMenuCommandsOf(TZELQEForm &form)
{
    // The class has no Q_OBJECT macro, so the name is what tells this child from other objects. No
    // other direct child of the form may use it.
    return form.findChild<TagsMenuCommands *>(QStringLiteral("TagsMenuCommands"), Qt::FindDirectChildrenOnly);
}
