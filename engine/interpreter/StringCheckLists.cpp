/*
 * Supplies the fixed words that string checks compare a page's texts with. The text lists are
 * arrays of pointers without a length: a walk such as isInListNoCase reads on until it meets the
 * empty text, so that entry must stay last, and a word put after it would not be found. An empty
 * text matches nothing, since the walk stops before comparing with the end mark. The table of
 * input types ends with a null name instead and needs a loop of its own. Including the header
 * matters, because its extern declarations give these constants external linkage; without them
 * each would be local to its own translation unit.
 */
#include "engine/interpreter/StringCheckLists.h"

// Names are matched whole, so each accepted spelling needs its own entry: "ASCII", "US-ASCII" and
// "us" stand side by side, as do "CP866" and "IBM-866". With isInListNoCase "utf-8" is found
// through "UTF-8", but "UTF8" without the hyphen is not.
const char16_t *const kCharsetNames[] = {
    u"ASCII", u"ISO-2022-JP", u"ISO646-US", u"ISO-8859-1", u"ISO-8859-2", u"ISO-8859-3", u"ISO-8859-4",
    u"ISO-8859-5", u"ISO-8859-6", u"ISO-8859-7", u"ISO-8859-8", u"ISO-8859-8-I", u"ISO-8859-9", u"ISO-8859-10",
    u"ISO-8859-13", u"ISO-8859-14", u"ISO-8859-15", u"ISO-IR-111", u"ARMSCII-8", u"Big5", u"CP866", u"EUC-JP",
    u"EUC-KR", u"EUC-TW", u"GB2312", u"GBK", u"HZ", u"IBM-850", u"IBM-852", u"IBM-855", u"IBM-857", u"IBM-866",
    u"KOI8-R", u"KOI8-U", u"MacCE", u"MacCroatian", u"MacCyrillic", u"MacGreek", u"MacIcelandic", u"MacRoman",
    u"MacRomanian", u"MacTurkish", u"MacUkrainian", u"Shift_JIS", u"TCVN", u"TIS-620", u"us", u"US-ASCII",
    u"UTF-7", u"UTF-8", u"VISCII", u"VPS", u"windows-936", u"Windows-1250", u"Windows-1251", u"Windows-1252",
    u"Windows-1253", u"Windows-1254", u"Windows-1255", u"Windows-1256", u"Windows-1257", u"Windows-1258",
    // Encodings in common use since the list was first drawn up.
    u"UTF-16", u"UTF-16LE", u"UTF-16BE", u"UTF-32", u"UTF-32LE", u"UTF-32BE", u"GB18030", u"windows-874",
    u"ISO-8859-16",
    u"",
};

// The order is not strictly alphabetical ("ae" follows "av", "fa" follows "fo"), so the list suits
// a walk from the start and not a binary search. A whole-text comparison finds "en" but not
// "en-US"; a region has to be cut off first.
const char16_t *const kLanguageCodes2[] = {
    u"aa", u"ab", u"af", u"ak", u"am", u"ar", u"an", u"as", u"av", u"ae", u"ay", u"az", u"ba", u"be", u"bg", u"bi",
    u"bm", u"bn", u"bo", u"br", u"bs", u"ca", u"ce", u"ch", u"co", u"cr", u"cs", u"cu", u"cv", u"cy", u"da", u"de",
    u"dv", u"dz", u"el", u"en", u"eo", u"et", u"eu", u"ee", u"es", u"fo", u"fa", u"fj", u"fi", u"fr", u"fy", u"ff",
    u"gd", u"ga", u"gl", u"gv", u"gn", u"gu", u"ht", u"ha", u"he", u"hz", u"hi", u"ho", u"hr", u"hu", u"hy", u"ig",
    u"io", u"ii", u"iu", u"ie", u"ia", u"id", u"ik", u"is", u"it", u"ja", u"jv", u"ka", u"kg", u"ki", u"kj", u"kk",
    u"kl", u"km", u"kn", u"ko", u"kr", u"ks", u"ku", u"kv", u"kw", u"ky", u"la", u"lb", u"lg", u"li", u"ln", u"lo",
    u"lt", u"lu", u"lv", u"mg", u"mh", u"mi", u"mk", u"ml", u"mn", u"mo", u"mr", u"ms", u"mt", u"my", u"na", u"nb",
    u"nd", u"ne", u"ng", u"nl", u"nn", u"no", u"nr", u"nv", u"ny", u"oc", u"oj", u"om", u"or", u"os", u"pa", u"pi",
    u"pl", u"ps", u"pt", u"qu", u"rm", u"rn", u"ro", u"ru", u"rw", u"sa", u"sc", u"sd", u"se", u"sg", u"sh", u"si",
    u"sk", u"sl", u"sm", u"sn", u"so", u"sq", u"sr", u"ss", u"st", u"su", u"sv", u"sw", u"ta", u"te", u"tg", u"th",
    u"ti", u"tk", u"tl", u"tn", u"to", u"tr", u"ts", u"tt", u"tw", u"ty", u"ug", u"uk", u"ur", u"uz", u"ve", u"vi",
    u"vo", u"wa", u"wo", u"xh", u"yi", u"yo", u"za", u"zh", u"zu",
    u"",
};

