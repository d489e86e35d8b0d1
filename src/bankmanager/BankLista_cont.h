#pragma once
// The editor's bank-list pane: a narrow pane beside the parameter panels
// over the bank mirror, from which the user picks the current program.
//   - eight category buttons (categories 0-7; "USER" has none) narrow the
//     list to one category; pressing the lit one shows all 300 again;
//   - the small arrow opens the view-mode menu of every program list;
//   - an all-data file dropped beside the list loads into programs 001-300
//     (a file dropped on the list itself is refused there);
//   - with the keys, the pane's or its list's, the selection-moving keys
//     move the list's selection; every other key goes on to the window.
// The pane keeps no data of its own; the owner paints its background
// (PaintBackground), so the pane continues the parameter panels' picture.
//
// Layout (pixels, relative to the pane): buttons at 14 + 34 n, 16, 28 x 50
// with their category names centred above them; the arrow at 14, 72,
// 12 x 12; the list at 14, 80, 270 wide, ending 4 pixels above the pane's
// bottom edge.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "lists/ListBox_Prog_Class.h"
#include "midi/EngineViews.h"

namespace vx {

class CatButClass;
class ControlArt;
class Pictures;
class ProgramSelector;
class renwin;

// Opens the rename dialog over a bank program; the dialog's OK goes to the
// rename host, which writes the program and sends it to its number.
class BankRenameOpener final : public BankProgramRenamer {
public:
    // `openDialog` gives the one rename dialog (null: none to open).
    BankRenameOpener(BankState& bank, std::function<renwin*()> openDialog)
        : m_bank(bank), m_openDialog(std::move(openDialog))
    {
    }
    void renameBankProgram(std::int64_t n) override;

private:
    BankState& m_bank;
    std::function<renwin*()> m_openDialog;
};

struct BankPaneServices {
    BankListServices list;                  // what the list needs
    ProgramSelector* selector = nullptr;    // makes a picked program current
    Pictures* pictures = nullptr;           // the arrow picture
    ControlArt* art = nullptr;              // the category buttons' lamps
    // Paints the pane's background (the owner's PaintBackground answer).
    std::function<void(QPainter&, const QWidget& pane)> paintBackground;
    // Loads a dropped all-data file into the bank mirror.
    std::function<void(const QString& path)> dropAllData;
    // Loads the bank mirror of the selected model (the data file, else the factory programs).
    std::function<void()> loadBank;
};

class BankLista_cont : public QWidget, public ProgramListView {
    Q_OBJECT
public:
    static constexpr int kCategoryButtons = 8;
    static constexpr int kListLeft = 14;
    static constexpr int kListTop = 80;
    static constexpr int kListWidth = 270;
    static constexpr int kListBottomGap = 4;
    static constexpr int kButtonPitch = 34;   // category buttons, left edge to left edge

    explicit BankLista_cont(BankPaneServices services, QWidget* parent = nullptr);

    // Toggles button n (0-7): lit shows category n, dark shows all 300.
    void ChangeCategory(std::int64_t n);
    // Loads the bank mirror of the selected model and shows all 300 programs.
    void PRE_LOAD_APP();
    // The view-mode menu at a screen position.
    void CatArr_MouseDown(const QPoint& global);
    // The label over button n for the selected model, its font, and the
    // box it is drawn in (pane pixels).
    QString categoryLabel(int n) const;
    // The same label for a model (arc: the Vortalux ARC).
    static QString categoryLabelFor(int n, bool arc);
    // What the bank manager's bank pane shares with this one: button n of
    // the category buttons turned to the opposite state and every other one
    // dark (true when n is now lit); button `category` lit alone (outside
    // the buttons: all dark); the view-mode pop-up at a screen position.
    static bool toggleCategoryButton(std::span<CatButClass* const> buttons, std::int64_t n);
    static void lightCategoryButton(std::span<CatButClass* const> buttons, std::int64_t category);
    static void chooseViewMode(const BankListServices& list, const QPoint& global);
    static QFont labelFont();
    QRect labelRect(int n) const;

    // ProgramListView: the engine's refreshes.
    void RefreshMe() override;
    void setProgramListindex(std::int64_t program) override;
    // Lights button n only (outside 0-7: all dark); the list keeps its rows.
    void selectVXCategory(std::int64_t category) override;

    std::array<CatButClass*, kCategoryButtons> CatBut{};
    QWidget* CatArr = nullptr;
    ListBox_Prog_Class* PgGrid = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The local all-data file a drop carries, empty for anything else.
    static QString allDataFileOf(const class QMimeData* mime);
    // True for an all-data file over the pane outside the list.
    bool takesFileAt(const QDropEvent& event) const;

    BankPaneServices m_services;
};

} // namespace vx
