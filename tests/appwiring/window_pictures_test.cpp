// Pictures of the program's windows as the user sees them, rendered on the
// offscreen platform into "window-pictures" in the build folder, so that
// their looks can be checked by eye. Each render is also checked for what
// can be told without eyes: it has the window's size and nothing is clipped.

#include "support/WindowRig.h"
#include "support/OwnFolders.h"
#include "editor/IntroCon.h"
#include "controls/PrefWin.h"
#include "app/QtDialogs.h"
#include "app/QuitWaitWindow.h"
#include "bankmanager/BankLista_cont.h"
#include "controls/QvzBut.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/ParBar.h"
#include "controls/KeyPicker.h"
#include "globals/GlbW.h"
#include "keyboard/GrandPiano_Class.h"
#include "keyboard/ParameterP.h"
#include "keyboard/VPiano.h"
#include "midi/Engine.h"
#include "midi/SysexMessages.h"
#include "midisetup/MIDIIndicator.h"
#include "midisetup/MidiWindows.h"
#include "support/TextInk.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSlider>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>

namespace vx {
namespace {

using wiringtest::openAndFindSynth;
using wiringtest::Outside;

void render(QWidget& window, const QString& name)
{
    window.show();
    sim::drainEvents();
    const QPixmap picture = window.grab();
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_EQ(picture.size(), window.size()) << name.toStdString();
    EXPECT_TRUE(picture.save(sim::windowPictureFolder() + QStringLiteral("/") + name + QStringLiteral(".png")))
        << name.toStdString();
}

// A window or a part of one rendered at a pixel ratio (1 and 2 for the
// densities of screens) as "<name>@<ratio>x.png".
void renderAtRatios(QWidget& widget, const QString& name)
{
    for (const int ratio : {1, 2}) {
        QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        QPainter g(&image);
        widget.render(&g);
        g.end();
        EXPECT_TRUE(image.save(sim::windowPictureFolder() + QStringLiteral("/%1@%2x.png").arg(name).arg(ratio)))
            << name.toStdString();
    }
}

// The window of type W the program shows, or null.
template <class W>
W* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<W*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// Every visible label and button of the window shows its whole text inside
// its own box (a label's line at device pixel ratios 1 and 2, or ending in
// "..." with the whole text in its tooltip; a wrapped label's lines within
// its height), the box lies inside the window, and no two buttons overlap.
void expectNothingClipped(const QWidget& window)
{
    const QRect inside(QPoint(0, 0), window.size());
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || rich)
            continue;
        const std::string name = "label \"" + label->text().toStdString() + "\"";
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            QString text = label->text();
            while (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            const QRect room = label->contentsRect();
            const QRect needed = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
            EXPECT_LE(needed.height(), room.height()) << name;
        } else {
            EXPECT_TRUE(sim::labelReadsWhole(*label)) << name;
            EXPECT_LE(metrics.height(), label->contentsRect().height()) << name;
        }
        EXPECT_TRUE(sim::labelInkInside(*label)) << name;
        // A label drawn partly outside its parent is cut by the parent's edge.
        const QWidget* parent = label->parentWidget();
        EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(label->geometry())) << name;
        if (parent == &window) {
            EXPECT_TRUE(inside.contains(label->geometry())) << name;
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window))
            continue;
        const QFontMetrics metrics(button->font());
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + 8, button->width())
            << "button \"" << button->text().toStdString() << "\"";
        EXPECT_LE(metrics.height(), button->height()) << "button \"" << button->text().toStdString() << "\"";
        EXPECT_TRUE(inside.contains(button->geometry())) << button->text().toStdString();
    }
    // A centred caption of the owner-drawn buttons keeps its ink clear of
    // the button's frame at both densities.
    for (const QvzBut* b : window.findChildren<QvzBut*>()) {
        if (!b->isVisibleTo(&window) || b->Caption.isEmpty() || b->Justific == 0 || b->FontSize < 1)
            continue;
        const int start = static_cast<int>(b->captionStart(b->width()));
        for (const qreal ratio : {1.0, 2.0}) {
            const QRectF ink = sim::textInk(b->captionFont(), b->Caption, ratio);
            EXPECT_GE(start + ink.left(), 3) << "button \"" << b->Caption.toStdString() << "\" at " << ratio << "x";
            EXPECT_LE(start + ink.right(), b->width() - 3)
                << "button \"" << b->Caption.toStdString() << "\" at " << ratio << "x";
        }
    }
    // No visible button lies over another.
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    const auto placed = [&](const QPushButton* b) { return QRect(b->mapTo(&window, QPoint(0, 0)), b->size()); };
    for (qsizetype a = 0; a < buttons.size(); ++a) {
        for (qsizetype b = a + 1; b < buttons.size(); ++b) {
            if (!buttons[a]->isVisibleTo(&window) || !buttons[b]->isVisibleTo(&window))
                continue;
            EXPECT_FALSE(placed(buttons[a]).intersects(placed(buttons[b])))
                << buttons[a]->text().toStdString() << " / " << buttons[b]->text().toStdString();
        }
    }
}

class WindowPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = outside.makeApp();
        ASSERT_TRUE(openAndFindSynth(*app));
        outside.synth.options.noReply = true; // runs stay where the picture shows them
    }
    void TearDown() override
    {
        app.reset();
        sim::drainEvents();
    }
    Outside outside;
    std::unique_ptr<VortaluxApp> app;
};

TEST_F(WindowPictures, TransmitWindow)
{
    app->transfers().queue->Transmit_Bank(0);
    M_TRN* window = app->transfers().transmitWindows->window();
    ASSERT_NE(window, nullptr);
    render(*window, QStringLiteral("transmit-ready"));
    expectNothingClipped(*window);

    window->StartCom_Click();
    for (int i = 0; i < 37; ++i)
        app->transfers().transmitWindows->advance(transmitStatusText(i, "VX F 037"));
    render(*window, QStringLiteral("transmit-running"));
    expectNothingClipped(*window);
    window->close();
}

// On a dark desktop theme the status line keeps the theme's light text.
TEST_F(WindowPictures, TransmitWindowOnADarkTheme)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(dark);
    app->transfers().queue->Transmit_Bank(2);
    M_TRN* window = app->transfers().transmitWindows->window();
    ASSERT_NE(window, nullptr);
    window->StartCom_Click();
    render(*window, QStringLiteral("transmit-dark"));
    const QColor text = window->Stat->palette().color(window->Stat->foregroundRole());
    const QColor back = window->palette().color(QPalette::Window);
    EXPECT_GT(std::abs(text.lightness() - back.lightness()), 100);
    window->close();
    QApplication::setPalette(light);
}

// The window a quit shows while it waits for the writes in line, with a
// long program name on its status line.
TEST_F(WindowPictures, QuitWaitingForTheWrites)
{
    DUMP_Class& queue = *app->transfers().queue;
    for (std::int64_t n = 0; n < 20; ++n) {
        VX_Program program = app->state().bank.EVL_PROG[static_cast<std::size_t>(n)];
        program.SetNameText("WWWWWWWWWWWW");
        ASSERT_TRUE(queue.add_Item(program, 200 + n, n));
    }
    queue.StartMe(true);
    outside.messages.yesNoCancelAnswers = {MessageBoxes::kYes};
    app->QuitApp();
    QuitWaitWindow* window = sim::WindowRig::openWindow<QuitWaitWindow>();
    ASSERT_NE(window, nullptr);
    renderAtRatios(*window, QStringLiteral("quit-waiting"));
    expectNothingClipped(*window);
}

TEST_F(WindowPictures, BankReceiveWindow)
{
    app->transfers().receiveWindows->ShowMe(M_REC::kReceiveAll);
    M_REC* window = app->transfers().receiveWindows->window();
    ASSERT_NE(window, nullptr);
    render(*window, QStringLiteral("receive-ready"));
    expectNothingClipped(*window);

    window->StartCom_Action();
    BankReceiveView& view = app->transfers().receiveWindows->view();
    view.setProgress(120);
    view.setStatus("Receiving Program 121");
    render(*window, QStringLiteral("receive-running"));
    expectNothingClipped(*window);
    window->close();
}

TEST_F(WindowPictures, BankLoaderWithAUserBank)
{
    const auto file = wiringtest::resourcesFolder() / "Retro_SIGILS.vxubn";
    outside.dialogs.answerWith(QString::fromStdString(file.string()));
    ASSERT_TRUE(app->fileManager()->Load_User_Bank_As());
    PstLoader loader(app->state(), app->state().lists, app->fileManager()->OBJ_P, app->bankLoaderServices());
    loader.prepare(kBankLoaderUserBank, 0, 99);
    loader.PopUp(4);
    render(loader, QStringLiteral("bank-loader-user-bank"));
    expectNothingClipped(loader);
    EXPECT_EQ(loader.LDbank->topLevelItemCount(), 100);
}

