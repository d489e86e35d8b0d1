#pragma once
// A file manager over a bank mirror of distinct programs, with scripted
// dialogs, recorded save failures and a temporary folder for the files. A
// fixture that needs more neighbours sets them in `services` before start().

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "FilesAppFakes.h"
#include "state/AppState.h"
#include "files/FileManager.h"

namespace vx::filestest {

class FileManagerFixture : public ::testing::Test {
protected:
    // The bank mirror is makeBank(bankSeed); the file manager is made last.
    void start(int bankSeed)
    {
        ASSERT_TRUE(dir.isValid());
        app.bank.EVL_PROG = makeBank(bankSeed);
        services.dialogs = &dialogs;
        services.failures = &failures;
        files = std::make_unique<File_Manager>(app, services);
    }

    // Gone before the neighbours a derived fixture holds.
    void TearDown() override { files.reset(); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    AppState app;
    fakes::FakeFileDialogs dialogs;
    fakes::FakeSaveFailures failures;
    FileManagerServices services;
    std::unique_ptr<File_Manager> files;
};

} // namespace vx::filestest
