/*
 * Turns a message identifier and a list of values into finished message text. A constant table
 * pairs identifiers with templates; the lookup walks it from the start, and one pass over the
 * template found then copies its characters and puts the values in place of the numbered marks %1
 * to %9. Nothing is changed between calls, so calls may come in any order. An identifier missing
 * from the table and a mark without a value both give shorter text rather than an error, so a slip
 * in the table or at a caller shows up only in the message itself.
 */
#include "engine/interpreter/ProgramTexts.h"

#include <iterator>

namespace {

// One row of the table. Rows are written in braces in the order of these two fields, so changing
// the field order means changing every row. Both fields are plain values that own nothing, which
// lets the whole table be constant data that needs no cleaning up.
struct Entry {
    // The key of the row. It is compared for equality only, so its numeric value does not matter
    // and need not match the position of the row in the table.
    ProgramText which;
    // Points to a string literal, which lives as long as the program, so handing the pointer out
    // is harmless to its lifetime. It must not be null and must end in a zero character, because
    // the copying loop has no length and stops at that zero.
    const char16_t *text;
};

// Marks count from 1 in the order the caller passes the values, not in the order they stand in the
// text: AttributeNotAllowed uses %4 before %3, and FormPropertyName uses %1 twice. Renumbering a
// template therefore means changing its callers too. There is no way to escape a mark: a percent
// sign directly before a digit from 1 to 9 is always taken as one, and "%10" would read as %1
// followed by "0". Adjacent literals are joined without a space, so the space at each break has to
// stand inside the quotes.
const Entry kTexts[] = {
    {ProgramText::TextInList,
     u"Text stands inside the \"%1\" list but outside its list items; list text belongs inside a list item "
     u"(\"li\")."},
    {ProgramText::TextInStrictBody,
     u"Text stands directly inside \"body\", which this document type does not allow; put it inside a block-level "
     u"element such as \"p\" or \"div\"."},
    {ProgramText::BlockInElement,
     u"The block-level element \"%1\" is inside the \"%2\" element, which may contain only text and inline "
     u"elements."},
    {ProgramText::BlockInElementAtLine,
     u"The block-level element \"%1\" is inside the \"%2\" element (start tag in line %3), which may contain only "
     u"text and inline elements."},
    {ProgramText::StrictElement,
     u"The \"%1\" element belongs to the transitional document types only; this document declares a strict one."},
    {ProgramText::StrictAttribute,
     u"The \"%1\" attribute belongs to the transitional document types only; this document declares a strict one."},
    {ProgramText::CoordinatesSpace,
     u"The \"coords\" value \"%1\" contains white space; separate the coordinates with commas only."},
    {ProgramText::CoordinateBad,
     u"\"%1\" in the \"coords\" value is not a coordinate: write a whole number of pixels or a percentage."},
    {ProgramText::CoordinateBadHtml5,
     u"\"%1\" in the \"coords\" value is not a coordinate: write a number of pixels."},
    {ProgramText::CoordinatesCount, u"The \"coords\" value holds %1 coordinates, but the \"%2\" shape needs %3."},
    {ProgramText::HeadersUnknown,
     u"The \"headers\" attribute names \"%1\", but no header cell with this id has been seen in the document "
     u"before this cell."},
    {ProgramText::AccessKeyRepeated,
     u"The access key \"%1\" is already used by another element in this document; each element needs a key of its "
     u"own."},
    {ProgramText::RobotsProblems, u"The robots instructions have these problems: %1."},
    {ProgramText::ElementEmpty, u"The \"%1\" element has no content; remove it or put text in it."},
    {ProgramText::LinkEmpty,
     u"This link (\"%1\" element with \"href\") has no text and no image, so nobody can see or follow it."},
    {ProgramText::SizeWithUnit,
     u"The \"%1\" value \"%2\" carries the unit \"%3\"; this attribute takes a number of pixels or a percentage "
     u"without a unit (use CSS for other units)."},
    {ProgramText::XhtmlAttribute, u"The \"%1\" attribute of the \"%2\" element is not allowed in XHTML."},
    {ProgramText::UnterminatedString,
     u"The value of the \"%1\" attribute ends inside a quoted string: a closing quotation mark is missing."},
    {ProgramText::FormPropertyName,
     u"The form control name \"%1\" is also the name of a property of the form object (form.%1), which the control "
     u"then hides from scripts; choose another name."},
    {ProgramText::NotInline,
     u"The \"%1\" element may not stand directly inside the \"%2\" element in this document type, which allows only "
     u"text and inline elements there."},
    {ProgramText::NotBlock,
     u"The \"%1\" element may not stand directly inside the \"%2\" element in this document type, which allows only "
     u"block-level elements there."},
    {ProgramText::NoBlock,
     u"The \"%1\" element must contain at least one block-level element (such as \"p\" or \"div\") in this "
     u"document type."},
    {ProgramText::TabIndexRepeated,
     u"The tab index %1 is already used by another element in this document; elements of the same \"tabindex\" are "
     u"reached in the order they are written."},
    {ProgramText::CollectedNotes, u"Notes on this document: %1"},
    {ProgramText::IdNotName,
     u"The \"id\" value \"%1\" is not a valid name: it must begin with a letter, followed by letters, digits, "
     u"\"-\", \"_\", \":\" or \".\"."},
    {ProgramText::MixedSizes,
     u"Only one of \"width\" (\"%1\") and \"height\" (\"%2\") is a percentage, so the proportions change with the "
     u"size of the window."},
    {ProgramText::LeadingSpace, u"The content of the \"%1\" element begins with white space."},
    {ProgramText::TrailingSpace, u"The content of the \"%1\" element ends with white space."},
    {ProgramText::LinkLeadingSpace,
     u"The link text of the \"%1\" element begins with white space, which many browsers show as an underlined "
     u"blank; move the space out of the link."},
    {ProgramText::LinkTrailingSpace,
     u"The link text of the \"%1\" element ends with white space, which many browsers show as an underlined blank; "
     u"move the space out of the link."},
    {ProgramText::MarkupInValue,
     u"The value of the \"%1\" attribute contains the \"%2\" tag; markup is not interpreted inside attribute values "
     u"(write \"&lt;\" for a less-than sign)."},
    {ProgramText::Html5AttributeCompat,
     u"The HTML5 attribute \"%1\" may be ignored by older browsers; make sure the page still works without it. "
     u"This message is displayed only once."},
    {ProgramText::Html5ValueCompat,
     u"The HTML5 value \"%2\" of the \"%1\" attribute may not be understood by older browsers, which fall back to "
     u"their default for it. This message is displayed only once."},
    {ProgramText::TitleRepeatsAlt,
     u"The \"title\" text repeats the \"alt\" text; screen readers may read it twice. Use \"title\" for "
     u"additional information or leave it out."},
    {ProgramText::PercentImageSize,
     u"The image's width or height is given in percent; it is then scaled to the size of its container and may "
     u"look distorted. This message is displayed up to 5 times."},
    {ProgramText::SystemColourName,
     u"\"%1\" is a system colour name: it takes the colour of the visitor's desktop theme, which differs between "
     u"systems, and CSS has deprecated it. This message is displayed only once."},
    {ProgramText::TableWiderThanPage,
     u"A \"table\" width above 100 percent makes the table wider than its container and causes horizontal "
     u"scrolling. This message is displayed only once."},
    {ProgramText::ImageWiderThanPage,
     u"An \"img\" width above 100 percent makes the image wider than its container and causes horizontal "
     u"scrolling. This message is displayed only once."},
    {ProgramText::BmpImage,
     u"BMP images are large and not supported by every browser; consider the PNG, JPEG or GIF format instead. "
     u"This message is displayed only once."},
    {ProgramText::PngImage,
     u"Very old browsers do not show PNG images, or show their transparency wrongly. This message is displayed "
     u"only once."},
    {ProgramText::GifImage,
     u"A PNG image is often smaller than the same GIF image and supports more colours. This message is displayed "
     u"only once."},
    {ProgramText::ElementNotAllowed,
     u"The \"%1\" element is not allowed in %2 documents.%3 If this element is needed, consider using the more "
     u"lenient HTML 4.01 Transitional DOCTYPE instead.%4"},
    {ProgramText::AttributesNotAllowed,
     u"%1The \"%2\" element uses an attribute that %3 documents do not allow for it; the attributes not allowed "
     u"for this element are %4."},
    {ProgramText::OneAttributeNotAllowed,
     u"%1The \"%2\" element uses an attribute that %3 documents do not allow for it; the attribute not allowed "
     u"for this element is %4."},
    {ProgramText::TargetNoSubstitute,
     u" %1 has no substitute for the \"target\" attribute."},
    {ProgramText::StyleInstead, u" Consider using style sheets instead."},
    {ProgramText::AttributeNotAllowed,
     u"%1The \"%2\" attribute is not allowed on the \"%4\" element in %3 documents."},
    {ProgramText::NestedInItself,
     u"The \"%1\" element is inside another \"%1\" element, which this document type does not allow. Was the "
     u"first one ended properly?"},
    {ProgramText::NameWithoutId,
     u"The \"name\" attribute of the \"%1\" element is deprecated in XHTML 1.0; add an \"id\" attribute with "
     u"the same value. This message is displayed only once."},
    {ProgramText::DirectlyInBody,
     u"The \"%1\" element stands directly inside \"body\", which this document type does not allow; put it "
     u"inside a block-level element such as \"p\" or \"div\"."},
    {ProgramText::CommentedContent,
     u" Remove the comment markers around the \"%1\" content, or use a CDATA section instead."},
    {ProgramText::ModeNotAvailable, u"This validation mode is not available; the document is validated in full."},
    {ProgramText::PictureText,
     u"Text stands directly inside a \"picture\" element, which holds only \"source\" elements and one \"img\"; "
     u"put the text in the img's alt."},
    {ProgramText::SourceAlwaysMatches,
     u"This \"source\" has neither a \"media\" nor a \"type\" attribute, so a browser always takes it and never "
     u"reaches the source or image candidates after it. Give it a media or type attribute, or make it the last "
     u"choice."},
    {ProgramText::SourceAfterImg,
     u"A \"source\" stands after the \"img\" of its picture; the sources come first, and the img last."},
    {ProgramText::SecondImgInPicture, u"A \"picture\" holds exactly one \"img\"; this is a second one."},
    {ProgramText::NotInPicture,
     u"The \"%1\" element may not stand directly inside a \"picture\", which holds only \"source\" elements and one "
     u"\"img\" (and \"script\" or \"template\")."},
    {ProgramText::ScriptAttributeNotForKind, u"The \"%1\" attribute does not apply to %2; remove it."},
    {ProgramText::ScriptKindInline, u"a script without \"src\" (its code stands in the element)"},
    {ProgramText::ScriptKindModule, u"a module script"},
    {ProgramText::ScriptKindInlineModule, u"a module script without \"src\""},
    {ProgramText::ScriptKindImportMap, u"an import map"},
    {ProgramText::ScriptKindSpeculationRules, u"speculation rules"},
    {ProgramText::ScriptKindDataBlock, u"a data block (a script whose type is no kind of script)"},
    {ProgramText::ScriptSourceWithCode,
     u"A script with a \"src\" attribute runs the file it names, not its own text, which may only be comments: "
     u"move this code into the file or into a script of its own."},
    {ProgramText::JsonNotJson, u"The text of %1 is not valid JSON (it stops at %2)."},
    {ProgramText::JsonNotObject, u"The text of %1 must be a JSON object."},
    {ProgramText::JsonUnknownKey, u"The key %2 has no meaning in %1; check its spelling, or remove it."},
    {ProgramText::JsonWrongKind, u"In %1, the value of %2 must be %3."},
    {ProgramText::JsonBadValue, u"In %1, %3 is not a value that %2 takes."},
    {ProgramText::JsonBadAddress,
     u"In %1, \"%3\" (%2) is no valid URL; an address is a URL with its scheme, or one that begins with \"/\", "
     u"\"./\" or \"../\"."},
    {ProgramText::JsonEmptySpecifier, u"In an import map, %1 holds an empty module specifier."},
    {ProgramText::JsonTrailingSlash,
     u"In an import map, the specifier %1 ends in \"/\", so its address \"%2\" must end in \"/\" too."},
    {ProgramText::JsonRuleSource,
     u"A speculation rule in %1 must be either a list rule (with \"urls\") or a document rule (with \"where\" or "
     u"nothing), as its \"source\" says."},
    {ProgramText::SecondSelectedOption,
     u"A second \"option\" is selected in a \"select\" without \"multiple\", where only one can be chosen."},
    {ProgramText::NoPlaceholderOption,
     u"A required \"select\" without \"multiple\" that shows one option at a time needs a placeholder: a first "
     u"option directly in it, not in a group, with an empty value (such as <option value=\"\">Choose one</option>)."},
    {ProgramText::SecondLabeledControl,
     u"This is a second control inside one \"label\"; a label labels one control. Give each control its own "
     u"label."},
    {ProgramText::LabelForOtherControl,
     u"This \"%2\" stands inside a \"label\" whose \"for\" names \"%1\", another control; a label may hold only "
     u"the control it labels."},
    {ProgramText::DescriptionWithoutTerm,
     u"This \"dd\" comes before any \"dt\": in a description list each group begins with its terms."},
    {ProgramText::TermWithoutDescription,
     u"This \"dt\" is not followed by a \"dd\": each group of terms needs a description."},
    {ProgramText::DivWithoutGroup,
     u"A \"div\" in a \"dl\" wraps one group of terms and descriptions (\"dt\" and \"dd\"); this one has none."},
    {ProgramText::DivWithGroups,
     u"A \"div\" in a \"dl\" wraps one group of terms and descriptions; this one holds several. Give each group "
     u"its own div."},
    {ProgramText::DivsAndGroupsMixed,
     u"This \"dl\" holds both \"div\" elements and \"dt\" or \"dd\" elements of its own: either every group "
     u"stands in a div, or none does."},
    {ProgramText::SecondSummary, u"A \"details\" element has one \"summary\"; this is a second one."},
    {ProgramText::SummaryNotFirst, u"The \"summary\" of a \"details\" element must be its first child."},
    {ProgramText::DetailsWithoutSummary,
     u"This \"details\" element has no \"summary\": give it one as its first child."},
    {ProgramText::SecondFigcaption, u"A \"figure\" has at most one \"figcaption\"; this is a second one."},
    {ProgramText::FigcaptionInTheMiddle,
     u"The \"figcaption\" of a \"figure\" must be its first or its last child."},
    {ProgramText::PreloadWithoutAs,
     u"A link with rel=\"preload\" needs an \"as\" attribute that says what it fetches (such as \"style\", "
     u"\"script\" or \"image\")."},
    {ProgramText::AsWithoutPreload, u"The \"%1\" attribute applies only to a link with rel=\"preload\" or \"modulepreload\"."},
    {ProgramText::SizesWithoutIcon, u"The \"%1\" attribute applies only to a link whose rel names an icon."},
    {ProgramText::ImageCandidatesWithoutImagePreload,
     u"The \"%1\" attribute applies only to a link with rel=\"preload\" and as=\"image\"."},
    {ProgramText::IntegrityWithoutFetch,
     u"The \"%1\" attribute applies only to a link with rel=\"stylesheet\", \"preload\" or \"modulepreload\"."},
    {ProgramText::BlockingWithoutFetch,
     u"The \"%1\" attribute applies only to a link with rel=\"stylesheet\", \"expect\" or \"modulepreload\"."},
    {ProgramText::DisabledWithoutStyleSheet, u"The \"%1\" attribute applies only to a link with rel=\"stylesheet\"."},
    {ProgramText::LinkTypeNotInBody,
     u"A link with rel=\"%1\" belongs in the head; in the body a link may only be a style sheet, a preload, "
     u"prefetch or preconnect, or a pingback (or carry itemprop)."},
    {ProgramText::HeadingSkipsLevel,
     u"This \"%1\" skips a level: the heading before it is an \"%2\", so this one may be at most an \"%3\"."},
    {ProgramText::TimeWithElements,
     u"A \"time\" without a \"datetime\" attribute may hold text only, the date or time itself; give it a "
     u"datetime attribute to keep its elements."},
    {ProgramText::TimeTextNoDate,
     u"The text \"%1\" of this \"time\" is no date, time or duration, as a time without a \"datetime\" "
     u"attribute must hold; add a datetime attribute, such as datetime=\"2026-05-04\"."},
    {ProgramText::TableCellsOverlap,
     u"This cell overlaps another cell of the table: a rowspan or colspan above or before it already covers its "
     u"place."},
    {ProgramText::TableColumnWithoutCell,
     u"Column %1 of this table has no cell that begins in it: the col elements or the colspan values make the "
     u"table wider than its cells."},
    {ProgramText::TableRowWithoutCell,
     u"Row %1 of this table has no cell that begins in it: an empty row, or one whose every place a rowspan above "
     u"covers, is no row of the table."},
    {ProgramText::UsemapWithoutMap,
     u"This usemap points to the map \"%1\", but no \"map\" element of this document has that name (names are "
     u"compared exactly, case and all)."},
    {ProgramText::OutputForWithoutId,
     u"The \"for\" attribute of this \"output\" names the ID \"%1\", which no element of this document has. "
     u"NOTE: IDs are treated as being case-sensitive."},
    {ProgramText::MinlengthAboveMaxlength,
     u"The minlength (%1) is greater than the maxlength (%2): no value could be long enough and short enough."},
    {ProgramText::ValueOverMaxlength, u"The value is %1 characters long, longer than the maxlength of %2."},
    {ProgramText::ValueUnderMinlength, u"The value is %1 characters long, shorter than the minlength of %2."},
    {ProgramText::PictureWithoutImg,
     u"This \"picture\" has no \"img\": its sources are choices for an img, which must be its last child."},
};

// Finds the template for an identifier by comparing row after row. The pointer returned refers to
// literal text, so the caller neither frees it nor has to copy it before the next call. The result
// is never null as long as each row holds a text, and programText relies on that when it reads the
// first character without a test.
const char16_t *textOf(ProgramText which)
{
    // The walk ends at the first match, so if an identifier were entered twice, the later row
    // would have no effect. A row can be added anywhere in the table, since no order is assumed;
    // its place changes only how many comparisons come before it is found.
    for (const Entry &e : kTexts)
        if (e.which == which)
            return e.text;
    // Reached when no row has the identifier, for example when one is added without its text. The
    // compiler does not notice such a gap. The empty string makes the caller's loop end at once,
    // so the message comes out empty, where a null pointer would be read through.
    return u"";
}

}

