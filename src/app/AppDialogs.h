#pragma once
// The program's message boxes for the application context's questions and
// reports: the quit question and the failed-save notice.

#include "app/AppContext.h"
#include "app/SettingsStore.h"

class QWidget;

namespace vx {

// A failed save, told in a warning box that names the file.
class MessageBoxSaveFailureReporter final : public SaveFailureReporter {
public:
    explicit MessageBoxSaveFailureReporter(QWidget* parent = nullptr) : m_parent(parent) {}
    void reportSaveFailure(const QString& path) override;

private:
    QWidget* m_parent;
};

// A modal question with Yes and No, the question icon and no title. Escape
// or closing the box answers No.
class MessageBoxYesNoQuestion final : public YesNoQuestion {
public:
    explicit MessageBoxYesNoQuestion(QWidget* parent = nullptr) : m_parent(parent) {}
    bool askYesNo(const QString& text) override;

private:
    QWidget* m_parent;
};

} // namespace vx
