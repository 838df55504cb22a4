/*
 * Puts the editor's questions to the user through real Qt dialogs, or answers them from a script
 * file while echoing each request on standard error. presenter() gives out the installed object,
 * or a Qt one of its own while nothing is installed. The scripted presenter has two ways in:
 * requests made through its methods, and dialogs that Qt shows anyway, which an event filter on
 * the application catches. Both take their lines from the same reader, so the script must list its
 * answers in the order in which the questions come up.
 */
#include "editor/dialogs/Presenter.h"

#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtWindowHandle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>

namespace {

// Dynamic properties set on the window itself, so that the event filter needs no list of windows:
// kExcluded keeps the script away from it, kAnswered marks one whose answer is already on its way.
constexpr char kExcluded[] = "zelScriptExcluded";
constexpr char kAnswered[] = "zelScriptAnswered";

// Not an owner: installPresenter() swaps the pointer and deletes nothing. Null makes presenter()
// use its fallback.
EditorPresenter *installed = nullptr;

// Both sides of a caption comparison go through this, so "&Save" on a button matches "Save" or
// "&Save" in the script.
QString withoutAccelerator(QString caption)
{
    caption.remove(QLatin1Char('&'));
    return caption.trimmed();
}

QString oneLine(QString text)
{
    // CR LF goes first; replaced after the single characters it would leave two marks for one line
    // break.
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return text;
}

QString plain(const QString &text)
{
    // Labels and message boxes may hold HTML; only its readable text is echoed.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void writeRequest(const QString &title, const QString &instruction, const QString &text, const QStringList &buttons)
{
    // One arg() call with all four values fills the places in a single pass, so a "%1" inside a
    // title or text is not taken for a place.
    QString line = QStringLiteral("dialog: %1 | %2 | %3 | %4\n")
                       .arg(oneLine(title), oneLine(instruction), oneLine(text), buttons.join(QStringLiteral(", ")));
    QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    // The request is out before its answer is applied, even when stderr has been given a buffer.
    std::fflush(stderr);
}

// One answer line of the script.
struct ScriptAnswer {
    bool tick = false;
    QString caption;
    QString input;
    // Tells "OK=", which sets the input to an empty text, from "OK", which leaves the input at its
    // default.
    bool hasInput = false;
};

// Hands out the script's lines in file order, each of them once.
class Script {
public:
    // A file that cannot be opened leaves the stream failed, so nextLine() gives nothing and
    // default answers hold from the first request on.
    explicit Script(const char *path) : in_(path) {}

    // The next line; nothing once the file has run out.
    std::optional<QString> nextLine()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string line;
        if (!in_ || !std::getline(in_, line))
            return std::nullopt;
        // For scripts with CR LF line ends: captions and paths are trimmed later, but a typed
        // input is not and would keep the CR.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return QString::fromUtf8(line.data(), qsizetype(line.size()));
    }

    std::optional<ScriptAnswer> nextAnswer()
    {
        // Takes no lock here: nextLine() locks the mutex itself, and it is not a recursive one.
        std::optional<QString> line = nextLine();
        if (!line)
            return std::nullopt;
        ScriptAnswer a;
        QString text = *line;
        // "+&Save=a=b" gives a tick, the caption "Save" and the input "a=b". The plus counts only
        // as the very first character, and the first equals sign splits the line.
        if (text.startsWith(QLatin1Char('+'))) {
            a.tick = true;
            text.remove(0, 1);
        }
        qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            a.hasInput = true;
            a.input = text.mid(eq + 1);
            text.truncate(eq);
        }
        a.caption = withoutAccelerator(text);
        return a;
    }

private:
    // Guards in_, so that requests from two threads each get a whole line.
    std::mutex mutex_;
    std::ifstream in_;
};

