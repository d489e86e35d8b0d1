#include "editor/EditX.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "params/VX_Module.h"
#include "program/Copy_Module.h"
#include "state/ListsState.h"
#include "state/WindowFlags.h"
#include "state/GonotGuard.h"
#include "base/T48FunctionsModule.h"
#include "base/UiFonts.h"
#include "bankmanager/BankLista_cont.h"
#include "controls/ControlArt.h"
#include "controls/PaintBlit.h"
#include "controls/ParamControlPainter.h"
#include "controls/ProgramDisplay.h"
#include "controls/QvzBut.h"
#include "controls/RenameDialog.h"
#include "editor/EditorSync.h"
#include "editor/GroupMenu.h"
#include "editor/ParBar.h"
#include "lists/BankWrites.h"
#include "lists/RowPainter.h"
#include "midi/Engine.h"
#include "midi/SysexMessages.h"
#include "midisetup/MIDIIndicator.h"
#include "params/Codes.h"
#include "params/ModelSelect.h"
#include "params/ParamTable.h"

namespace vx {

namespace {

constexpr int kParBarLeft = 310;
constexpr int kLogoWidth = 240;
constexpr int kKeyPickerDX = 200;
constexpr int kKeyPickerDY = 70;

// A child that paints through a function of its owner.
class PaintedCanvas : public QWidget {
public:
    PaintedCanvas(std::function<void(QWidget&, QPainter&)> paint, QWidget* parent)
        : QWidget(parent), m_paint(std::move(paint))
    {
    }
    std::function<void()> resized;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter g(this);
        paintPerRect(g, event->region(), [&] { m_paint(*this, g); });
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (resized)
            resized();
    }

private:
    std::function<void(QWidget&, QPainter&)> m_paint;
};

} // namespace

EditX::EditX(EditorParts state, Engine& engine, Pictures& pictures, EditXServices services, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_engine(engine), m_pictures(pictures), m_services(std::move(services))
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setMinimumSize(380, 64);
    setMaximumSize(kMaxWidth, kMaxHeight);
    resize(kStartWidth, kHeight);

    m_art = std::make_unique<ControlArt>(pictures);
    m_painter = std::make_unique<ParamControlPainter>(*m_art, &state.VX);

    auto* content = new PaintedCanvas([this](QWidget&, QPainter& g) { paintContent(g); }, this);
    content->setAttribute(Qt::WA_OpaquePaintEvent);
    content->resized = [this] {
        if (m_opened)
            ResizeAll();
    };
    m_content = content;
    setCentralWidget(m_content);
    buildControls();

    EdBufRequest.setInterval(kEdBufRequestMs);
    EdBufRequest.setSingleShot(true);
    connect(&EdBufRequest, &QTimer::timeout, this, [this] { EdBufRequest_Action(); });
    TimerIntr.setInterval(kTimerIntrMs);
    TimerIntr.setSingleShot(true);
    connect(&TimerIntr, &QTimer::timeout, this, [this] { ShowSplash(); });
}

EditX::~EditX() = default;

