// Dynamic help: once a second the caret's place is looked at, and the CSS
// property or element name near it (as the engine's configuration knows
// them) becomes the context whose online help page F1 and the Dynamic Help
// item open. The state and its timer are a child of the main window, made
// by SetUpDynamicHelp.
#pragma once

#include <QObject>
#include <QString>

class QTimer;
class TZELQEForm;

class DynamicHelp : public QObject {
public:
    explicit DynamicHelp(TZELQEForm &form);
    ~DynamicHelp() override;

    // The item follows the setting; on, the timer runs; off, the context
    // goes.
    void UpdateDynamicHelp();
    void UpdateDynamicHelpCaption();
    void DynamicHelpTimer();
    void OpenDynamicHelp();
    // Tests the position of the line: ":" after a property name (unless
    // flag 1), "<" before an element name (unless flag 2). True when a
    // context was found (it is then the current one).
    bool FindHelpContext(const QString &line, int position, int flags);

    // -1 none, 1 CSS property, 2 element.
    int kind = -1;
    QString name;

private:
    TZELQEForm &form_;
    QTimer *timer_ = nullptr;
    int line_ = -1;
    int column_ = -1;
};

// The maker's help page of a context; false for no context.
bool OpenHelpWebPage(TZELQEForm &form, int kind, const QString &name);
// The address it opens.
QString HelpPageAddress(int kind, const QString &name);
DynamicHelp *WindowDynamicHelp();
void SetUpDynamicHelp(TZELQEForm &form);
