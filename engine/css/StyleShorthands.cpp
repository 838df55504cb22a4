// The shorthands whose parts may come in any order (background, border and
// its sides, list-style, azimuth, outline): each token is offered to the
// typed checks in token mode to learn which part it is, and unknown,
// repeated and misplaced parts are reported. Also the frame of the
// per-property checks: first token, "inherit", trailing text, the failure
// report and the CSS3 notes.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleText.h"

#include "util/ExceptionSite.h"

#include <string>

using namespace styletext;

namespace {

const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

// How a part of a shorthand is recognised.
enum class PartTest { ById, Colour, OutlineStyle };

struct Part {
    PartTest test;
    int id;
    unsigned flags;
    unsigned mark;
};

struct Shorthand {
    int id;
    Part parts[3];
    int partCount;
    int endError; // 0: the invalid-value error
};

constexpr unsigned kTokenProbe = 7;
constexpr unsigned kOnePartProbe = 0x8007;

// Marks of the outline's parts, which its CSS3 note keys are built from.
enum : unsigned { OUTLINE_COLOUR = 1, OUTLINE_STYLE = 4, OUTLINE_WIDTH = 8 };

const Shorthand kShorthands[] = {
    {20, {{PartTest::ById, 31, kOnePartProbe, 1}, {PartTest::ById, 28, kOnePartProbe, 2}, {PartTest::Colour, 0, 0, 4}},
     3, 0},
    {21, {{PartTest::ById, 22, kTokenProbe, 1}, {PartTest::ById, 28, kOnePartProbe, 2}, {PartTest::Colour, 0, 0, 4}},
     3, 0},
    {24, {{PartTest::ById, 25, kTokenProbe, 1}, {PartTest::ById, 28, kOnePartProbe, 2}, {PartTest::Colour, 0, 0, 4}},
     3, 0},
    {26, {{PartTest::ById, 27, kTokenProbe, 1}, {PartTest::ById, 28, kOnePartProbe, 2}, {PartTest::Colour, 0, 0, 4}},
     3, 0},
    {29, {{PartTest::ById, 30, kTokenProbe, 1}, {PartTest::ById, 28, kOnePartProbe, 2}, {PartTest::Colour, 0, 0, 4}},
     3, 0},
    {60, {{PartTest::ById, 61, kTokenProbe, 1}, {PartTest::ById, 62, kTokenProbe, 2}, {PartTest::ById, 63, kTokenProbe, 4}},
     3, 401},
    // The angle and the direction are one part.
    {200, {{PartTest::ById, 201, kTokenProbe, 1}, {PartTest::ById, 202, kTokenProbe, 1}}, 2, 402},
    {293,
     {{PartTest::ById, 292, kTokenProbe, OUTLINE_COLOUR},
      {PartTest::OutlineStyle, 0, 0, OUTLINE_STYLE},
      {PartTest::ById, 291, kTokenProbe, OUTLINE_WIDTH}},
     3, 407},
};

const unsigned kStylePart = 2;

// Commas of the value outside parentheses and quotes.
int topLevelCommas(const StrStoreW &value)
{
    const char16_t *t = textOf(value);
    const unsigned n = value.getStringLength();
    int commas = 0, depth = 0;
    for (unsigned p = 0; p < n;) {
        const char16_t c = t[p];
        if (c == u'"' || c == u'\'') {
            p = skipQuoted(t, n, p);
            continue;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        else if (c == u',' && depth == 0)
            ++commas;
        ++p;
    }
    return commas;
}

// Reads a shorthand's value token by token into the checker's current
// token, taking care of what every shorthand shares: "inherit" first is the
// whole value, later an error; code the page runs on the server stands for
// a part of its own.
class ShorthandReader {
public:
    ShorthandReader(StyleCheckerW &checker, StyleObject &declaration) : c(checker), d(declaration)
    {
        d.value.readPos = 0;
    }

    // The next token to classify; false at the end.
    bool next()
    {
        while (!inherit && c.readValueToken(d, 1)) {
            ++tokens;
            if (c.isInheritValue(c.valueToken)) {
                if (tokens == 1) {
                    inherit = true;
                    break;
                }
                c.errorAt(388, c.valueToken);
                errorMark = true;
                continue;
            }
            if (!c.holdsServerSideMarker(c.valueToken))
                return true;
        }
        return false;
    }
    // Whether the value ends in its shorthand's error.
    bool failed() { return c.checkNothingFollows(&d.value, -1, -1, 15) || errorMark; }

    bool inherit = false;
    bool errorMark = false;

private:
    StyleCheckerW &c;
    StyleObject &d;
    int tokens = 0;
};

} // namespace

int StyleCheckerW::checkShorthand(StyleObject *declaration, int id)
{
    try {
        if (!declaration)
            return -1;
        StyleObject &d = *declaration;
        if (isUnjudgedValue(d.value))
            return 3;
        if (id == 1) {
            checkBackgroundShorthand(d);
            return 0;
        }
        const Shorthand *shorthand = nullptr;
        for (const Shorthand &s : kShorthands)
            if (s.id == id)
                shorthand = &s;
        if (!shorthand)
            return 0;
        auto matches = [&](const Part &part) {
            switch (part.test) {
            case PartTest::ById:
                return checkValueById(&d, part.id, part.flags) > 0;
            case PartTest::Colour:
                return checkStyleValue(&d, colorKeywords, SVW_PROBE_TOKEN | SVW_COLOUR) == 1;
            default:
                return checkOutlineStyle(d);
            }
        };
        StrStoreW *const scratch[] = {&scratchText1, &scratchText2, &scratchText3};
        unsigned marks = 0;
        ShorthandReader reader(*this, d);
        while (reader.next()) {
            const int start = valueTokenPos;
            d.css3KeywordSeen = 0;
            int found = -1;
            for (int i = 0; i < shorthand->partCount && found < 0; ++i)
                if (matches(shorthand->parts[i]))
                    found = i;
            // list-style: a second "none" is the image after the type.
            if (found >= 0 && id == 60 && (marks & shorthand->parts[found].mark) && valueTokenIs(u"none"))
                for (int i = found + 1; i < shorthand->partCount; ++i)
                    if (!(marks & shorthand->parts[i].mark) && matches(shorthand->parts[i])) {
                        found = i;
                        break;
                    }
            if (found < 0) {
                errorAt(387, valueToken, textOf(valueToken), textOf(d.property));
                reader.errorMark = true;
                continue;
            }
            const Part &part = shorthand->parts[found];
            if (marks & part.mark) {
                reportDuplicateComponent(&d, start);
                reader.errorMark = true;
            } else {
                marks |= part.mark;
                StrStoreExW text;
                copyRange(text, d.value, unsigned(start), d.value.readPos, true);
                scratch[found]->setString(textOf(text));
            }
            if (id == 293 && d.css3KeywordSeen) {
                std::u16string key = u"css3";
                key += textOf(d.property);
                for (char digit : std::to_string(marks))
                    key.push_back(char16_t(digit));
                key += u"msg";
                noteOnceAt(key.c_str(), CSS_NOTE_MESSAGE, 2, valueToken, textOf(valueToken));
            }
        }
        if (reader.failed()) {
            if (shorthand->endError)
                errorAt(shorthand->endError, d.value, textOf(d.value), textOf(d.property));
            else
                invalidValue(d);
        } else if (id == 20 && !reader.inherit && !(marks & kStylePart)) {
            noteAt(u"bordernostyle", CSS_NOTE_MESSAGE, d.value, textOf(d.value));
        }
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041191");
    }
}

void StyleCheckerW::checkBackgroundShorthand(StyleObject &d)
{
    enum : unsigned {
        COLOUR = 1, IMAGE = 2, REPEAT = 4, ATTACHMENT = 8, ORIGIN = 16, POSITION = 32, SIZE = 64, CLIP = 128
    };
    const int announced = topLevelCommas(d.value) + 1;
    int layer = 1;
    unsigned marks = 0;
    bool colourGiven = false;
    ShorthandReader reader(*this, d);
    constexpr unsigned kLayerProbe = 15;
    auto part = [&](unsigned bit, int start) {
        if (marks & bit) {
            reportDuplicateComponent(&d, start);
            reader.errorMark = true;
            return false;
        }
        marks |= bit;
        return true;
    };
    while (reader.next()) {
        const int start = valueTokenPos;
        if (valueTokenIs(u",")) {
            if (colourGiven)
                noteAt(u"backgroundcolourlayer", CSS_NOTE_ERROR, valueToken);
            ++layer;
            marks = 0;
        } else if (checkValueById(&d, 2, kLayerProbe) > 0) {
            part(COLOUR, start);
            colourGiven = true;
        } else if (checkValueById(&d, 3, kLayerProbe) > 0) {
            part(IMAGE, start);
        } else if (checkValueById(&d, 4, kLayerProbe) > 0) {
            part(REPEAT, start);
        } else if (checkValueById(&d, 5, kLayerProbe) > 0) {
            part(ATTACHMENT, start);
        } else if (checkValueById(&d, 601, kLayerProbe) > 0) {
            // Current CSS: a second box of the layer is its clip box.
            if ((marks & ORIGIN) && !(marks & CLIP) && modernCss())
                marks |= CLIP;
            else if (part(ORIGIN, start))
                d.flags |= 0x100;
        } else if (checkValueById(&d, 6, kLayerProbe) > 0) {
            const bool sizeBefore = marks & SIZE;
            if (part(POSITION, start) && sizeBefore && !colourGiven && layer < announced)
                noteAt(u"backgroundpositionaftersize", CSS_NOTE_ERROR, valueToken, textOf(valueToken));
        } else if (valueTokenIs(u"/")) {
            const CSSToken slash = valueToken;
            const bool sizeToken = readValueToken(d, 1);
            const int sizeStart = valueTokenPos;
            if (sizeToken && checkValueById(&d, 602, kLayerProbe) > 0) {
                if (part(SIZE, sizeStart)) {
                    d.flags |= 0x100;
                    // A size belongs after the position of its layer.
                    if (!(marks & POSITION))
                        noteAt(u"backgroundsizewithoutposition", CSS_NOTE_ERROR, valueToken, textOf(valueToken));
                }
            } else {
                noteAt(u"backgroundslashnosize", CSS_NOTE_ERROR, slash);
                putBackValueToken(d);
            }
        } else {
            errorAt(387, valueToken, textOf(valueToken), textOf(d.property));
            reader.errorMark = true;
        }
    }
    if (reader.failed()) {
        invalidValue(d);
        return;
    }
    if (layer > 1)
        noteOnceAt(u"css3backgroundmultiplelayersmsg", CSS_NOTE_MESSAGE, 2, d.value);
    if (d.flags & 0x100)
        noteOnceAt(u"css3backgroundmsg", CSS_NOTE_MESSAGE, 4, d.value);
}

bool StyleCheckerW::checkValueByCallback(StyleObject *declaration, StyleValueCheck check, int number, unsigned flags)
{
    if (!declaration || !check)
        return false;
    StyleObject &d = *declaration;
    if (flags & 1)
        return (this->*check)(d);
    bool accepted = false;
    if (isUnjudgedValue(d.value)) {
        accepted = true;
    } else {
        d.value.readPos = 0;
        if (readValueToken(d, (flags & 0x40) ? 9 : 1)) {
            accepted = isInheritValue(valueToken) || (this->*check)(d);
            if (accepted && checkNothingFollows(&d.value, -1, -1, 15))
                accepted = false;
        }
    }
    if (accepted) {
        d.flags |= StyleObject::ACCEPTED;
    } else if (flags & 0x80) {
        invalidValue(d);
    } else if (number >= 0) {
        errorAt(number, d.value, textOf(d.property), nullptr);
    } else {
        noteAt(u"valuenotaccepted", CSS_NOTE_ERROR, d.value, textOf(d.property), textOf(d.value));
    }
    if (!(flags & (0x10 | 0x20 | 0x100)))
        noteCss3Property(d);
    if ((flags & 0x20) && accepted) {
        const std::u16string property = textOf(d.property);
        if (d.flags & 0x100)
            noteOnceAt((u"css3valuemsgfor" + property).c_str(), CSS_NOTE_MESSAGE, 4, d.value, property.c_str());
        if (d.flags & 0x400)
            noteOnceAt((u"css3NOTvaluemsgfor" + property).c_str(), CSS_NOTE_WARNING, 4, d.value, property.c_str());
    }
    return accepted;
}
