#pragma once
// The application's own question box: a message and the buttons "&Cancel",
// "&NO" and "&OK" (Return presses OK). The answer is the pressed button's
// index (0 Cancel, 1 OK, 2 NO); Escape or closing the window answers 0, "no
// answer", never an earlier one. One box at a time, made anew for each
// question and discarded when it closes.

#include <QDialog>
#include <QString>

#include <array>

#include "files/FileServices.h"

class QLabel;
class QPushButton;

namespace vx {

class ModalRunner;

class MesQ : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 327;
    static constexpr int kHeight = 88;

    explicit MesQ(QWidget* parent = nullptr);

    // The answer so far: the pressed button's index, 0 until one is pressed.
    int answer() const { return m_answer; }
    // The click handler of all three buttons.
    void cmdOK_Action(int index);

    QLabel* Label = nullptr;
    std::array<QPushButton*, 3> cmdOK{}; // index 0 Cancel, 1 OK, 2 NO

    // Escape and the window manager's close: no answer (0).
    void reject() override;

private:
    int m_answer = 0;
};

// The question box as the program asks it: a fresh MesQ with the text, shown
// modally by the runner; the answer.
class MesQQuestionBox final : public QuestionBox {
public:
    explicit MesQQuestionBox(ModalRunner& runner, QWidget* parent = nullptr)
        : m_runner(runner), m_parent(parent) {}
    int askOkNo(const QString& text) override;

private:
    ModalRunner& m_runner;
    QWidget* m_parent;
};

} // namespace vx
