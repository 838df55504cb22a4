/*
 * Sorts scripts by their type and checks the JSON inside two of the kinds, import maps and
 * speculation rules. Both checks take the source through parse, require an object at the top and
 * then descend key by key, with a helper for the deeper levels. The first fault met ends the walk
 * and is handed up unchanged as a JsonCheck, which can carry the path of keys to the place and a
 * detail; a default JsonCheck stands for success. No state is kept between calls, so they can come
 * in any order.
 */
#include "engine/interpreter/ScriptData.h"

#include "engine/interpreter/AsciiText.h"
#include "engine/interpreter/UrlSyntax.h"
#include "platform/Utf.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace script_data {

namespace {

using Json = nlohmann::json;
using View = std::u16string_view;
using ascii_text::equalsNoCase;

// Compared whole, without regard to case: "text/javascript; charset=utf-8" matches none of these
// and makes the script a data block.
constexpr const char16_t *kJavaScriptTypes[] = {
    u"application/ecmascript", u"application/javascript", u"application/x-ecmascript",
    u"application/x-javascript", u"text/ecmascript",      u"text/javascript",
    u"text/javascript1.0",     u"text/javascript1.1",     u"text/javascript1.2",
    u"text/javascript1.3",     u"text/javascript1.4",     u"text/javascript1.5",
    u"text/jscript",           u"text/livescript",        u"text/x-ecmascript",
    u"text/x-javascript",
};

std::u16string text(const std::string &utf8)
{
    return utf8ToUtf16(utf8);
}

JsonCheck fault(JsonFault f, const std::u16string &where = {}, const std::u16string &detail = {})
{
    JsonCheck check;
    check.fault = f;
    check.where = where;
    check.detail = detail;
    return check;
}

// Builds the place shown to the author: the key "lib/" under "imports" gives both names in quotes,
// joined by an arrow. At the top, where parent is empty, it is the quoted key alone.
std::u16string path(const std::u16string &parent, const std::string &key)
{
    return parent.empty() ? u"\"" + text(key) + u"\"" : parent + u" \u2192 \"" + text(key) + u"\"";
}

bool parse(View source, Json &json, JsonCheck &failure)
{
    const std::string utf8 = utf16ToUtf8(source);
    try {
        json = Json::parse(utf8);
        return true;
    } catch (const Json::parse_error &e) {
        // The byte the parser stopped at, counted as the author sees the text.
        size_t line = 1;
        size_t column = 1;
        for (size_t i = 0; i + 1 < e.byte && i < utf8.size(); ++i) {
            if (utf8[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        failure = fault(JsonFault::NotJson, {},
                        u"line " + text(std::to_string(line)) + u", column " + text(std::to_string(column)));
        return false;
    }
}

bool isKey(const std::string &key, std::initializer_list<const char *> keys)
{
    for (const char *k : keys)
        if (key == k)
            return true;
    return false;
}

// An address of an import map: a valid URL, written absolute or relative
// from "/", "./" or "../" (a bare name would be another module specifier).
bool isUrlLike(const std::string &address)
{
    const std::u16string url = text(address);
    const bool relative = url.rfind(u"/", 0) == 0 || url.rfind(u"./", 0) == 0 || url.rfind(u"../", 0) == 0;
    // Without a relative start there must be a scheme: letters, digits, "+", "-" or "." up to a
    // colon, beginning with a letter. "utils" runs to its end without a colon and fails; "1a:b"
    // fails for its first character. An empty address fails here too.
    if (!relative) {
        size_t colon = 0;
        while (colon < url.size() && (ascii_text::isAlnum(url[colon]) || url[colon] == u'+' || url[colon] == u'-' ||
                                      url[colon] == u'.'))
            ++colon;
        if (colon == 0 || colon >= url.size() || url[colon] != u':' || !ascii_text::isAlpha(url[0]))
            return false;
    }
    return url_syntax::checkUrl(url).ok();
}

JsonCheck checkSpecifierMap(const Json &map, const std::u16string &where)
{
    if (!map.is_object())
        return fault(JsonFault::WrongKind, where, u"an object");
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        const std::u16string at = path(where, entry.key());
        // An empty key has to be turned away before the slash test below, which calls back() on
        // the key.
        if (entry.key().empty())
            return fault(JsonFault::EmptySpecifier, where);
        if (!entry.value().is_string())
            return fault(JsonFault::WrongKind, at, u"a string (the address of a module)");
        const std::string address = entry.value().get<std::string>();
        if (!isUrlLike(address))
            return fault(JsonFault::BadAddress, at, text(address));
        // A key that ends in "/" stands for a whole group of modules, so its address must end
        // likewise: "lib/" with "./lib" is a fault, with "./lib/" it passes.
        if (entry.key().back() == '/' && (address.empty() || address.back() != '/'))
            return fault(JsonFault::TrailingSlash, at, text(address));
    }
    return {};
}

}

ScriptKind kindOf(View type, bool hasType)
{
    const View t = ascii_text::trim(type);
    // Tests the untrimmed value: an empty type is a classic script, whereas one made of blanks is
    // trimmed to nothing, matches no name below and ends as a data block.
    if (!hasType || type.empty())
        return ScriptKind::Classic;
    if (equalsNoCase(t, u"module"))
        return ScriptKind::Module;
    if (equalsNoCase(t, u"importmap"))
        return ScriptKind::ImportMap;
    if (equalsNoCase(t, u"speculationrules"))
        return ScriptKind::SpeculationRules;
    for (const char16_t *js : kJavaScriptTypes)
        if (equalsNoCase(t, js))
            return ScriptKind::Classic;
    return ScriptKind::DataBlock;
}

bool isScriptDocumentation(View text)
{
    size_t i = 0;
    while (i < text.size()) {
        if (ascii_text::isWhiteSpace(text[i])) {
            ++i;
        } else if (text.substr(i, 2) == u"/*") {
            const size_t end = text.find(u"*/", i + 2);
            if (end == View::npos)
                return false;
            i = end + 2;
        } else if (text.substr(i, 2) == u"//") {
            while (i < text.size() && text[i] != u'\n' && text[i] != u'\r')
                ++i;
        } else {
            return false;
        }
    }
    return true;
}

JsonCheck checkImportMap(View source)
{
    Json json;
    JsonCheck failure;
    if (!parse(source, json, failure))
        return failure;
    if (!json.is_object())
        return fault(JsonFault::NotObject);
    // The JSON library keeps members sorted by key, so "imports" is checked before "integrity" and
    // "scopes" whatever their order in the source, and the fault reported is the first in that
    // order. An empty object passes.
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const std::string &key = entry.key();
        const std::u16string at = path({}, key);
        if (key == "imports") {
            if (JsonCheck check = checkSpecifierMap(entry.value(), at); !check.ok())
                return check;
        } else if (key == "scopes") {
            if (!entry.value().is_object())
                return fault(JsonFault::WrongKind, at, u"an object");
            for (auto scope = entry.value().begin(); scope != entry.value().end(); ++scope) {
                // A scope's prefix goes to checkUrl alone, so isUrlLike's demand for a scheme or a
                // leading "/", "./" or "../" does not apply to it, unlike the keys of "integrity".
                if (!url_syntax::checkUrl(text(scope.key())).ok())
                    return fault(JsonFault::BadAddress, path(at, scope.key()), text(scope.key()));
                if (JsonCheck check = checkSpecifierMap(scope.value(), path(at, scope.key())); !check.ok())
                    return check;
            }
        } else if (key == "integrity") {
            if (!entry.value().is_object())
                return fault(JsonFault::WrongKind, at, u"an object");
            for (auto item = entry.value().begin(); item != entry.value().end(); ++item) {
                if (!isUrlLike(item.key()))
                    return fault(JsonFault::BadAddress, path(at, item.key()), text(item.key()));
                if (!item.value().is_string())
                    return fault(JsonFault::WrongKind, path(at, item.key()), u"a string (integrity metadata)");
            }
        } else {
            return fault(JsonFault::UnknownKey, at);
        }
    }
    return {};
}

namespace {

// An empty array passes where arrays are allowed, and a wrong item is reported at the array's own
// place, without its index.
JsonCheck checkStrings(const Json &value, const std::u16string &where, bool arrayAllowed)
{
    if (value.is_string())
        return {};
    if (!arrayAllowed || !value.is_array())
        return fault(JsonFault::WrongKind, where, arrayAllowed ? u"a string or an array of strings" : u"a string");
    for (const Json &item : value)
        if (!item.is_string())
            return fault(JsonFault::WrongKind, where, u"an array of strings");
    return {};
}

// A document rule's predicate: exactly one of "and", "or", "not",
// "href_matches" and "selector_matches" (href_matches with a relative_to).
JsonCheck checkPredicate(const Json &predicate, const std::u16string &where, int depth)
{
    if (!predicate.is_object())
        return fault(JsonFault::WrongKind, where, u"an object");
    // Bounds the recursion on nested input: the outermost predicate has depth 0, so 65 levels are
    // accepted and the next one is refused.
    if (depth > 64)
        return fault(JsonFault::WrongKind, where, u"a shallower predicate");
    // Counts the keys that are conditions, and "relative_to" is not one. An empty object ends at 0
    // and "not" beside "href_matches" at 2, and both are faults.
    int conditions = 0;
    for (auto entry = predicate.begin(); entry != predicate.end(); ++entry) {
        const std::string &key = entry.key();
        const std::u16string at = path(where, key);
        if (key == "and" || key == "or") {
            ++conditions;
            if (!entry.value().is_array())
                return fault(JsonFault::WrongKind, at, u"an array of predicates");
            for (const Json &item : entry.value())
                if (JsonCheck check = checkPredicate(item, at, depth + 1); !check.ok())
                    return check;
        } else if (key == "not") {
            ++conditions;
            if (JsonCheck check = checkPredicate(entry.value(), at, depth + 1); !check.ok())
                return check;
        } else if (key == "href_matches" || key == "selector_matches") {
            ++conditions;
            if (JsonCheck check = checkStrings(entry.value(), at, true); !check.ok())
                return check;
        } else if (key == "relative_to") {
            if (!predicate.contains("href_matches"))
                return fault(JsonFault::UnknownKey, at);
            // The kind is tested first because reading a string out of another kind of value
            // throws.
            if (!entry.value().is_string() || !isKey(entry.value().get<std::string>(), {"ruleset", "document"}))
                return fault(JsonFault::BadValue, at, text(entry.value().dump()));
        } else {
            return fault(JsonFault::UnknownKey, at);
        }
    }
    if (conditions != 1)
        return fault(JsonFault::WrongKind, where, u"an object with exactly one condition");
    return {};
}

JsonCheck checkRule(const Json &rule, const std::u16string &where)
{
    if (!rule.is_object())
        return fault(JsonFault::WrongKind, where, u"an object (a rule)");
    for (auto entry = rule.begin(); entry != rule.end(); ++entry) {
        const std::string &key = entry.key();
        const std::u16string at = path(where, key);
        const Json &value = entry.value();
        auto oneOf = [&](std::initializer_list<const char *> words) {
            if (!value.is_string() || !isKey(value.get<std::string>(), words))
                return fault(JsonFault::BadValue, at, text(value.dump()));
            return JsonCheck();
        };
        JsonCheck check;
        if (key == "source") {
            check = oneOf({"list", "document"});
        } else if (key == "urls") {
            if (!value.is_array())
                check = fault(JsonFault::WrongKind, at, u"an array of URLs");
            // The loop is entered for other kinds too, since the library can iterate over them.
            // The check.ok() test then keeps the first fault from being replaced, as it does after
            // a bad URL.
            for (const Json &url : value)
                if (check.ok() && (!url.is_string() || !url_syntax::checkUrl(text(url.get<std::string>())).ok()))
                    check = fault(JsonFault::BadAddress, at, url.is_string() ? text(url.get<std::string>())
                                                                             : text(url.dump()));
        } else if (key == "where") {
            check = checkPredicate(value, at, 0);
        } else if (key == "requires") {
            if (!value.is_array())
                check = fault(JsonFault::WrongKind, at, u"an array of strings");
            for (const Json &item : value)
                if (check.ok() && (!item.is_string() || item.get<std::string>() != "anonymous-client-ip-when-cross-origin"))
                    check = fault(JsonFault::BadValue, at, text(item.dump()));
        } else if (key == "referrer_policy") {
            check = oneOf({"", "no-referrer", "no-referrer-when-downgrade", "same-origin", "origin", "strict-origin",
                           "origin-when-cross-origin", "strict-origin-when-cross-origin", "unsafe-url"});
        } else if (key == "relative_to") {
            check = oneOf({"ruleset", "document"});
        } else if (key == "eagerness") {
            check = oneOf({"immediate", "eager", "moderate", "conservative"});
        } else if (key == "expects_no_vary_search" || key == "tag") {
            check = checkStrings(value, at, false);
        } else {
            check = fault(JsonFault::UnknownKey, at);
        }
        if (!check.ok())
            return check;
    }
    const bool urls = rule.contains("urls");
    const bool predicate = rule.contains("where");
    // The loop above has proved that a "source" is a string, so reading it cannot throw here.
    // Without one, "urls" alone means "list" and "where" alone means "document"; both or neither
    // leave source empty, which is a fault.
    std::string source;
    if (rule.contains("source"))
        source = rule["source"].get<std::string>();
    else if (urls != predicate)
        source = urls ? "list" : "document";
    // A list rule needs "urls" and excludes "where"; a document rule excludes "urls" but may lack
    // "where", so a rule with nothing but "source": "document" passes.
    if (source.empty() || (source == "list" && (!urls || predicate)) || (source == "document" && urls))
        return fault(JsonFault::RuleSource, where);
    return {};
}

}

JsonCheck checkSpeculationRules(View source)
{
    Json json;
    JsonCheck failure;
    if (!parse(source, json, failure))
        return failure;
    if (!json.is_object())
        return fault(JsonFault::NotObject);
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const std::string &key = entry.key();
        const std::u16string at = path({}, key);
        if (key == "prefetch" || key == "prerender") {
            if (!entry.value().is_array())
                return fault(JsonFault::WrongKind, at, u"an array of rules");
            // Passes the place of the array, so a fault is located by "prefetch" and the key in
            // question, without telling which rule of the array it is in.
            for (const Json &rule : entry.value())
                if (JsonCheck check = checkRule(rule, at); !check.ok())
                    return check;
        } else if (key == "tag") {
            if (JsonCheck check = checkStrings(entry.value(), at, false); !check.ok())
                return check;
        } else {
            return fault(JsonFault::UnknownKey, at);
        }
    }
    return {};
}

}