TEST_F(WindowPictures, BankLoaderWithAllData)
{
    const auto file = wiringtest::resourcesFolder() / "thevorta.dat";
    outside.dialogs.answerWith(QString::fromStdString(file.string()));
    ASSERT_TRUE(app->fileManager()->Load_All_Data_As());
    PstLoader loader(app->state(), app->state().lists, app->fileManager()->OBJ_P, app->bankLoaderServices());
    loader.prepare(kBankLoaderAllData, 0, 299);
    for (int row : {2, 3, 4})
        loader.LDbank->topLevelItem(row)->setSelected(true);
    render(loader, QStringLiteral("bank-loader-all-data"));
    expectNothingClipped(loader);
    EXPECT_EQ(loader.LDbank->topLevelItemCount(), 300);

    // At its smallest the list shortens and Close moves up with the bottom edge.
    loader.resize(loader.minimumSize());
    render(loader, QStringLiteral("bank-loader-smallest"));
    expectNothingClipped(loader);
}

// The editor's MIDI activity lamps light on real traffic: an edit sent lights
// MIDI out, the synthesizer's answer MIDI in. The corner is also saved four
// times enlarged.
TEST_F(WindowPictures, EditorWithItsActivityLamps)
{
    EditX& editor = *app->editor();
    editor.Intro_Panel().HideMe();
    ASSERT_NE(editor.M_INDI, nullptr);
    EXPECT_EQ(editor.M_INDI->geometry(), QRect(8, 4, MIDIIndicator::kWidth, MIDIIndicator::kHeight));
    // The start-up traffic has passed and its lamps are out.
    ASSERT_TRUE(sim::processUntil([&] { return !editor.M_INDI->M_OUT() && !editor.M_INDI->M_IN(); }));
    outside.synth.options.noReply = false;
    app->context().engine().senders().Execute_Param_Send(47, 3);
    app->context().engine().midi().Send_REQUEST(sysex::kReqCurrent, 0);
    EXPECT_TRUE(sim::processUntil([&] { return editor.M_INDI->M_OUT() && editor.M_INDI->M_IN(); }));
    EXPECT_FALSE(editor.M_INDI->M_KBD());
    render(editor, QStringLiteral("editor-lamps"));
    const QImage corner = editor.content()->grab(QRect(0, 0, 240, 40)).toImage();
    EXPECT_TRUE(corner.scaled(corner.size() * 4).save(sim::windowPictureFolder() + QStringLiteral("/editor-lamps-corner.png")));
    // The lit MIDI-out lamp shows its colour at its centre.
    const QPoint out = editor.M_INDI->C_OUT->geometry().center() + editor.M_INDI->pos();
    EXPECT_EQ(corner.pixelColor(out).rgb() & 0xFFFFFF, MIDIIndicator::kLitOut);
}

// The editor's sizes are its content's: the menu bar lies above the 700
// pixels, and nothing of the programs page is cut at the bottom.
TEST_F(WindowPictures, TheEditorContentLiesWholeBelowItsMenuBar)
{
    EditX& editor = *app->editor();
    editor.Intro_Panel().HideMe();
    editor.show();
    sim::drainEvents();
    const QWidget* bar = editor.menuWidget();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->height(), 0);
    QWidget& content = *editor.content();
    EXPECT_EQ(content.height(), EditX::kHeight);
    EXPECT_GE(content.y(), bar->geometry().bottom() + 1);
    EXPECT_EQ(editor.height(), EditX::kHeight + bar->height());
    // The bank list with its lower arrow, and every panel of the programs page.
    const QRect inside = content.rect();
    const ListBox_Prog_Class& list = *editor.bankPane().PgGrid;
    EXPECT_TRUE(inside.contains(QRect(list.mapTo(&content, QPoint(0, 0)), list.size())));
    for (const QWidget* child : editor.EdP().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&editor) || child->width() == 0)
            continue;
        const QRect r(child->mapTo(&content, QPoint(0, 0)), child->size());
        EXPECT_LE(r.bottom(), inside.bottom()) << child->metaObject()->className();
    }
    renderAtRatios(editor, QStringLiteral("editor-whole"));
}