// Entries have no leading dot, so the text looked up must be what follows the last dot of a host
// name. Internationalised domains stand in their ASCII "xn--" form, and one written in its own
// script matches after conversion to that form. Keep new entries in order; a binary search must
// leave out the closing empty text, which would sort before all others.
const char16_t *const kTopLevelDomains[] = {
    u"ac", u"ad", u"ae", u"aero", u"af", u"ag", u"ai", u"al", u"am", u"an", u"ao", u"aq", u"ar", u"arpa", u"as",
    u"asia", u"at", u"au", u"aw", u"ax", u"az", u"ba", u"bb", u"bd", u"be", u"bf", u"bg", u"bh", u"bi", u"biz",
    u"bj", u"bm", u"bn", u"bo", u"br", u"bs", u"bt", u"bv", u"bw", u"by", u"bz", u"ca", u"cat", u"cc", u"cd",
    u"cf", u"cg", u"ch", u"ci", u"ck", u"cl", u"cm", u"cn", u"co", u"com", u"coop", u"cr", u"cu", u"cv", u"cx",
    u"cy", u"cz", u"de", u"dj", u"dk", u"dm", u"do", u"dz", u"ec", u"edu", u"ee", u"eg", u"er", u"es", u"et",
    u"eu", u"fi", u"fj", u"fk", u"fm", u"fo", u"fr", u"ga", u"gb", u"gd", u"ge", u"gf", u"gg", u"gh", u"gi", u"gl",
    u"gm", u"gn", u"gov", u"gp", u"gq", u"gr", u"gs", u"gt", u"gu", u"gw", u"gy", u"hk", u"hm", u"hn", u"hr",
    u"ht", u"hu", u"id", u"ie", u"il", u"im", u"in", u"info", u"int", u"io", u"iq", u"ir", u"is", u"it", u"je",
    u"jm", u"jo", u"jobs", u"jp", u"ke", u"kg", u"kh", u"ki", u"km", u"kn", u"kp", u"kr", u"kw", u"ky", u"kz",
    u"la", u"lb", u"lc", u"li", u"lk", u"lr", u"ls", u"lt", u"lu", u"lv", u"ly", u"ma", u"mc", u"md", u"me", u"mg",
    u"mh", u"mil", u"mk", u"ml", u"mm", u"mn", u"mo", u"mobi", u"mp", u"mq", u"mr", u"ms", u"mt", u"mu", u"museum",
    u"mv", u"mw", u"mx", u"my", u"mz", u"na", u"name", u"nc", u"ne", u"net", u"nf", u"ng", u"ni", u"nl", u"no",
    u"np", u"nr", u"nu", u"nz", u"om", u"org", u"pa", u"pe", u"pf", u"pg", u"ph", u"pk", u"pl", u"pm", u"pn",
    u"pr", u"pro", u"ps", u"pt", u"pw", u"py", u"qa", u"re", u"ro", u"rs", u"ru", u"rw", u"sa", u"sb", u"sc",
    u"sd", u"se", u"sg", u"sh", u"si", u"sj", u"sk", u"sl", u"sm", u"sn", u"so", u"sr", u"st", u"su", u"sv", u"sy",
    u"sz", u"tc", u"td", u"tel", u"tf", u"tg", u"th", u"tj", u"tk", u"tl", u"tm", u"tn", u"to", u"tp", u"tr",
    u"travel", u"tt", u"tv", u"tw", u"tz", u"ua", u"ug", u"uk", u"us", u"uy", u"uz", u"va", u"vc", u"ve", u"vg",
    u"vi", u"vn", u"vu", u"wf", u"ws", u"xn--0zwm56d", u"xn--11b5bs3a9aj6g", u"xn--3e0b707e", u"xn--45brj9c",
    u"xn--80akhbyknj4f", u"xn--9t4b11yi5a", u"xn--clchc0ea0b2g2a9gcd", u"xn--deba0ad", u"xn--fiqs8s",
    u"xn--fiqz9s", u"xn--fpcrj9c3d", u"xn--fzc2c9e2c", u"xn--g6w251d", u"xn--gecrj9c", u"xn--h2brj9c",
    u"xn--hgbk6aj7f53bba", u"xn--hlcj6aya9esc7a", u"xn--j6w193g", u"xn--jxalpdlp", u"xn--kgbechtv", u"xn--kprw13d",
    u"xn--kpry57d", u"xn--mgbaam7a8h", u"xn--mgbayh7gpa", u"xn--mgbbh1a71e", u"xn--mgberp4a5d4ar", u"xn--o3cw4h",
    u"xn--ogbpf8fl", u"xn--p1ai", u"xn--pgbs0dh", u"xn--s9brj9c", u"xn--wgbh1c", u"xn--wgbl6a",
    u"xn--xkc2al3hye2a", u"xn--xkc2dl3a5ee0h", u"xn--yfro4i67o", u"xn--ygbi2ammx", u"xn--zckzah", u"xxx", u"ye",
    u"yt", u"za", u"zm", u"zw",
    u"",
};

