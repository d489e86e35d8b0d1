#pragma once
// The program's answers to the file commands' blocking questions: Qt's file
// dialogs and a plain message box.

#include "files/FileServices.h"

class QWidget;

namespace vx {

// Modal QFileDialogs filtered by the document file types. The save dialog
// asks before replacing a file and gives a name typed without an extension
// the extension of the filter's first type.
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    QString openFile(const QString& title, const FileFilter& filter, const QString& suggestedName) override;
    QString saveFile(const QString& title, const FileFilter& filter, const QString& suggestedName) override;

private:
    QWidget* m_parent;
};

// A plain message box with OK, no title.
class MessageBoxNotice final : public MessageNotice {
public:
    explicit MessageBoxNotice(QWidget* parent = nullptr) : m_parent(parent) {}
    void showMessage(const QString& text) override;

private:
    QWidget* m_parent;
};

} // namespace vx