// The labels over the bank pane's category buttons stand apart, for both models.
TEST_F(WindowPictures, TheBankPaneLabelsStandApart)
{
    EditX& editor = *app->editor();
    editor.Intro_Panel().HideMe();
    BankLista_cont& pane = editor.bankPane();
    for (const bool arc : {false, true}) {
        editor.chooseModel(arc);
        for (int n = 0; n < BankLista_cont::kCategoryButtons; ++n) {
            const QRect label = pane.labelRect(n);
            EXPECT_GE(label.left(), 0) << n;
            if (n + 1 < BankLista_cont::kCategoryButtons) {
                EXPECT_GE(pane.labelRect(n + 1).left() - label.right(), 3)
                    << (arc ? "ARC " : "Vortalux ") << pane.categoryLabel(n).toStdString() << " / "
                    << pane.categoryLabel(n + 1).toStdString();
            }
        }
        renderAtRatios(pane, arc ? QStringLiteral("bank-pane-arc") : QStringLiteral("bank-pane-vortalux"));
    }
}

// Global Settings: each page button shows its whole caption.
TEST_F(WindowPictures, TheGlobalPageButtonsShowTheirWholeCaptions)
{
    ASSERT_TRUE(app->windows().showWindow(FeatureWindow::GlobalParameters));
    GlbW* window = shownWindow<GlbW>();
    ASSERT_NE(window, nullptr);
    for (const int page : GlbW::kPages) {
        const QvzBut& button = *window->BUT(page);
        const int text = QFontMetrics(button.captionFont()).horizontalAdvance(button.Caption);
        EXPECT_LE(text + 4, button.width()) << button.Caption.toStdString();
        EXPECT_GE(button.captionStart(button.width()), 2) << button.Caption.toStdString();
    }
    renderAtRatios(*window, QStringLiteral("global-settings"));
    window->close();
}

// The editor's page tabs: each caption's ink stays clear of its tab's
// frame at both densities.
TEST_F(WindowPictures, TheEditorPageTabsShowTheirCaptionsClearOfTheirFrames)
{
    EditX& editor = *app->editor();
    editor.Intro_Panel().HideMe();
    editor.show();
    sim::drainEvents();
    ParBar& bar = editor.ParamBar();
    ASSERT_EQ(bar.findChildren<QvzBut*>().size(), ParBar::kTabs);
    expectNothingClipped(bar);
    renderAtRatios(bar, QStringLiteral("editor-page-tabs"));
}

// Preferences: every choice of the two boxes reads whole in its box.
TEST_F(WindowPictures, ThePreferenceBoxesShowTheirWholeChoices)
{
    ASSERT_TRUE(app->windows().showWindow(FeatureWindow::Preferences));
    PrefWin* window = shownWindow<PrefWin>();
    ASSERT_NE(window, nullptr);
    for (const int b : {0, 1}) {
        QComboBox& box = *window->ECcom[static_cast<std::size_t>(b)];
        const QFontMetrics metrics(box.lineEdit()->font());
        // A line edit keeps two pixels clear on either side of its text.
        const int room = box.lineEdit()->contentsRect().width() - 4;
        for (int i = 0; i < box.count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(box.itemText(i)), room) << box.itemText(i).toStdString();
    }
    renderAtRatios(*window, QStringLiteral("preferences"));
    window->close();
}

// The about box: each line of the credits ends inside its canvas.
TEST_F(WindowPictures, TheAboutBoxCreditsShowWholeLines)
{
    EditX& editor = *app->editor();
    editor.Intro_Panel().HideMe();
    editor.ShowAbout();
    ASSERT_TRUE(editor.ON_About);
    const CreditClass& credits = *editor.Intro_Panel().Credlab;
    for (const QString& line : credits.NSS) {
        // The ink of the line, slanted letters included, at both densities.
        EXPECT_TRUE(sim::inkFitsWidth(CreditClass::creditFont(), line, credits.width() - CreditClass::kTextLeft))
            << line.toStdString();
    }
    // Lines part-way up, then the last name in view.
    for (int step = 0; step < 25; ++step)
        editor.Intro_Panel().Credlab->FireImg();
    renderAtRatios(editor, QStringLiteral("about-box"));
    editor.Intro_Panel().HideMe();
}

