/*
 * Sets up the interface settings a new program object starts with: a main window size fitted to
 * the screen and the file filters for the open and save dialogs. The constructor loads the stored
 * filters, merges the built-in ones, saves the result and then has buildFilterText turn the list
 * into the dialogs' text. That order matters, as the text is built once from the merged list.
 */
#include "editor/settings/interfaceclass.h"

#include "editor/program/volatileclass.h"
#include "platform/SettingsStore.h"
#include "util/JXRegistryExW.h"
#include "util/StrStoreWView.h"

#include <QGuiApplication>
#include <QScreen>

// Entries need the form "name (patterns)", which both the merge and buildFilterText depend on. The
// two "Web Files" literals are one entry: a comma between them would make 16.
const char16_t *const kDefaultFileFilters[15] = {
    u"All Files (*.*)",
    u"C/C++ Files (*.c;*.cpp;*.h;*.hpp)",
    u"CSS Files (*.css)",
    u"Graphic Files (*.bmp;*.gif;*.jpg;*.jpeg;*.png)",
    u"HTML Files (*.htm;*.html;*.xht;*.?html;*.shtm)",
    u"JavaScript Files (*.js)",
    u"Pascal/Delphi Files (*.pas)",
    u"Perl Files (*.perl;*.pl;*.pls;*.plx;*.pm;*.cgi)",
    u"PHP/ASP/JSP/CFM Files (*.php;*.php?;*.asa;*.asp;*.?spx;*.jsp;*.cfm;*.cfml)",
    u"RealText Files (*.rt)",
    u"SMIL Files (*.smi;*.smil)",
    u"Text Files (*.txt)",
    u"VBScript Files (*.vb;*.vbs;*.bas)",
    u"Web Files (*.css;*.htm;*.html;*.xht;*.?html;*.shtm;*.php;*.php?;*.asa;*.asp;*.?spx;*.js;*.jsp;*.cfm;*.cfml;"
    u"*.dwt;*.smi;*.smil;*.wml)",
    u"WML Files (*.wml)",
};

namespace {

constexpr char16_t kFileFiltersKey[] = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\Shell\\FileFilters";

}

interfaceclass::interfaceclass(JXRegistryExW *store, volatileclass *state)
{
    // Without a GUI application or a screen the bounds keep their initial values.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()); app && QGuiApplication::primaryScreen()) {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect whole = screen->geometry();
        const QRect work = screen->availableGeometry();
        // The whole screen decides whether to adapt, the work area gives the size: a work area
        // 1920 wide gives left 20 and width 1880. Screens up to 1023 wide keep the initial values;
        // height is judged separately.
        if (whole.width() > 1023) {
            mainFormLeft = 20;
            mainFormWidth = work.width() - 40;
        }
        if (whole.height() > 767) {
            mainFormTop = 20;
            mainFormHeight = work.height() - 40;
        }
    }
    if (store) {
        fileFilters.loadFromRegistry(store, HKEY_CURRENT_USER, kFileFiltersKey, -1, 0);
        mergeDefaultFilters(fileFilters);
        // The merged list is written back at once. A failure ends the program only when a state
        // object was passed.
        if (!fileFilters.saveToRegistry(store, HKEY_CURRENT_USER, kFileFiltersKey, -1, 0) && state)
            state->QuitOnFatalError();
    } else {
        mergeDefaultFilters(fileFilters);
    }
    buildFilterText();
}

interfaceclass::~interfaceclass() = default;

void interfaceclass::mergeDefaultFilters(StringArrayStoreW &filters)
{
    // Runs from the last entry to the first; testing before the decrement keeps the unsigned index
    // from wrapping below 0. The flags compare names up to the parenthesis and keep an old entry's
    // text, so patterns the user changed stay.
    for (size_t i = std::size(kDefaultFileFilters); i-- > 0;)
        filters.addStringEx2(kDefaultFileFilters[i], SAS_PTR_TEXT, nullptr,
                             SAS_REMOVE_DUPLICATES | SAS_COMPARE_BEFORE_PAREN | SAS_KEEP_OLD_TEXT);
}

// Builds "text|patterns" pairs joined by bars: "CSS Files (*.css)" adds "CSS Files (*.css)|*.css".
// Entries without an opening parenthesis, or not ending in a closing one, are left out.
void interfaceclass::buildFilterText()
{
    std::u16string text;
    int taken = 0;
    defaultFilterIndex = 1;
    for (unsigned i = 0; i < fileFilters.getCount(); ++i) {
        const char16_t *entry = fileFilters.getString(i);
        if (!entry)
            continue;
        std::u16string_view e(entry);
        size_t paren = e.find(u'(');
        if (paren == std::u16string_view::npos)
            continue;
        StrStoreW patterns;
        assignText(patterns, e.substr(paren + 1));
        patterns.trim(0);
        std::u16string_view p = textView(patterns);
        if (!p.ends_with(u')'))
            continue;
        p.remove_suffix(1);
        if (!text.empty())
            text += u'|';
        text += e;
        text += u'|';
        text += p;
        // Counts accepted entries from 1, so skipped ones don't shift the default index: if "Web
        // Files" is the third accepted entry, the index is 3. Without it the index stays 1.
        ++taken;
        if (e.find(u"Web Files") != std::u16string_view::npos)
            defaultFilterIndex = taken;
    }
    assignText(filterText, text);
}
