#!/usr/bin/env python3
"""Writes engine/interpreter/OtherTypefaces.cpp: the typefaces the font-list
checks know besides those of the five family lists, so that a page naming
them is not told they are misspelt.

Sources: the family names fontconfig's configuration files mention (its
aliases, metric-compatible substitutes and per-language preferences; the
Debian package fontconfig-config installs them in
/usr/share/fontconfig/conf.avail), and a list kept here of typefaces that
Windows, Office and macOS install and of typefaces that web pages often load.
Names are lower case, each once, sorted; generic family keywords and
fontconfig's private aliases are left out.

    tools/gen_typeface_names.py [FONTCONFIG_FOLDER [OUTPUT]]
"""
import pathlib
import re
import sys

from cpp_lists import utf16_literal, wrapped

GENERIC = {"serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui", "ui-serif", "ui-sans-serif",
           "ui-monospace", "ui-rounded", "emoji", "math", "fangsong", "sans", "mono", "sans serif"}

# Typefaces that come with Windows and Office.
WINDOWS = """
lucida; agency fb; aharoni; algerian; andalus; angsana new; angsanaupc; aparajita; arabic typesetting; arial nova;
bahnschrift; batang; batangche; bauhaus 93; bell gothic std; bernard mt condensed; britannic bold; broadway;
browallia new; browalliaupc; castellar; chiller; colonna mt; cooper black; copperplate gothic;
copperplate gothic bold; copperplate gothic light; cordia new; cordiaupc; curlz mt; daunpenh; david; dfkai-sb;
dilleniaupc; dokchampa; dotum; dotumche; ebrima; elephant; engravers mt; estrangelo edessa; eucrosiaupc;
euphemia; felix titling; frankruehl; freesiaupc; gabriola; gadugi; gautami; gisha; gulim; gulimche; gungsuh;
gungsuhche; harlow solid italic; harrington; imprint mt shadow; irisupc; iskoola pota; jasmineupc;
javanese text; jokerman; juice itc; kaiti; kalinga; khmer ui; kodchiangupc; kokila; lao ui; latha; leelawadee;
leelawadee ui; levenim mt; lilyupc; lucida bright; lucida sans typewriter; magneto; malgun gothic; mangal;
marlett; matura mt script capitals; microsoft himalaya; microsoft jhenghei; microsoft new tai lue;
microsoft phagspa; microsoft tai le; microsoft uighur; microsoft yahei; microsoft yi baiti; mingliu;
mingliu-extb; mingliu_hkscs; miriam; miriam fixed; modern no. 20; mongolian baiti; moolboran; ms gothic;
ms mincho; ms outlook; ms pgothic; ms pmincho; ms reference specialty; ms ui gothic; mt extra; mv boli;
myanmar text; narkisim; nirmala ui; nsimsun; nyala; old english text mt; papyrus; parchment;
perpetua titling mt; plantagenet cherokee; playbill; pmingliu; poor richard; raavi; ravie; rod;
sakkal majalla; segoe print; segoe script; segoe ui emoji; segoe ui historic; segoe ui symbol; segoe ui light;
segoe ui semibold; segoe ui black; shonar bangla; showcard gothic; shruti; simhei; simplified arabic;
simplified arabic fixed; simsun; simsun-extb; sitka text; snap itc; stencil; traditional arabic; tunga;
urdu typesetting; utsaah; vani; vijaya; wide latin; yu gothic; yu mincho; calibri light; cambria math;
century gothic; franklin gothic book; gill sans mt; lucida sans typewriter; ms reference sans serif
"""

