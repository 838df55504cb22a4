// The Options menu's commands that switch editor settings and engine
// options without a dialog: word wrap and wrapping at the right margin,
// the engine's checks, logging with its log file, and the links and tools
// that share their handlers. Each acts on the main window it is given and
// on the program's settings and engine configuration handle; none keeps
// state of its own.
#pragma once

class TZELQEForm;

// The engine's six checks on the Validator Engine Options submenu, in menu
// order.
enum class EngineCheck {
    Accessibility,
    Css,
    HtmlTidy,
    Nsgmls,
    Php,
    JavaScript,
};

void OptionsWordWrapClick(TZELQEForm &form);
void OptionsWrapAtMarginClick(TZELQEForm &form);
// Ticks each check from the engine's configuration.
void OptionsValidatorEngineOptionsPopup(TZELQEForm &form);
// The item's new state goes to the engine; its tick then shows what the
// engine kept (a check this build lacks stays off).
void EngineCheckClick(TZELQEForm &form, EngineCheck check);
void OptionsLoggingPopup(TZELQEForm &form);
void OptionsLoggingEnableClick(TZELQEForm &form);
void OptionsLoggingViewClick(TZELQEForm &form);
void OptionsLoggingDeleteClick(TZELQEForm &form);
void SettingsHTMLConfigLoad1Click(TZELQEForm &form);
void LinksWCAG10Click(TZELQEForm &form);