// An open dialog that also takes one name typed in that is not on disk: the
// editor offers to create that file.
class OpenOrSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // Filled only when accept() let a missing file through; askFiles() then uses it instead of
    // selectedFiles().
    QString missingName;

    void accept() override
    {
        // QFileDialog::accept() refuses a missing name in the existing-file modes, so
        // QDialog::accept() is called past it to close the dialog as accepted. This needs a single
        // name in a folder that exists; everything else takes the usual way with Qt's own checks.
        const QStringList files = selectedFiles();
        if (acceptMode() == QFileDialog::AcceptOpen && files.size() == 1 && !QFileInfo::exists(files[0]) &&
            QFileInfo(files[0]).dir().exists()) {
            missingName = files[0];
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

class QtPresenter : public EditorPresenter {
public:
    DialogAnswer show(const DialogRequest &request) override { return service_.show(request); }

    bool askFile(const FileRequest &request, std::u16string &path) override
    {
        const QString title = QString::fromStdU16String(request.title);
        const QString start = QString::fromStdU16String(request.fileName);
        const QString filter = QString::fromStdU16String(request.filter);
        QString chosen = request.save ? QFileDialog::getSaveFileName(request.owner, title, start, filter)
                                      : QFileDialog::getOpenFileName(request.owner, title, start, filter);
        // Qt answers a cancelled dialog with an empty string.
        if (chosen.isEmpty())
            return false;
        path = chosen.toStdU16String();
        return true;
    }

    bool askFiles(const FileRequest &request, std::vector<std::u16string> &paths, int &filterIndex) override
    {
        OpenOrSaveDialog dialog(request.owner, QString::fromStdU16String(request.title));
        const QStringList filters = QString::fromStdU16String(request.filter).split(QStringLiteral(";;"));
        dialog.setNameFilters(filters);
        // Counted from 1, so 2 selects filters[1]; 0 or a number past the list leaves the dialog's
        // own choice.
        if (request.filterIndex > 0 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[request.filterIndex - 1]);
        const QFileInfo start(QString::fromStdU16String(request.fileName));
        // A folder is opened with no name filled in. Anything else, whether it exists or not,
        // opens its parent folder with the name filled in.
        if (!request.fileName.empty()) {
            if (start.isDir()) {
                dialog.setDirectory(start.filePath());
            } else {
                dialog.setDirectory(start.absolutePath());
                dialog.selectFile(start.fileName());
            }
        }
        if (request.save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // The editor asks its own overwrite question.
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            dialog.setFileMode(QFileDialog::AnyFile);
        } else {
            dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
        const QStringList chosen = dialog.missingName.isEmpty() ? dialog.selectedFiles() : QStringList{dialog.missingName};
        if (chosen.isEmpty())
            return false;
        // Cleared only after the dialog was accepted, so a cancelled one leaves the caller's list
        // as it was.
        paths.clear();
        for (const QString &file : chosen)
            paths.push_back(file.toStdU16String());
        // The third filter answers 3; one that is not in the list gives -1 + 1 = 0.
        filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
        return true;
    }

    bool askPrint(const PrintRequest &request) override
    {
        if (!request.printer)
            return false;
        // Either dialog works directly on the caller's printer, so accepted choices are in it when
        // exec() returns.
        std::unique_ptr<QDialog> dialog;
        if (request.pageSetup)
            dialog = std::make_unique<QPageSetupDialog>(request.printer, request.owner);
        else
            dialog = std::make_unique<QPrintDialog>(request.printer, request.owner);
        if (!request.title.empty())
            dialog->setWindowTitle(QString::fromStdU16String(request.title));
        return dialog->exec() == QDialog::Accepted;
    }

    int runForm(QDialog *form) override { return form ? form->exec() : QDialog::Rejected; }

private:
    QtDialogService service_;
};

// Answers the windows that come up anyway while a script runs.
class WindowAnswerer : public QObject {
public:
    // Keeps a reference, so the Script must outlive the filter.
    explicit WindowAnswerer(Script &script) : script_(script) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            // A filter on the application sees the Show events of child widgets as well, hence the
            // tests for a dialog that is a window. kAnswered is never cleared, so a dialog that is
            // hidden and shown again takes no second line.
            if (dialog && dialog->isWindow() && !dialog->property(kExcluded).toBool() &&
                !dialog->property(kAnswered).toBool()) {
                dialog->setProperty(kAnswered, true);
                QPointer<QDialog> guard(dialog);
                // exec() shows the dialog before it starts its event loop, so an answer given
                // right here would come before there is a loop to end. The zero timer runs once
                // the loop does; with the dialog as its context it is dropped if the dialog is
                // destroyed first.
                QTimer::singleShot(0, dialog, [this, guard] {
                    if (guard)
                        answer(guard);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Rebuilds title, instruction, text and buttons from the widgets, echoes them, then presses
    // the button that the next line names.
    void answer(QDialog *dialog)
    {
        QString instruction, text;
        QList<QAbstractButton *> buttons;
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // A box with a single text shows it as TEXT; with an informative text its main text
            // moves up to INSTRUCTION, as in a task dialog.
            if (box->informativeText().isEmpty()) {
                text = plain(box->text());
            } else {
                instruction = plain(box->text());
                text = plain(box->informativeText());
            }
            buttons = box->buttons();
        } else {
            QStringList labels;
            for (QLabel *label : dialog->findChildren<QLabel *>()) {
                if (!label->isVisibleTo(dialog) || label->text().isEmpty())
                    continue;
                // A bold label counts as the instruction only when it comes before any other text.
                // The next label becomes the text, and later ones are not echoed.
                if (instruction.isEmpty() && text.isEmpty() && label->font().bold())
                    instruction = plain(label->text());
                else if (text.isEmpty())
                    text = plain(label->text());
            }
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->isVisibleTo(dialog))
                    buttons.append(b);
        }
        QStringList captions;
        for (QAbstractButton *b : buttons)
            captions.append(withoutAccelerator(b->text()));
        writeRequest(dialog->windowTitle(), instruction, text, captions);

        std::optional<ScriptAnswer> a = script_.nextAnswer();
        // Ticked before any button is pressed, because the click may close the dialog. The first
        // check box found is the one meant.
        if (a && a->tick)
            if (QCheckBox *box = dialog->findChild<QCheckBox *>())
                box->setChecked(true);
        if (a)
            for (QAbstractButton *b : buttons)
                if (withoutAccelerator(b->text()).compare(a->caption, Qt::CaseInsensitive) == 0) {
                    b->click();
                    return;
                }
        // No line, or none that names a button: the dialog's default.
        for (QAbstractButton *b : buttons)
            if (auto *push = qobject_cast<QPushButton *>(b); push && push->isDefault()) {
                push->click();
                return;
            }
        // With no default button either, the dialog is cancelled, so that a scripted run does not
        // stay waiting in it.
        dialog->reject();
    }

    Script &script_;
};

class ScriptPresenter : public EditorPresenter {
public:
    explicit ScriptPresenter(const char *path) : script_(path), answerer_(script_)
    {
        // Needs the application object to exist already.
        qApp->installEventFilter(&answerer_);
    }

    DialogAnswer show(const DialogRequest &request) override
    {
        QStringList captions;
        for (const DialogButton &b : request.buttons)
            captions.append(withoutAccelerator(QString::fromStdU16String(b.caption)));
        writeRequest(QString::fromStdU16String(request.title), QString::fromStdU16String(request.instruction),
                     plain(QString::fromStdU16String(request.text)), captions);
        // Starts from the default answer, and each part of the line replaces only its own field:
        // "+No" ticks the check box and picks No but leaves the input alone. A caption that names
        // no button keeps the default button.
        DialogAnswer answer = defaultAnswer(request);
        std::optional<ScriptAnswer> a = script_.nextAnswer();
        if (!a)
            return answer;
        if (a->tick)
            answer.verificationChecked = true;
        if (a->hasInput)
            answer.inputText = a->input.toStdU16String();
        for (const DialogButton &b : request.buttons)
            if (withoutAccelerator(QString::fromStdU16String(b.caption)).compare(a->caption, Qt::CaseInsensitive) == 0)
                answer.button = b.id;
        return answer;
    }

    bool askFile(const FileRequest &request, std::u16string &path) override
    {
        writeRequest(QString::fromStdU16String(request.title), QString(), QString::fromStdU16String(request.fileName),
                     {request.save ? QStringLiteral("Save") : QStringLiteral("Open"), QStringLiteral("Cancel")});
        // Takes the raw line, not a parsed answer, since "+", "&" and "=" may belong to a path.
        std::optional<QString> line = script_.nextLine();
        if (!line || line->trimmed().isEmpty())
            return false;
        path = line->trimmed().toStdU16String();
        return true;
    }

    bool askPrint(const PrintRequest &request) override
    {
        const QString go = request.pageSetup ? QStringLiteral("OK") : QStringLiteral("Print");
        writeRequest(QString::fromStdU16String(request.title), QString(), QString(), {go, QStringLiteral("Cancel")});
        std::optional<ScriptAnswer> a = script_.nextAnswer();
        // The line is used up even without a printer, which keeps later answers in step. A missing
        // line or any other caption counts as Cancel.
        return request.printer && a && a->caption.compare(go, Qt::CaseInsensitive) == 0;
    }

    // The form really runs here; its Show event brings in answerer_, which replies from the script
    // unless the form is excluded.
    int runForm(QDialog *form) override { return form ? form->exec() : QDialog::Rejected; }

private:
    // Must stay declared before answerer_, which is built with a reference to it and has to go
    // first.
    Script script_;
    WindowAnswerer answerer_;
};

}

// For presenters that implement only askFile(), such as the scripted one: a single path, with the
// requested filter index handed back unchanged.
bool EditorPresenter::askFiles(const FileRequest &request, std::vector<std::u16string> &paths, int &filterIndex)
{
    std::u16string path;
    if (!askFile(request, path))
        return false;
    paths.assign(1, path);
    filterIndex = request.filterIndex;
    return true;
}

EditorPresenter &presenter()
{
    static QtPresenter fallback;
    return installed ? *installed : fallback;
}

EditorPresenter *installPresenter(EditorPresenter *presenter)
{
    EditorPresenter *previous = installed;
    installed = presenter;
    return previous;
}

void installPresenterFromEnvironment()
{
    // A presenter put in place earlier stays, and the dialog service is then not touched either.
    if (installed)
        return;
    const char *script = std::getenv("ZEL_DIALOG_SCRIPT");
    // An empty variable counts as not set.
    if (script && *script)
        installed = new ScriptPresenter(script);
    else
        installed = new QtPresenter;
    installDialogService(installed);
}

// To be called before the window is shown, since the mark is read at its Show event. Null is
// ignored.
void excludeFromScript(QWidget *window)
{
    if (window)
        window->setProperty(kExcluded, true);
}