# Typefaces that come with macOS, and the keywords of its system font.
MACOS = """
-apple-system; blinkmacsystemfont; apple color emoji; apple sd gothic neo; apple symbols; arial hebrew; avenir;
avenir next; avenir next condensed; ayuthaya; baghdad; bangla mn; bangla sangam mn; bradley hand; chalkboard;
chalkboard se; chalkduster; cochin; copperplate; damascus; devanagari mt; euphemia ucas; farah; geeza pro;
gujarati mt; gurmukhi mt; heiti sc; heiti tc; herculanum; hiragino kaku gothic pro; hiragino kaku gothic pron;
hiragino mincho pro; hiragino sans; hiragino sans gb; kailasa; kannada mn; kefa; khmer mn; kohinoor bangla;
krungthep; lao mn; malayalam mn; marker felt; menlo; mishafi; mshtakan; muna; myanmar mn; nadeem; noteworthy;
oriya mn; party let; phosphate; pingfang sc; pingfang tc; pingfang hk; sathu; savoye let; sf pro;
sf pro display; sf pro text; sf mono; sf compact; signpainter; silom; sinhala mn; snell roundhand; songti sc;
songti tc; stsong; stkaiti; stfangsong; sukhumvit set; tamil mn; telugu mn; thonburi; trattatello
"""

# Typefaces that web pages often load from font services or ship themselves.
WEB = """
roboto; roboto condensed; roboto mono; roboto slab; open sans; open sans condensed; lato; montserrat; oswald;
source sans pro; source sans 3; source serif pro; source code pro; raleway; pt sans; pt serif; pt mono;
merriweather; merriweather sans; noto sans jp; noto sans kr; noto sans sc; noto sans tc; noto sans cjk;
ubuntu; ubuntu mono; ubuntu condensed; poppins; playfair display; nunito; nunito sans; rubik; inter;
work sans; fira sans; fira code; fira mono; mukta; quicksand; titillium web; barlow; heebo; ibm plex sans;
ibm plex serif; ibm plex mono; karla; josefin sans; libre baskerville; libre franklin; dosis; cabin; oxygen;
bitter; anton; lobster; pacifico; dancing script; indie flower; shadows into light; abril fatface; bebas neue;
crimson text; crimson pro; lora; arvo; exo; exo 2; hind; manrope; mulish; dm sans; dm serif display;
space grotesk; space mono; jetbrains mono; cascadia code; cascadia mono; droid sans; droid serif;
droid sans mono; varela round; comfortaa; archivo; asap; overpass; prompt; kanit; sarabun; cairo; tajawal;
almarai; amiri; zilla slab; eb garamond; cormorant garamond; spectral; alegreya; alegreya sans; vollkorn;
old standard tt; yanone kaffeesatz; permanent marker; caveat; satisfy; great vibes; courgette; kalam;
gloria hallelujah; amatic sc; righteous; fredoka one; baloo 2; chivo; encode sans; public sans;
red hat display; red hat text; lexend; outfit; plus jakarta sans; sora; urbanist; figtree; proxima nova;
gotham; brandon grotesque; museo sans; gibson; futura pt; din; din pro; din next; akzidenz grotesk;
source han sans; source han serif; twemoji mozilla; font awesome; font awesome 5 free; fontawesome;
material icons; material symbols outlined; glyphicons halflings; dashicons; icomoon
"""


def listed(text):
    return [n.strip() for n in text.replace("\n", " ").split(";") if n.strip()]


def fontconfig_names(folder):
    names = set()
    for conf in sorted(pathlib.Path(folder).glob("*.conf")):
        for family in re.findall(r"<family>([^<]*)</family>", conf.read_text(encoding="utf-8")):
            name = family.strip().strip('"').lower()
            if name and not name.startswith("persian_"):
                names.add(name)
    return names


def main():
    here = pathlib.Path(__file__).resolve().parent.parent
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fontconfig/conf.avail"
    out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else here / "engine" / "interpreter" / "OtherTypefaces.cpp")
    names = fontconfig_names(folder)
    for part in (WINDOWS, MACOS, WEB):
        names.update(n.lower() for n in listed(part))
    names = sorted(names - GENERIC)
    out.write_text(
        "// Generated by tools/gen_typeface_names.py from fontconfig's configuration\n"
        "// and the lists of Windows, macOS and web typefaces in that script.\n"
        "#include \"engine/interpreter/TypefaceNames.h\"\n\n"
        "const char16_t *const kOtherTypefaces[] = {\n" + wrapped(utf16_literal(n) for n in names)
        + "\n    u\"\",\n};\n",
        encoding="utf-8")


if __name__ == "__main__":
    main()
