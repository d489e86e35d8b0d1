#pragma once
// The editor window: the program's main window, the first that opens and the
// one whose closing ends the program. It holds the common-parameter panel,
// the page container (EdP) with the 27 parameter panels, the envelope graphs
// and the bank-list holder, the page tab bar, the program display, the four
// side buttons, the logo, the on-line indicator and the splash and about
// panel, which lies above everything.
//
// Layout (content pixels): top band 0-120 painted with the model background,
// below it the model's accent colour; the page container at (0, 120), as
// wide as the window, 732 high; the page bar from (310, 100) to the right
// edge; the logo 20 pixels from the right edge but never left of 680.
//
// Opening (Event_Open): the model the settings left is selected again (bank
// mirror loaded), the width set from the screen (1200 on a 1200-wide
// screen, 1254 from 1254 up, else 1024), the panels parked, the window laid
// out, the edit program shown on the programs page, and 20 ms later the
// splash. While the splash shows (ON_Intro) activations ask nothing; when it
// closes the synthesizer's current program is asked for 50 ms later, and
// again at every activation of the window while neither the splash nor the
// about box shows.
//
// Menus and commands are attached from outside: MenuEdit() is the window's
// QMenuBar (empty until the menus are built), and the commands the menus run
// are the public operations below (ArrangeMe through pages(), SetParamSync,
// ShowAbout, setModel, the side-button clicks) plus ON_Intro, which the menu
// handlers test. The window reaches nothing of the protocol itself: edits
// leave through the parameter sender, requests through the services.

#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

#include "editor/IntroCon.h"
#include "editor/EditACon.h"
#include "editor/EditorParts.h"
#include "editor/Group_Class.h"
#include "midi/EngineViews.h"
#include "program/VX_Program.h"

class QMenuBar;

