#pragma once
// The MIDI setup window: where the user chooses the port the synthesizer's
// messages arrive on (cbi), the port everything is sent on (Cbo) and an
// optional keyboard-controller port (cbk), switches the clock thru from that
// keyboard to the output, sets the global MIDI channel, asks the synthesizer
// to identify itself and sees whether it answered.
//
// The port operations belong to the back end (enumeration under display
// names, connecting, the device inquiry); this window only shows the lists
// and hands the user's choice on. Every choice is written to the model's
// MIDI settings file at once, so the next start reconnects it by name.
//
// A list marks the port that is open: after every enumeration the rows are
// found again by the names of the open ports (a port plugged in before them
// moves their rows), and a port that is absent has no row marked. Ports
// plugged in or out refill the lists as soon as the system tells; the ports
// in use stay connected.
//
// Status line StatC: "Not Connected" (red, bold, blinking every 500 ms) from
// every device inquiry until an answer; "Vortalux ON-LINE" (white) after the
// synthesizer's identity reply or a global dump; "Connected - Device Unknown"
// after another device's reply. While it blinks, a change in the number of
// ports refills the lists and asks again. It blinks only while the window
// shows: hidden, the window wakes nothing.
//
// Two views share the window: 0 the synthesizer ports, 1 the keyboard port
// with its two switches (SetViews). "OK" hides the window; closing it ends
// the instance, and the next use makes a new one.

#include "base/WindowSlot.h"
#include "midi/EngineViews.h"
#include "controls/ControlArt.h"
#include "controls/LedChecks.h"
#include "controls/MChannelClass.h"
#include "controls/PictureButtons.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vx {

struct MidiSettings;
struct PortLists;
struct SynthState;
class Engine;
class MidiBackend;

class MIDI_IO : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 604;
    static constexpr int kHeight = 457;
    static constexpr int kBlinkMs = 500;
    static constexpr QRgb kBackground = 0x414141;
    static constexpr QRgb kOffLineColor = 0xFF5959;
    static constexpr QRgb kNoteColor = 0xD5D5FF;
    static constexpr QRgb kPortText = 0xCDE2FC;
    static constexpr const char* kNotConnected = "Not Connected";
    static constexpr const char* kOnLine = "Vortalux ON-LINE";

    // ports: the ports chosen (written as the user chooses); portLists: the
    // ports found; synth: the channel shown.
    // popups: the channel chooser's menu (null: it pops up nothing).
    // helpPage: the page with more information on connecting, opened by
    // openPage (the user's browser when none is given).
    MIDI_IO(MidiSettings& ports, const PortLists& portLists, const SynthState& synth, Engine& engine,
            ControlArt& art, PopupMenus* popups, QUrl helpPage = {}, std::function<void(const QUrl&)> openPage = {},
            QWidget* parent = nullptr);
    ~MIDI_IO() override;

    // Enumerates again, refills and marks the lists, and asks the synthesizer
    // to identify itself.
    void DisplayDevices();
    // The lists follow the system's ports without asking the synthesizer.
    void refreshPortLists();
    bool DeviceList_Changed() const;
    void SetOffLine();
    void SetOnLine();
    void setStatusText(const QString& text);
    // 0 the synthesizer ports, 1 the keyboard port; any other type hides both.
    void SetViews(int type);
    // Shows the window in front (which enumerates and asks again).
    void showSetup();

    // Handlers of the controls.
    void Welcl_Action();
    void Gtt_Action();
    void cbi_Change();
    void Cbo_Change();
    void cbk_Change();
    void ChKbd_Clicked();
    void MIDIClock1_Clicked();
    void MChannel_Changed(std::int64_t channel);
    void TimerConn_Action();
    void StatVIP111_MouseDown();

    // The selected row of a list, -1 when none.
    static int selectedRow(const QTableWidget& list);

    QPushButton* Welcl = nullptr;
    QPushButton* Gtt = nullptr;
    QLabel* StatVIP = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QTableWidget* cbk = nullptr;
    QLabel* StatC = nullptr;
    MSButton* MSButton1 = nullptr;
    MSButton* MSButton2 = nullptr;
    QLabel* cbi_LB = nullptr;
    QLabel* cbo_LB = nullptr;
    QLabel* cbk_LB = nullptr;
    MSButton* MSButton3 = nullptr;
    QTableWidget* cbi = nullptr;
    QTableWidget* Cbo = nullptr;
    MChannelClass* MChannel = nullptr;
    QLabel* mSChanCap = nullptr;
    QTimer TimerConn;
    QLabel* ChKbd_LB = nullptr;
    QLabel* MIDIClock1_LB = nullptr;
    msCheckClass* ChKbd = nullptr;
    msCheckClass* MIDIClock1 = nullptr;
    QLabel* StatVIP11 = nullptr;
    QLabel* StatVIP111 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Starts or stops the status's blinking; it runs only while the window shows.
    void setBlinking(bool on);
    void buildControls();
    void fillLists();
    void selectOpenPorts();
    void saveChoice();
    // Opens or closes the keyboard port of the list's row as the keyboard box says, and saves.
    void applyKeyboardChoice(MidiBackend& b, int row);
    MidiBackend* backend() const;

    MidiSettings& m_ports;
    const PortLists& m_portLists;
    const SynthState& m_synth;
    Engine& m_engine;
    ControlArt& m_art;
    QUrl m_helpPage;
    std::function<void(const QUrl&)> m_openPage;
    bool m_blinkWhenShown = false;
    // A show refreshes at once; the activation the platform reports for
    // that same show does not refresh (and ask) a second time.
    QDeadlineTimer m_shownJustNow;
};

// The one setup window, made when first needed and again after the user
// closed it; the engine reaches it through MidiSetupView, which does nothing
// while no window exists (showSetup makes one). Its slot keeps the open flag
// (Win_MIDI_IO).
class MidiSetupWindows : public MidiSetupView {
public:
    // The window's controls are drawn from the pictures (taken at the first
    // window); its channel chooser pops up through `popups`.
    MidiSetupWindows(MidiSettings& ports, PortLists& portLists, SynthState& synth, Engine& engine, Pictures& pictures, PopupMenus* popups, OpenFlag open,
                     QUrl helpPage = {}, std::function<void(const QUrl&)> openPage = {});
    ~MidiSetupWindows() override;

    // The window, created (invisible) when there is none.
    vx::MIDI_IO& MIDI_IO();
    // The window while it is open, or null.
    vx::MIDI_IO* window() const;
    WindowSlot<vx::MIDI_IO>& slot() { return m_slot; }

    // MidiSetupView
    void SetOnLine() override;
    void SetOffLine() override;
    void setStatusText(const std::string& text) override;
    // Shows the window in front, made when there is none.
    void showSetup() { MIDI_IO().showSetup(); }

private:
    MidiSettings& m_ports;
    PortLists& m_portLists;
    SynthState& m_synth;
    Engine& m_engine;
    Pictures& m_pictures;
    PopupMenus* m_popups;
    std::unique_ptr<ControlArt> m_art;
    QUrl m_helpPage;
    std::function<void(const QUrl&)> m_openPage;
    WindowSlot<vx::MIDI_IO> m_slot;
};

} // namespace vx
