// The Options menu's and the spelling commands' handlers of the main
// window, with the Help and Tools items that share the Options commands'
// part: each hands the window to its command.
#include "editor/options/OptionsMenuCommands.h"
#include "editor/options/TEditorOptionsForm.h"
#include "editor/spell/SpellCheckCommands.h"
#include "editor/spell/SpellCheckerOptions.h"
#include "editor/tips/StartupTips.h"
#include "editor/tools/TextTools.h"
#include "editor/window/TZELQEForm.h"

// The leading :: picks the free function of the same name. Without it, name lookup stops at this
// member, which takes no argument, and the call does not compile. The other handlers written this
// way need it for the same reason.
void TZELQEForm::OptionsWordWrapClick()
{
    ::OptionsWordWrapClick(*this);
}

void TZELQEForm::OptionsWrapAtMarginClick()
{
    ::OptionsWrapAtMarginClick(*this);
}

void TZELQEForm::OptionsValidatorEngineOptionsPopup()
{
    ::OptionsValidatorEngineOptionsPopup(*this);
}

// This handler and the five after it share one command and differ in the EngineCheck value they
// pass.
void TZELQEForm::OptionsEnableAccessibilityCheckingClick()
{
    EngineCheckClick(*this, EngineCheck::Accessibility);
}

void TZELQEForm::OptionsEnableCSSCheckingClick()
{
    EngineCheckClick(*this, EngineCheck::Css);
}

void TZELQEForm::OptionsEnableHTMLTidyClick()
{
    EngineCheckClick(*this, EngineCheck::HtmlTidy);
}

void TZELQEForm::OptionsEnableNsgmlsClick()
{
    EngineCheckClick(*this, EngineCheck::Nsgmls);
}

void TZELQEForm::OptionsEnablePHPClick()
{
    EngineCheckClick(*this, EngineCheck::Php);
}

void TZELQEForm::OptionsEnableJavaScriptClick()
{
    EngineCheckClick(*this, EngineCheck::JavaScript);
}

void TZELQEForm::OptionsLoggingPopup()
{
    ::OptionsLoggingPopup(*this);
}

void TZELQEForm::OptionsLoggingEnableClick()
{
    ::OptionsLoggingEnableClick(*this);
}

void TZELQEForm::OptionsLoggingViewClick()
{
    ::OptionsLoggingViewClick(*this);
}

void TZELQEForm::OptionsLoggingDeleteClick()
{
    ::OptionsLoggingDeleteClick(*this);
}

void TZELQEForm::SettingsHTMLConfigLoad1Click()
{
    ::SettingsHTMLConfigLoad1Click(*this);
}

void TZELQEForm::LinksWCAG10Click()
{
    ::LinksWCAG10Click(*this);
}

void TZELQEForm::OptionsEditorOptionsClick()
{
    // Goes through the member below, which supplies the window pointer; a menu click asks for no
    // special flags.
    ShowEditorOptions(0);
}

void TZELQEForm::ShowEditorOptions(int flags)
{
    ::ShowEditorOptions(this, flags);
}

void TZELQEForm::ToolsSpellCheckClick()
{
    // A click or shortcut that arrives before the first idle call has begun CompleteStartup is
    // dropped without a message. The two handlers below test the same thing.
    if (startupComplete())
        SpellCheck(*this, SpellOneDocument);
}

void TZELQEForm::ToolsSpellCheckAllClick()
{
    if (startupComplete())
        SpellCheck(*this, SpellAllDocuments);
}

void TZELQEForm::EditorPopupSpellCheckClick()
{
    // The two flags are combined: the check covers one document and is limited to its selection.
    if (startupComplete())
        SpellCheck(*this, SpellOneDocument | SpellSelection);
}

void TZELQEForm::OptionsLiveSpellClick()
{
    ::OptionsLiveSpellClick(*this);
}

void TZELQEForm::OptionsSpellCheckerClick()
{
    ::OptionsSpellCheckerClick(*this);
}

void TZELQEForm::HelpStartupTipsClick()
{
    ShowStartupTips(true);
}

void TZELQEForm::ToolsQuoteClick()
{
    RunToolOnDocument(this, ToolQuote, ToolReplaceText);
}