// Written without the dot, like the domains: "page.html" has the shape of a host name, and its
// ending "html" tells it apart. None of these endings is also a top-level domain in the list
// above.
const char16_t *const kNonDomainEndings[] = {
    u"html", u"htm", u"jpg", u"gif",
    u"",
};

// All four are in kTopLevelDomains too, so this is a narrower choice from that list and adds no
// domain to it.
const char16_t *const kCommonDomains[] = {
    u"com", u"org", u"net", u"edu",
    u"",
};

const char16_t *const kUrlSchemes[] = {
    u"http:", u"https:", u"mailto:", u"ftp:", u"mms:", u"rtsp:", u"telnet:", u"gopher:",
    u"",
};

// Units stand without a number, so "12px" has to be split, or compared at its end, to find "px".
// The two ways differ for longer units: "2rem" ends in "em", yet "rem" as a whole is not in the
// list.
const char16_t *const kCssLengthUnits[] = {
    u"em", u"ex", u"px", u"in", u"cm", u"mm", u"pt", u"pc",
    u"",
};

// These are whole file names. "index.htm" is also the beginning of "index.html", so a prefix
// comparison could not tell the first two apart.
const char16_t *const kDefaultDocumentNames[] = {
    u"index.htm", u"index.html", u"index.asp", u"index.php", u"index.jsp", u"index.wml", u"default.htm",
    u"",
};

// Each entry is a single word, so an attribute value with several has to be split at white space
// first: "shortcut icon" is found as "shortcut" and "icon". Entries such as "EditURI" and "P3Pv1"
// keep their usual capitals, which is why an exact comparison would refuse "edituri".
const char16_t *const kLinkTypes[] = {
    u"acquaintance", u"alternate", u"appendix", u"bookmark", u"chapter", u"child", u"colleague", u"contact",
    u"contents", u"copyright", u"co-resident", u"co-worker", u"crush", u"date", u"friend", u"glossary", u"help",
    u"index", u"kin", u"license", u"me", u"met", u"muse", u"neighbor", u"next", u"nofollow", u"parent", u"prev",
    u"previous", u"section", u"sibling", u"spouse", u"start", u"stylesheet", u"used", u"subsection", u"sweetheart",
    u"tag", u"toc", u"transformation", u"directory", u"enclosure", u"home", u"payment", u"archive", u"archives",
    u"author", u"canonical", u"comment", u"contribution", u"details", u"EditURI", u"endorsed", u"external", u"fan",
    u"feed", u"first", u"icon", u"lightbox", u"made", u"meta", u"microsummary", u"openid", u"openid", u"permalink",
    u"pgpkey", u"pingback", u"prefetch", u"publickey", u"referral", u"related", u"replies", u"resource", u"search",
    u"sidebar", u"sponsor", u"trackback", u"unendorsed", u"up", u"user", u"via", u"last", u"noreferrer",
    u"apple-touch-icon", u"shortcut", u"P3Pv1", u"schema.DCTERMS", u"schema.DC", u"profile", u"offline",
    // The link types of the current HTML standard that the list above lacks.
    u"noopener", u"opener", u"preload", u"modulepreload", u"preconnect", u"dns-prefetch", u"manifest",
    u"privacy-policy", u"terms-of-service", u"expect",
    u"",
};

// Each type has its own code, written out and not taken from its position, so moving a row does
// not change it, while renumbering affects whatever relies on the codes. Types 1 to 11 are not
// marked as HTML5, types 12 to 24 are: "email" gives 15 and true. The closing row has code 0,
// which no type uses. Its name is null, so a loop must test the pointer before reading the text.
const InputTypeEntry kInputTypes[] = {
    {u"image", 1, false},
    {u"file", 2, false},
    {u"textarea", 3, false},
    {u"text", 4, false},
    {u"checkbox", 5, false},
    {u"radio", 6, false},
    {u"password", 7, false},
    {u"hidden", 8, false},
    {u"submit", 9, false},
    {u"reset", 10, false},
    {u"button", 11, false},
    {u"search", 12, true},
    {u"tel", 13, true},
    {u"url", 14, true},
    {u"email", 15, true},
    {u"datetime", 16, true},
    {u"date", 17, true},
    {u"month", 18, true},
    {u"week", 19, true},
    {u"time", 20, true},
    {u"datetime-local", 21, true},
    {u"number", 22, true},
    {u"range", 23, true},
    {u"color", 24, true},
    {nullptr, 0, false},
};