void EditX::buildControls()
{
    QWidget* c = m_content;
    const char* const sideCaptions[4] = {"PHANTOM", "LIBRARIAN", "RECEIVE", "WRITE"};
    const char* const sideTips[4] = {"Vortalux Phantom Banks", "Vortalux Bank Manager /Librarian",
                                     "Receive Current Program", "Write Program to Vortalux"};
    const QRect sidePlaces[4] = {{252, 45, 70, 15}, {252, 23, 70, 15}, {75, 99, 60, 15}, {147, 99, 60, 15}};
    void (EditX::*const sideClicks[4])() = {&EditX::QvzButPH_Changed, &EditX::QvzButBM_Changed,
                                            &EditX::QvzButR_Changed, &EditX::QvzButW_Changed};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QvzBut(*m_art, c);
        button->setGeometry(sidePlaces[i]);
        button->setToolTip(QString::fromLatin1(sideTips[i]));
        button->setFocusPolicy(Qt::NoFocus);
        // No command: a click raises Changed. The caption is a size smaller
        // than the style's own.
        button->SetMe(QString(), QvzBut::kNoCommand, QvzBut::kStyleSlices18);
        button->FontSize = 10;
        button->SetCaption(QString::fromLatin1(sideCaptions[i]));
        connect(button, &QvzBut::Changed, this, sideClicks[i]);
        m_sideButtons[static_cast<std::size_t>(i)] = button;
    }

    m_logo = new PaintedCanvas(
        [this](QWidget&, QPainter& g) { drawPicture(g, 0, 0, m_art->picture(PictureId::Vortalux_Logo_200, paintRatio(g))); },
        c);
    m_logo->setGeometry(769, 4, kLogoWidth, 70);
    m_logo->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_common = new Group_Class(0, m_state.VX, *m_art, *m_painter, this, c);
    m_common->move(409, 0);

    EditAConHost pagesHost;
    pagesHost.placeArea = [this](std::int64_t area) { OrganizeEdit(area); };
    pagesHost.pageShown = [this](std::int64_t page) { recordPage(page); };
    pagesHost.syncSwitched = [this](bool on) { syncChanged(on); };
    pagesHost.fileDropped = [this](const QString& path) { dropProgramFile(path); };
    m_pages = new EditACon(m_state, *m_art, *m_painter, &m_engine.paramSink(), this, std::move(pagesHost), c);
    m_pages->setGeometry(263, 253, 272, 144);

    m_parBar = new ParBar(*m_art, [this](std::int64_t index, std::int64_t command) {
        m_engine.senders().SendCommandMessage(index, command);
    }, c);
    m_parBar->setGeometry(kParBarLeft, 100, 930, ParBar::kHeight);

    m_oled = new OLEDClass(*m_art, c);
    connect(m_oled, &OLEDClass::RenameEdit, this, [this] { OLED_RenameEdit(); });

    m_onLine = new OnLineClass(m_state.engine.ON_LINE, c);
    m_onLine->setGeometry(0, 14, 48, 12);
    m_onLine->installEventFilter(this);

    // The MIDI activity lamps in the top left corner; the engine lights them
    // through its views (ActivityLamps).
    M_INDI = new MIDIIndicator(c);
    M_INDI->move(8, 4);

    IntroHost introHost;
    introHost.introShown = [this](bool onIntro, bool onAbout) { setIntroFlags(onIntro, onAbout); };
    introHost.askCurrentProgram = [this] { startEdBufRequest(); };
    m_intro = new IntroCon(m_pictures.Vortalux_Splashscreen_TS(), std::move(introHost), m_services.supportLink,
                           m_services.openUrl, c);

    buildBankPane();

    m_sync = std::make_unique<EditorSync>(m_state, *m_common, *m_pages,
                                          [this](const std::string& name, const std::string& category,
                                                 const std::string& number) {
                                              m_oled->setLCD(latin1Text(name), latin1Text(category), latin1Text(number));
                                              m_lcdNumber = latin1Text(number);
                                          });
}

renwin* EditX::openRenameDialog()
{
    return m_services.openRename ? m_services.openRename() : nullptr;
}

void EditX::OLED_RenameEdit()
{
    if (renwin* dialog = openRenameDialog())
        dialog->Set_Rename(m_state.editor.EVL_EDIT, 0, 0, QStringLiteral("ED"));
}

void EditX::buildBankPane()
{
    m_rowPainter = std::make_unique<RowPainter>(m_pictures);
    BankWriteServices writes;
    writes.program.emplace(m_state);
    writes.library = &m_state.lists.PLIB;
    writes.carrier = &m_state.lists.DRAG_P;
    writes.queue = m_services.bankQueue;
    writes.sender = &m_engine.sysexSender();
    writes.display = &m_engine.display();
    writes.messages = m_services.bankQuestions;
    writes.question = m_services.bankQuestions;
    writes.factory = m_services.factoryData;
    m_bankWrites = std::make_unique<BankWrites>(writes);
    m_bankRenamer = std::make_unique<BankRenameOpener>(m_state.bank, [this] { return openRenameDialog(); });

    BankPaneServices pane;
    pane.list.program.emplace(m_state);
    pane.list.writes = m_bankWrites.get();
    pane.list.viewModes = &m_state.lists.listViews;
    pane.list.painter = m_rowPainter.get();
    pane.list.popMenu = [this](const std::vector<std::string>& items, std::int64_t x, std::int64_t y) {
        return m_engine.programs().PopMenu(items, x, y);
    };
    pane.list.updateMenu = [this](const std::vector<std::string>& items) {
        updatePopUpTexts(m_services.popups ? m_services.popups() : nullptr, items);
    };
    pane.list.renamer = m_bankRenamer.get();
    pane.selector = &m_engine.programs();
    pane.pictures = &m_pictures;
    pane.art = m_art.get();
    pane.paintBackground = [this](QPainter& g, const QWidget& w) { m_pages->paintStrip(w, g); };
    pane.dropAllData = m_services.dropAllDataFile;
    // The model switch has loaded the bank mirror before the pane reloads its list.
    QWidget* holder = m_pages->BankHolder();
    m_bankPane = new BankLista_cont(std::move(pane), holder);
    holder->layout()->addWidget(m_bankPane);
}

QMenuBar* EditX::MenuEdit()
{
    return menuBar();
}