// Fills in a template and returns a string of its own. The values are views, read during the call
// and not kept, so temporaries built in the argument list are good enough. Numbers must be passed
// as text already. For instance, MinlengthAboveMaxlength with the values "8" and "5" begins "The
// minlength (8) is greater than the maxlength (5)". Some entries, such as StyleInstead, begin with
// a space because they are worded to follow another sentence; that space is kept here, as nothing
// is trimmed.
std::u16string programText(ProgramText which, std::initializer_list<std::u16string_view> values)
{
    // Values are appended here and the scan goes on in the template, so inserted text is not
    // searched for marks. A value taken from a document, such as "50%2", appears in the message
    // just as it is.
    std::u16string out;
    for (const char16_t *p = textOf(which); *p; ++p) {
        // Looking at p[1] stays inside the literal: p[0] is a percent sign and so not the
        // terminator, which means p[1] is at worst the terminator itself and fails the range test.
        // A percent sign before "0", a letter, a space or the end of the text is no mark and is
        // copied like any other character.
        if (p[0] == u'%' && p[1] >= u'1' && p[1] <= u'9') {
            // Marks start at 1 and the list at 0, so %1 gives index 0 and %9, the highest, gives
            // index 8. The range test above keeps the subtraction from going below zero.
            const size_t index = size_t(p[1] - u'1');
            // A mark with no value is dropped: LeadingSpace with an empty list gives 'The content
            // of the "" element begins with white space.' Values beyond the highest mark used are
            // ignored. The list has no index operator, hence the step from begin(), which is a
            // plain pointer, so reaching a value takes constant time.
            if (index < values.size())
                out += *std::next(values.begin(), std::ptrdiff_t(index));
            // Moves onto the digit, and the loop's own increment then moves past it. This happens
            // whether or not a value was found, so the digit of a dropped mark does not stay
            // behind in the message.
            ++p;
            continue;
        }
        // Copies one UTF-16 unit at a time. A character made of two units comes through whole,
        // since neither half can equal the percent sign or the terminating zero.
        out += *p;
    }
    return out;
}
