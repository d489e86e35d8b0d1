#pragma once
// What the Morpher and Program Genetics windows share: the parts of the
// program they reach, the audition of a program as the edit program, the
// keys that play notes, the close that only hides the window until the
// program quits, and the holder that keeps the one window.

#include <QWidget>

#include <functional>
#include <utility>

#include "app/WindowSlot.h"
#include "lists/List_Program_Class.h"
#include "program/VX_Program.h"

namespace vx {

struct EditorState;
struct EngineState;
struct SessionState;
struct SynthState;
class ProgramDisplay;
class SysexSender;

struct GeneratorServices {
    ProgramCopyListServices lists;     // what the program lists read
    EditorState* editor = nullptr;     // the edit program, the echo guard, LIVEEDIT
    SynthState* synth = nullptr;       // the model and the channel
    EngineState* engine = nullptr;     // where the last dump sent is kept
    SessionState* session = nullptr;   // quitting: the close is then allowed
    SysexSender* sender = nullptr;
    ProgramDisplay* display = nullptr;
    std::function<void(const QString&)> playKey;
};

class GeneratorWindow : public QWidget {
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 600;

    GeneratorWindow(const GeneratorServices& services, const QString& title, QWidget* parent);

protected:
    // Sends the program to the synthesizer's edit buffer; with show it
    // becomes the edit program and is shown, its controls sending nothing
    // meanwhile.
    void sendToEdit(const VX_Program& program, bool show);
    // The show flag of a program picked in a list.
    bool liveEdit() const;
    bool arc() const;
    // The model's background over the whole window.
    void paintBackground(QPainter& g);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    GeneratorServices m_common;
};

// The family of one generator window: made on first use, kept while hidden.
template <class W, class Services>
class GeneratorWindows {
public:
    explicit GeneratorWindows(Services services)
        : m_services(std::move(services)), m_slot([this] { return new W(m_services); })
    {
        m_slot.hidingKeepsOpen();
    }
    GeneratorWindows(const GeneratorWindows&) = delete;
    GeneratorWindows& operator=(const GeneratorWindows&) = delete;

    W& show() { return m_slot.show(); }
    W* window() const { return m_slot.window(); }
    WindowSlot<W>& slot() { return m_slot; }

private:
    Services m_services;
    WindowSlot<W> m_slot;
};

} // namespace vx