void EditX::paintContent(QPainter& g)
{
    const int W = m_content->width();
    const bool arc = m_state.synth.VX_ARC;
    const QImage& back = m_art->background(arc, paintRatio(g));
    const qreal r = back.devicePixelRatio();
    // The background is opaque and painted first: copied, not blended.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    for (const ModelSelect::BackgroundTile& t : ModelSelect::backgroundTiles(
             static_cast<int>(back.width() / r), static_cast<int>(back.height() / r), 0, W, static_cast<int>(T48FunctionsModule::kEditTop)))
        drawPicturePart(g, t.dstX, t.dstY, back, QRectF(t.srcX, t.srcY, t.width, t.height));
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.fillRect(QRect(0, static_cast<int>(T48FunctionsModule::kEditTop), W, m_content->height()),
               QColor(QRgb(ModelSelect::VX_color(!arc))));
}

void EditX::Event_Open()
{
    if (m_opened)
        return;
    if (m_services.selectModelOnOpen)
        m_services.selectModelOnOpen(m_state.synth.VX_ARC);
    m_bankPane->PRE_LOAD_APP();
    const int available = m_services.availableWidth
                              ? m_services.availableWidth()
                              : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry().width() : 1024);
    const int width = static_cast<int>(T48FunctionsModule::editorWidthFor(available));
    // The sizes are the content's: the menu bar lies above it, and the window
    // is taller by the bar's height.
    const int bar = menuWidget() && !menuWidget()->isHidden() ? menuWidget()->sizeHint().height() : 0;
    setMaximumSize(kMaxWidth, kMaxHeight + bar);
    resize(width, kHeight + bar);
    // The content area now, not at the next layout pass: the layout below reads it.
    m_content->resize(width, kHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(QRgb(kBackgroundColour)));
    setPalette(palette);
    for (std::int64_t i = 1; i <= EditACon::kGroups; ++i) {
        Group_Class* panel = m_pages->ParGroupA(i);
        panel->HideMe();
        panel->move(-3000, panel->y());
    }
    m_opened = true;
    ResizeAll();
    Show_Panels();
    TimerIntr.start();
}

void EditX::Show_Panels()
{
    m_oled->show();
    for (QvzBut* b : {m_sideButtons[1], m_sideButtons[0], m_sideButtons[2], m_sideButtons[3]})
        b->show();
    m_parBar->show();
    m_common->ShowMe();
    m_common->setPosition(m_state.VX.Grp_L[0], m_state.VX.Grp_T[0]);
    {
        GonotGuard guard(m_state.editor.GONOT);
        m_sync->Display_Sound(m_state.editor.EVL_EDIT);
    }
    m_pages->ArrangeMe(0);
    m_pages->show();
}

void EditX::ResizeAll()
{
    if (m_intro->isVisible())
        m_intro->HideMe();
    const int W = m_content->width();
    m_parBar->resize(static_cast<int>(T48FunctionsModule::barWidth(W, m_parBar->x())), m_parBar->height());
    m_logo->move(static_cast<int>(T48FunctionsModule::logoLeft(W, m_logo->width())), m_logo->y());
    if (m_pages->isVisibleTo(m_content)) {
        m_pages->setBounds(T48FunctionsModule::kEditLeft, T48FunctionsModule::kEditTop, W,
                           T48FunctionsModule::kEditHeight);
        m_pages->ArrangeMe(m_state.editor.DispIndex);
    }
}

void EditX::OrganizeEdit(std::int64_t area)
{
    if (area == 2)
        m_pages->setBounds(T48FunctionsModule::kEditLeft, T48FunctionsModule::kEditTop, m_content->width(),
                           T48FunctionsModule::kEditHeight);
}

void EditX::Event_Activate()
{
    if (!ON_Intro && !ON_About)
        EdBufRequest.start();
    if (m_state.windows.Win_split == 1 && m_services.closeKeyPicker)
        m_services.closeKeyPicker();
    // The bank-list pane takes the keys; what it does not use reaches the
    // window's note player. Off the programs page the window takes them.
    if (m_bankPane->isVisible())
        m_bankPane->setFocus();
    else
        setFocus();
}

void EditX::ShowSplash()
{
    m_intro->ShowIntro(m_content->width(), m_content->height());
}

void EditX::ShowAbout()
{
    if (ON_Intro)
        return;
    m_intro->ShowAbout(m_content->width(), m_content->height());
}

void EditX::EdBufRequest_Action()
{
    m_engine.midi().Send_REQUEST(sysex::kReqCurrent, 0);
}

void EditX::QvzButPH_Changed()
{
    if (!ON_Intro && m_services.openByCode)
        m_services.openByCode(CommandCode::kPhantomBanks);
}

void EditX::QvzButBM_Changed()
{
    if (!ON_Intro && m_services.openByCode)
        m_services.openByCode(CommandCode::kBankManager);
}

