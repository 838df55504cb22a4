// The main window with its documents for the tabs' tests: a fresh user,
// the engine library of this build bound on the first idle, the dialogs
// scripted (file dialogs answered from a list of paths), a command line of
// names that start in the user's folder.
#pragma once

#include "editor/commands/CommandQueue.h"
#include "editor/dialogs/Presenter.h"
#include "editor/document/fileinfoclass.h"
#include "editor/program/volatileclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/tabinfoclass.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/TZELQEForm.h"
#include "tests/editor/DocumentTestSupport.h"

#include <QTabBar>

#include <deque>
#include <filesystem>

// The scripted dialogs, and file dialogs that answer from a list.
class TestPresenter : public EditorPresenter {
public:
    explicit TestPresenter(DialogService &dialogs) : dialogs_(dialogs) {}
    DialogAnswer show(const DialogRequest &request) override { return dialogs_.show(request); }
    bool askFile(const FileRequest &request, std::u16string &path) override
    {
        asked.push_back(request.title);
        requests.push_back(request);
        if (paths.empty())
            return false;
        path = paths.front();
        paths.pop_front();
        return true;
    }
    bool askPrint(const PrintRequest &) override { return false; }
    int runForm(QDialog *) override { return 0; }

    std::deque<std::u16string> paths;
    std::vector<std::u16string> asked;
    std::vector<FileRequest> requests;

private:
    DialogService &dialogs_;
};

class TabsFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        useRealEngine();
        previousPresenter = installPresenter(&files);
        previousFolder = std::filesystem::current_path();
        std::filesystem::create_directories(file(""));
        std::filesystem::current_path(file(""));
    }
    void TearDown() override
    {
        form.reset();
        std::filesystem::current_path(previousFolder);
        installPresenter(previousPresenter);
        DocumentFixture::TearDown();
    }
    // The start's own command line, as the start queues it.
    void commandLine(const std::vector<std::u16string> &arguments)
    {
        ASSERT_TRUE(ProcessCommandLine(nullptr, joinCommandLine(arguments)));
    }
    // The window after its first idle: the engine bound, the tabs given
    // their documents, the command line opened.
    TZELQEForm &startEditor()
    {
        form = std::make_unique<TZELQEForm>();
        form->resize(1000, 760);
        QApplication::processEvents();
        form->ApplicationEvents1Idle();
        QApplication::processEvents();
        return *form;
    }
    void idle()
    {
        form->ApplicationEvents1Idle();
        QApplication::processEvents();
    }
    QTabBar &tabs() { return *form->LMDTabControl1; }
    QStringList captions()
    {
        QStringList list;
        for (int i = 0; i < tabs().count(); ++i)
            list << tabs().tabText(i);
        return list;
    }
    DocumentTabs &documentTabs() { return *MainDocumentTabs(); }
    fileinfoclass *current() { return documentTabs().GetCurrentFile(); }
    int open(const std::filesystem::path &path, unsigned flags = 0)
    {
        return AddNewFileTab(*form, path.u16string().c_str(), -1, flags);
    }
    // The requests with this title the user was asked.
    std::vector<DialogRequest> asked(const std::u16string &title) const
    {
        std::vector<DialogRequest> found;
        for (const DialogRequest &r : dialogs.requests())
            if (r.title == title)
                found.push_back(r);
        return found;
    }

    TestPresenter files{dialogs};
    EditorPresenter *previousPresenter = nullptr;
    std::filesystem::path previousFolder;
    std::unique_ptr<TZELQEForm> form;
};