// MIDI setup: each indented line of its notes stays one line (wrapped, its
// last word would fall back to the left margin).
TEST_F(WindowPictures, TheMidiSetupNotesKeepTheirIndentedLines)
{
    app->midiWindows().setup.showSetup();
    MIDI_IO* window = shownWindow<MIDI_IO>();
    ASSERT_NE(window, nullptr);
    for (const QLabel* note : window->findChildren<QLabel*>()) {
        if (!note->isVisibleTo(window) || note->text().isEmpty())
            continue;
        const QFontMetrics metrics(note->font());
        const int room = note->contentsRect().width();
        for (const QString& line : note->text().split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1Char(' '))) {
                EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
            }
    }
    renderAtRatios(*window, QStringLiteral("midi-setup"));
    expectNothingClipped(*window);
    window->close();
}

// MIDI setup: the help address stays on its one line, whole when it fits,
// else ending in "..." with the whole address in the tooltip; a click opens
// the whole address. The address is the README in the resources folder, so
// a folder deep in the file system makes it long.
TEST(MidiSetupHelpAddress, ReadsWholeOnOneLine)
{
    for (const bool deep : {false, true}) {
        SCOPED_TRACE(deep ? "deep folder" : "short folder");
        // The resources reached through a link in a folder of the test's own,
        // so the address's length hangs neither on where the build folder
        // lies nor on TMPDIR.
        Outside outside(sim::ownFolderTemplate());
        std::filesystem::path folder = std::filesystem::path(outside.tmp.path().toStdString());
        if (deep)
            folder = folder / "Users with long names" / "Documents and settings" / "Synthesizers and their editors";
        std::filesystem::create_directories(folder);
        std::filesystem::create_directory_symlink(wiringtest::resourcesFolder(), folder / "r");
        const std::filesystem::path resources = folder / "r";
        auto app = std::make_unique<VortaluxApp>(outside.settingsFolder(), resources, outside.services(&outside.service));
        ASSERT_TRUE(openAndFindSynth(*app));
        app->midiWindows().setup.showSetup();
        MIDI_IO* window = shownWindow<MIDI_IO>();
        ASSERT_NE(window, nullptr);
        QLabel& address = *window->StatVIP111;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), address.mapToGlobal(QPointF(3, 3)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&address, &press);
        ASSERT_EQ(outside.pagesOpened.size(), 1);
        const QString page = outside.pagesOpened.front();
        const bool longer = QFontMetrics(address.font()).horizontalAdvance(page) > address.contentsRect().width();
        EXPECT_EQ(longer, deep);
        EXPECT_TRUE(sim::labelReadsWhole(address, page));
        EXPECT_EQ(address.toolTip(), longer ? page : QString());
        EXPECT_TRUE(sim::labelInkInside(address));
        EXPECT_LE(address.fontMetrics().height(), address.contentsRect().height()) << "one line";
        if (deep)
            renderAtRatios(*window, QStringLiteral("midi-setup-deep-folder"));
        window->close();
        app.reset();
        sim::drainEvents();
    }
}

// Every window the program opens by name, rendered at device pixel ratios 1
// and 2 ("all-<n>-<title>@<ratio>x.png") and checked: no label or button
// cuts its text, none lies outside its window, no two buttons overlap.
TEST_F(WindowPictures, EveryWindowShowsItsTextsWholeAtBothDensities)
{
    EditX& editor = *app->editor();
    editor.Intro_Panel().HideMe();
    const auto visibleWindows = [] {
        QWidgetList shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->inherits("QMenu"))
                shown << w;
        return shown;
    };
    for (std::size_t n = 0; n < kFeatureWindowCount; ++n) {
        const auto feature = static_cast<FeatureWindow>(n);
        const QWidgetList before = visibleWindows();
        if (!app->windows().showWindow(feature))
            continue;
        wiringtest::settle(outside, *app);
        QWidgetList opened;
        for (QWidget* window : visibleWindows())
            if (!before.contains(window))
                opened << window;
        if (feature == FeatureWindow::Editor || feature == FeatureWindow::About)
            opened << &editor;
        EXPECT_FALSE(opened.isEmpty()) << n;
        for (QWidget* window : opened) {
            const QString title = window->windowTitle().isEmpty() ? QStringLiteral("untitled") : window->windowTitle();
            SCOPED_TRACE(title.toStdString());
            renderAtRatios(*window, QStringLiteral("all-%1-%2").arg(n).arg(title).replace(QLatin1Char(' '), QLatin1Char('-')));
            expectNothingClipped(*window);
            if (window != &editor)
                window->close();
        }
        if (feature == FeatureWindow::About)
            editor.Intro_Panel().HideMe();
        wiringtest::settle(outside, *app);
    }
}