namespace vx {

class BankLista_cont;
class BankProgramRenamer;
class BankWrites;
class ControlArt;
class DUMP_Class;
class EditorSync;
class MessageBoxes;
class MIDIIndicator;
class RowPainter;
class Engine;
class OLEDClass;
class OnLineClass;
class ParamControlPainter;
class ParBar;
class Pictures;
class QvzBut;
class renwin;

// What the window needs from the rest of the program. Unset members do nothing.
struct EditXServices {
    // The close question and the saves: true keeps the window open.
    std::function<bool()> quitApp;
    // The application quits (the window has closed after a confirmed quit).
    std::function<void()> quitApplication;
    // Selects the model (true: ARC) as the opening does: the bank mirror of
    // that model is loaded, the oscillator-type range follows.
    std::function<void(bool arc)> selectModelOnOpen;
    // Selects the model (true: ARC) as the model menu does: the bank mirror of
    // the model left is saved first, nothing is reloaded for the same model.
    std::function<void(bool arc)> selectModel;
    // A single-program file dropped on the pages.
    std::function<void(const QString& path)> dropProgramFile;
    // The windows the editor opens, all taken from the window registry
    // (takeEditorOpeners, AppWindows.h):
    // features opened by code (501 bank manager, 508 phantom banks, ...);
    std::function<void(std::int64_t code)> openByCode;
    // the MIDI setup window (a click on the on-line indicator);
    std::function<void()> showMidiSetup;
    // the key picker for parameter `param` at `at` (screen pixels), and its close;
    std::function<void(std::int64_t param, QPoint at)> openKeyPicker;
    std::function<void()> closeKeyPicker;
    // the rename dialog (null when there is none);
    std::function<renwin*()> openRename;
    // a key typed in the window (the computer-keyboard note player).
    std::function<void(const QString& text)> playKey;
    // Pop-up menus at the mouse (the group menu of the panels); asked at
    // each use, null while there are none.
    std::function<PopupMenus*()> popups;
    // Opens an address in the desktop's browser.
    std::function<void(const QUrl&)> openUrl;
    // The address the about box links to.
    QUrl supportLink;
    // The main screen's available width (the opening width follows it).
    std::function<int()> availableWidth;
    // The bank-list pane: the transmit queue its multi-program writes go
    // through (none: those writes do nothing), the questions it asks, the
    // initial program's source, and an all-data file dropped beside its list.
    DUMP_Class* bankQueue = nullptr;
    MessageBoxes* bankQuestions = nullptr;
    FactorySource factoryData;
    std::function<void(const QString& path)> dropAllDataFile;
};

class EditX : public QMainWindow,
              public EditorView,
              public OnLineIndicator,
              private GroupPanelHost {
public:
    static constexpr const char* kTitle = "Vortalux TimbreSmith";
    static constexpr int kStartWidth = 1024;
    // Content sizes (below the menu bar).
    static constexpr int kHeight = 700;
    static constexpr int kMaxWidth = 4500;
    static constexpr int kMaxHeight = 1050;
    static constexpr int kBackgroundColour = 0x676767;
    static constexpr int kEdBufRequestMs = 50;
    static constexpr int kTimerIntrMs = 20;

    EditX(EditorParts state, Engine& engine, Pictures& pictures, EditXServices services, QWidget* parent = nullptr);
    ~EditX() override;

    // The opening sequence; runs once.
    void Event_Open();
    void Show_Panels();
    void ResizeAll();
    void Event_Activate();
    void ShowSplash();
    void ShowAbout();
    void EdBufRequest_Action();

    // Side buttons.
    void QvzButPH_Changed();
    void QvzButBM_Changed();
    void QvzButR_Changed();
    void QvzButW_Changed();

    // EditorView (the engine shows programs and changes through these).
    void SetParamChange(std::int64_t index, std::int64_t value) override;
    void Display_Sound(const VX_Program& program) override;
    void ArrangeMe(std::int64_t page) override;
    void LastChanged() override;
    // OnLineIndicator
    void Status() override;

    // The window's menu bar, for the menus to fill.
    QMenuBar* MenuEdit();
    // Toggles timbre sync (LEDs and the menu check mark follow).
    void SetParamSync();
    // The model menu's choice: selects the model, repaints the window and
    // shows the programs page as a click on its tab does.
    void chooseModel(bool arc);
    // Tells the model menu items "Vortalux" and "Vortalux ARC" their check marks.
    std::function<void(bool vortalux, bool arc)> onModelTicks;
    // Tells the menu item "Sync Editing of Timbre A B" to follow the switch.
    std::function<void(bool)> onSyncChanged;

    bool ON_Intro = true;
    bool ON_About = false;

    // Parts, for the menus, the tests and the benchmarks.
    QWidget* content() const { return m_content; }
    Group_Class& ParCommon() const { return *m_common; }
    EditACon& EdP() const { return *m_pages; }
    ParBar& ParamBar() const { return *m_parBar; }
    IntroCon& Intro_Panel() const { return *m_intro; }
    QWidget& Logo() const { return *m_logo; }
    OLEDClass& OLED() const { return *m_oled; }
    OnLineClass& STAT_OnLine() const { return *m_onLine; }
    // The MIDI activity lamps (MIDI in, controller in, MIDI out) at 8, 4.
    MIDIIndicator* M_INDI = nullptr;
    QvzBut* QvzButPH() const { return m_sideButtons[0]; }
    QvzBut* QvzButBM() const { return m_sideButtons[1]; }
    QvzBut* QvzButR() const { return m_sideButtons[2]; }
    QvzBut* QvzButW() const { return m_sideButtons[3]; }
    // The rename dialog, made and shown when none is open; null without one.
    renwin* openRenameDialog();
    // The display's click: the rename dialog for the edit program.
    void OLED_RenameEdit();
    EditorSync& sync() const { return *m_sync; }
    // The bank-list pane of the programs page (the engine's editor list).
    BankLista_cont& bankPane() const { return *m_bankPane; }
    const ControlArt& art() const { return *m_art; }
    QTimer EdBufRequest;
    QTimer TimerIntr;

    // The texts the display shows (trimmed name, category, number).
    QString displayName() const;
    QString displayCategory() const;
    QString displayNumber() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // GroupPanelHost
    void groupMenu(std::int64_t group, QWidget& panel, std::int64_t x, std::int64_t y) override;
    void openKeyPicker() override;
    bool isArc() const override;
    // What the pages and the splash panel tell the window.
    void OrganizeEdit(std::int64_t area);
    void recordPage(std::int64_t page);
    void syncChanged(bool on);
    void dropProgramFile(const QString& path);
    void setIntroFlags(bool onIntro, bool onAbout);
    void startEdBufRequest();

    void paintContent(QPainter& g);
    void buildControls();
    void buildBankPane();

    EditorParts m_state;
    Engine& m_engine;
    Pictures& m_pictures;
    EditXServices m_services;
    std::unique_ptr<ControlArt> m_art;
    std::unique_ptr<ParamControlPainter> m_painter;
    QWidget* m_content = nullptr;
    Group_Class* m_common = nullptr;
    EditACon* m_pages = nullptr;
    ParBar* m_parBar = nullptr;
    QWidget* m_logo = nullptr;
    OLEDClass* m_oled = nullptr;
    OnLineClass* m_onLine = nullptr;
    IntroCon* m_intro = nullptr;
    std::array<QvzBut*, 4> m_sideButtons{};
    std::unique_ptr<EditorSync> m_sync;
    std::unique_ptr<RowPainter> m_rowPainter;
    std::unique_ptr<BankWrites> m_bankWrites;
    std::unique_ptr<BankProgramRenamer> m_bankRenamer;
    BankLista_cont* m_bankPane = nullptr;
    QString m_lcdNumber;
    bool m_opened = false;
};

} // namespace vx
