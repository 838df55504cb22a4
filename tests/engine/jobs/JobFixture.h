// A job as the job run prepares it, in the library linked into the test: a
// configuration, a job and a result from the handle table in one argument
// block, the job's document loaded from a file of a private folder, and a
// scripted dialog service that records what the user was asked.
#pragma once

#include "tests/engine/api/ZelLibrary.h"

#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/config/ConfigClass.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "platform/DialogService.h"
#include "util/FileStoreW.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The lines, each followed by the line end.
inline std::string joinLines(const std::vector<std::string> &lines, const std::string &end)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + end;
    return text;
}

class JobFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ensureLibraryAttached());
        configHandle = newHandle(1);
        jobHandle = newHandle(2);
        resultHandle = newHandle(4);
        SetHandles(args, configHandle, jobHandle, resultHandle);
        ASSERT_TRUE(args.config && args.job && args.result);
        config = args.config;
        job = args.job;
        result = args.result;
    }
    void TearDown() override
    {
        // The block's links go before the objects they name.
        args.config = nullptr;
        args.job = nullptr;
        args.result = nullptr;
        freeHandle(resultHandle, 0);
        freeHandle(jobHandle, 0);
        freeHandle(configHandle, 0);
    }

    std::filesystem::path file(const std::string &name) const { return folder.path() / name; }

    static void writeBytes(const std::filesystem::path &path, const std::string &bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Writes the document and loads it as the job run does: a file source,
    // the job's code page, encodings detected; the job's output file is the
    // document.
    void loadDocument(const std::string &name, const std::string &bytes, int jobType)
    {
        writeBytes(file(name), bytes);
        loadExistingDocument(name, jobType);
    }
    void loadExistingDocument(const std::string &name, int jobType)
    {
        const std::filesystem::path path = file(name);
        job->settings.jobType = jobType;
        job->settings.sourceKind = 1;
        job->settings.documentName.setString(path.u16string().c_str());
        job->settings.outputFileName.setString(path.u16string().c_str());
        ASSERT_EQ(job->source.loadFileEx(path.u16string().c_str(), "rb", job->settings.codePage,
                                         FileStoreW::LoadDetectEncoding),
                  1);
    }

    std::vector<std::u16string> outputLines() const
    {
        std::vector<std::u16string> lines;
        for (unsigned i = 0; i < result->outputLines.getLineCount(); ++i)
            lines.emplace_back(result->outputLines.lineAt(i)->getString());
        return lines;
    }

    std::vector<std::u16string> titles() const
    {
        std::vector<std::u16string> out;
        for (const DialogRequest &r : dialogs.requests())
            out.push_back(r.title);
        return out;
    }

    FreshUser user;
    TempFolder folder;
    ScriptedDialogService dialogs;
    ScopedDialogService dialogScope{&dialogs};
    int configHandle = -1, jobHandle = -1, resultHandle = -1;
    ArgsClass args;
    ConfigClass *config = nullptr;
    JobClass *job = nullptr;
    ResultClass *result = nullptr;
};