void EditX::QvzButR_Changed()
{
    m_engine.midi().Send_REQUEST(sysex::kReqCurrent, 0);
}

void EditX::QvzButW_Changed()
{
    m_engine.requests().req_DUMP_toWRITE();
}

void EditX::SetParamChange(std::int64_t index, std::int64_t value)
{
    m_sync->SetParamChange(index, value);
}

void EditX::Display_Sound(const VX_Program& program)
{
    m_sync->Display_Sound(program);
}

void EditX::ArrangeMe(std::int64_t page)
{
    m_pages->ArrangeMe(page);
}

void EditX::LastChanged()
{
    m_pages->LastChanged();
}

void EditX::Status()
{
    m_onLine->Status();
}

void EditX::SetParamSync()
{
    m_pages->SetParamSync();
}

void EditX::chooseModel(bool arc)
{
    if (m_services.selectModel)
        m_services.selectModel(arc);
    m_bankPane->PRE_LOAD_APP();
    // The category lamps follow the current row into the bank of the model selected.
    m_engine.programs().Highlight_program();
    m_content->update();
    m_common->ParamS_SetValueS(true);
    m_parBar->Clicked(0);
}

QString EditX::displayName() const
{
    return m_oled->PatchName;
}

QString EditX::displayCategory() const
{
    return m_oled->PatchCat;
}

QString EditX::displayNumber() const
{
    return m_lcdNumber;
}

void EditX::groupMenu(std::int64_t group, QWidget& panel, std::int64_t x, std::int64_t y)
{
    PopupMenus* popups = m_services.popups ? m_services.popups() : nullptr;
    if (!popups)
        return;
    // The menu's left edge lines up with the panel's, its top with the pointer.
    const QPoint pointer = panel.mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y)));
    const std::int64_t tag =
        popups->popUp(GroupMenu::entries(group, m_state.editor.PAR_SYNC), MenuPlace::screen(pointer.x() - x, pointer.y()));
    Copy_Module& copy = m_state.Copy;
    switch (tag) {
    case GroupMenu::kCopySection: copy.CopyParFun(group, m_state.VX); break;
    case GroupMenu::kPasteSection: copy.PasteParFun(group, m_state.VX); break;
    case GroupMenu::kSync: SetParamSync(); break;
    case GroupMenu::kCopyTimbreA: copy.Copy_Timbre_Fun(0, m_state.editor.EVL_EDIT); break;
    case GroupMenu::kCopyTimbreB: copy.Copy_Timbre_Fun(1, m_state.editor.EVL_EDIT); break;
    case GroupMenu::kPasteTimbreA:
        copy.Paste_Timbre(0, m_state.editor, dumpRoute(m_state, m_engine.sysexSender()), m_engine.display());
        break;
    case GroupMenu::kPasteTimbreB:
        copy.Paste_Timbre(1, m_state.editor, dumpRoute(m_state, m_engine.sysexSender()), m_engine.display());
        break;
    default: break;
    }
}

void EditX::openKeyPicker()
{
    // Below the display, over the left of the common panel; an open picker
    // is moved back to that place and shown again.
    if (m_services.openKeyPicker)
        m_services.openKeyPicker(kSplitKeyParam, geometry().topLeft() + QPoint(kKeyPickerDX, kKeyPickerDY));
}

bool EditX::isArc() const
{
    return m_state.synth.VX_ARC;
}

void EditX::recordPage(std::int64_t page)
{
    m_parBar->storeValue(page);
}

void EditX::syncChanged(bool on)
{
    if (onSyncChanged)
        onSyncChanged(on);
}

void EditX::dropProgramFile(const QString& path)
{
    if (m_services.dropProgramFile)
        m_services.dropProgramFile(path);
}

void EditX::setIntroFlags(bool onIntro, bool onAbout)
{
    ON_Intro = onIntro;
    ON_About = onAbout;
}

void EditX::startEdBufRequest()
{
    EdBufRequest.start();
}

void EditX::closeEvent(QCloseEvent* event)
{
    if (m_services.quitApp && m_services.quitApp()) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_services.quitApplication)
        m_services.quitApplication();
}

void EditX::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void EditX::keyPressEvent(QKeyEvent* event)
{
    // The window never claims a key: it goes on to whoever wants it next.
    event->ignore();
    const QString text = event->text();
    if (event->key() == Qt::Key_Escape) {
        if (isFullScreen())
            showNormal();
        menuBar()->setVisible(!isFullScreen());
        return;
    }
    if (text.isEmpty() || text.front().unicode() == 1)
        return;
    if (m_services.playKey)
        m_services.playKey(text);
}

bool EditX::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_onLine && event->type() == QEvent::MouseButtonPress) {
        if (m_services.showMidiSetup)
            m_services.showMidiSetup();
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vx
