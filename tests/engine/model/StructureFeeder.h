// Feeds a structure store the way the validator's token loop does, from a
// short text of tag names: "p" a start tag, "/p" an end tag (which closes
// the open element of its name first), "br" and the other void names an
// element without end tag, "&amp" a character reference, "#text" a text
// run. Each token stands on its own source line, column 2.
#pragma once

#include "engine/model/StructureStoreW.h"
#include "tests/util/LocatedText.h"

#include <set>
#include <sstream>
#include <string>

namespace structure {

inline StrStoreExW locatedName(const std::u16string &name, int line, int column)
{
    StrStoreExW s;
    if (!name.empty())
        located::addRange(s, name.c_str(), line, column);
    return s;
}

class Feeder {
public:
    explicit Feeder(StructureStoreW &store) : store_(store) {}

    int start(const std::u16string &name, bool voidElement = false, bool selfClosing = false)
    {
        StrStoreExW n = locatedName(name, line_++, 2);
        return store_.addNewComponent(StructureStoreW::KindStartTag, &n, StructureStoreW::IntForm,
                                      voidElement ? 2 : 0, selfClosing ? StructureStoreW::IntSelfClosing : -1, 1);
    }

    int end(const std::u16string &name)
    {
        StrStoreExW n = locatedName(name, line_++, 3);
        const int open = store_.getOpenTagComponent(name.c_str(), 1);
        const int index = store_.addNewComponent(StructureStoreW::KindEndTag, &n, -1, 0, -1, 0);
        lastClosed_ = open;
        if (open >= 0) {
            store_.setComponentInt(open, StructureStoreW::IntClosed, 1, 0, 0);
            store_.setComponentInt(open, StructureStoreW::IntEndTag, index, 0, 0);
        }
        return index;
    }

    int reference(const std::u16string &name)
    {
        StrStoreExW n = locatedName(name, line_++, 2);
        return store_.addNewComponent(StructureStoreW::KindCharReference, &n, 0, 1, -1, 0);
    }

    int text(int kind, const std::u16string &text)
    {
        StrStoreExW n = locatedName(text, line_++, 1);
        return store_.addNewComponent(kind, &n, -1, 0, -1, 0);
    }

    // Whitespace-separated tokens as described above.
    void feed(const std::u16string &tokens)
    {
        static const std::set<std::u16string> voids = {u"br", u"img", u"hr", u"meta", u"input"};
        size_t at = 0;
        while (at < tokens.size()) {
            size_t stop = tokens.find(u' ', at);
            if (stop == std::u16string::npos)
                stop = tokens.size();
            std::u16string token = tokens.substr(at, stop - at);
            at = stop + 1;
            if (token.empty())
                continue;
            if (token[0] == u'/')
                end(token.substr(1));
            else if (token[0] == u'&')
                reference(token.substr(1));
            else if (token[0] == u'#')
                text(StructureStoreW::KindText, token.substr(1));
            else
                start(token, voids.count(token) > 0);
        }
    }

    int line() const { return line_; }
    // The start tag the last end tag closed, as the validator keeps it for
    // close programs: -2 before the first end tag.
    int lastClosed() const { return lastClosed_; }

private:
    StructureStoreW &store_;
    int line_ = 1;
    int lastClosed_ = -2;
};

}