// The virtual piano at its first width and at the narrowest and widest the
// user can make it, with two keys lit, the wheels moved off their rest and
// the slider shown: the keyboard is drawn whole at every width.
TEST_F(WindowPictures, TheVirtualPianoAtEveryWidth)
{
    ASSERT_TRUE(app->windows().showWindow(FeatureWindow::VirtualPiano));
    VPiano* piano = shownWindow<VPiano>();
    ASSERT_NE(piano, nullptr);
    const QPointF at(22.0, 80.0); // key 2, a D
    QMouseEvent press(QEvent::MouseButtonPress, at, piano->GrandP->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(piano->GrandP, &press);
    piano->NoteON(36 + 13);  // C#, lit as a note played elsewhere
    piano->NoteON(36 + 75);  // a key beyond the first width
    piano->ModC11->SetValue(90);
    piano->WheelC11->SetValue(100);
    piano->chooseRole(VPiano::kVelocity);
    const QStringList texts{QStringLiteral("Chn. 16"), QStringLiteral("Vel.127"), QStringLiteral(" Oct + 6")};
    const QList<QLabel*> roles{piano->MIDIbox, piano->LabVol, piano->LabOct};
    for (int i = 0; i < roles.size(); ++i) {
        const QFontMetrics metrics(roles[i]->font());
        EXPECT_LE(metrics.horizontalAdvance(texts[i]), roles[i]->contentsRect().width()) << texts[i].toStdString();
        EXPECT_LE(metrics.height(), roles[i]->contentsRect().height()) << texts[i].toStdString();
    }
    const QFontMetrics status(piano->Stat->font());
    EXPECT_LE(status.horizontalAdvance(QStringLiteral("Play Chn: 16 Key: G#10 Vel: 127")),
              piano->Stat->contentsRect().width());
    EXPECT_LE(status.height(), piano->Stat->contentsRect().height());
    renderAtRatios(*piano, QStringLiteral("vpiano"));
    for (const int width : {VPiano::kMinWidth, VPiano::kMaxWidth}) {
        piano->resize(width, VPiano::kHeight);
        sim::drainEvents();
        EXPECT_TRUE(QRect(QPoint(0, 0), piano->size()).contains(piano->Slid->geometry())) << width;
        renderAtRatios(*piano, QStringLiteral("vpiano-%1").arg(width));
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, piano->GrandP->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(piano->GrandP, &release);
}

// The key picker with the key under the mouse pressed: it shows it lit.
TEST_F(WindowPictures, TheKeyPickerShowsThePressedKey)
{
    ASSERT_TRUE(app->windows().hooks().openKeyPicker);
    app->windows().hooks().openKeyPicker(15, QPoint(0, 0));
    SplitW* picker = shownWindow<SplitW>();
    ASSERT_NE(picker, nullptr);
    const QPointF at(5 * 63 + 3, 40); // C5
    QMouseEvent move(QEvent::MouseMove, at, picker->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picker->GrandPiano_Cl1, &move);
    // The key under the mouse is named where it can be read.
    EXPECT_EQ(picker->STAT->text(), QStringLiteral("C5"));
    EXPECT_TRUE(picker->STAT->isVisibleTo(picker));
    EXPECT_TRUE(QRect(QPoint(0, 0), picker->size()).contains(picker->STAT->geometry()));
    const QImage released = picker->grab().toImage();
    QMouseEvent press(QEvent::MouseButtonPress, at, picker->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(picker->GrandPiano_Cl1, &press);
    // Pressed, the key looks other than released; its neighbours do not change.
    const QImage pressed = picker->grab().toImage();
    EXPECT_NE(pressed.pixel(at.toPoint()), released.pixel(at.toPoint()));
    EXPECT_EQ(pressed.pixel(at.toPoint() + QPoint(18, 0)), released.pixel(at.toPoint() + QPoint(18, 0)));
    renderAtRatios(*picker, QStringLiteral("key-picker"));
    QMouseEvent release(QEvent::MouseButtonRelease, at, picker->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(picker->GrandPiano_Cl1, &release);
    picker->close();
}

} // namespace
} // namespace vx
