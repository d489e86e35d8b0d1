#pragma once
// The program row painters: every list that shows programs draws its rows
// with them, into a cell of any width, in the layout its row height calls
// for (48 expanded, 20 names only, any other names and categories).
//
// The LCD background is the left 240 pixels of MoLCD (MoLCD_sm for
// names-only rows) at full row height, stretched over the cell; the
// stretched picture is kept per cell size, so a screen of rows scales it
// once. Names are shown as Latin-1.
//
// A finished row is kept as a picture at the screen's density, keyed by
// everything it shows (texts, colours, selection, size, ratio), so a repaint
// of unchanged rows is a copy and a changed program, view mode, selection or
// ratio simply asks for another picture.
//
// No text is cut at the cell's edge: a text that would pass the right edge
// moves left, no further than the end of the texts left of it on its line;
// one that still does not fit ends in "...", and the lists show the whole
// texts of such a row in its tooltip (cutTexts). A text that would come
// closer to the next text of its line than the lists' gap, at either
// density, moves left for it (the "ARP" mark before the tempo). The kept
// pictures are bounded by what the screen can show: every list that paints
// through the painter says how many rows it shows, and the painter keeps
// three pictures for each of them (the row, its selected look, and a row
// scrolled past); the least recently used go first.

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "lists/RowLayouts.h"

class QHelpEvent;
class QPainter;
class QRect;
class QWidget;

namespace vx {

class Library_Class;
class Pictures;

class RowPainter {
public:
    explicit RowPainter(Pictures& pictures) : m_pictures(pictures) {}

    // Paints the row picture into the cell (the painter's coordinates):
    // from the kept row picture where the painter lands on whole device
    // pixels, else drawn anew.
    void paint(QPainter& painter, const QRect& cell, const RowPicture& row);
    // Draws the row picture anew, keeping nothing.
    void paintAnew(QPainter& painter, const QRect& cell, const RowPicture& row);

    // A row text as drawn in a cell of a width: where it starts and what of
    // it shows (whole, or elided with "...").
    struct PlacedText {
        int x = 0;
        QString shown;
        bool whole = true;
    };
    // The row's texts placed in a cell `width` wide, in drawing order.
    static std::vector<PlacedText> placeTexts(const RowPicture& row, int width);
    // The whole texts that a cell `width` wide shows elided, one a line;
    // empty when every text shows whole.
    static QString cutTexts(const RowPicture& row, int width);
    // A tooltip hover over a row `width` wide in `view`: shows the whole texts
    // the row shows elided, or offers none (the event ignored).
    static void answerToolTip(QHelpEvent& event, QWidget* view, const RowPicture& row, int width);
    // The same for a text shown elided (`whole`, empty when it shows whole).
    static void answerToolTip(QHelpEvent& event, QWidget* view, const QString& whole);

    // One cell: the cell kind's painter for the row height.
    void paintCell(QPainter& painter, const QRect& cell, RowCell kind, std::int64_t rowHeight,
                   const VX_Program& program, std::int64_t number, bool selected, bool arc,
                   int margin = kRowMargin);

    // Bank rows (program number n shown).
    void ROW_DRAW_exp(const VX_Program& p, bool selected, std::int64_t n, QPainter& g, const QRect& cell, bool arc,
                      int margin = kRowMargin);
    void ROW_DRAW_ncat(const VX_Program& p, bool selected, std::int64_t n, QPainter& g, const QRect& cell, bool arc);
    void ROW_DRAW_nn(const VX_Program& p, bool selected, std::int64_t n, QPainter& g, const QRect& cell, bool arc);
    // Copy-list rows: the program without a number.
    void x_ROW_DRAW_exp(const VX_Program& p, bool selected, QPainter& g, const QRect& cell, bool arc,
                        int margin = kRowMargin);
    void x_ROW_DRAW_ncat(const VX_Program& p, bool selected, QPainter& g, const QRect& cell, bool arc);
    void x_ROW_DRAW_nn(const VX_Program& p, bool selected, QPainter& g, const QRect& cell, bool arc);
    // Library rows: record i of library category c, its layout picked by the
    // cell's height (48 expanded, 20 names only, any other names and categories).
    void paintLibraryCell(QPainter& g, const QRect& cell, std::int64_t rowHeight, Library_Class& library,
                          std::int64_t c, std::int64_t i, bool selected, bool arc);
    // A program drawn as a library row numbered `index` + 1 (the snapshots' rows).
    void paintLibraryCell(QPainter& g, const QRect& cell, std::int64_t rowHeight, const VX_Program& program,
                          std::int64_t index, bool selected, bool arc);
    void f_ROW_BOX_exp(QPainter& g, bool selected, Library_Class& library, std::int64_t c, std::int64_t i,
                       const QRect& cell, bool arc);
    void f_ROW_BOX_ncat(QPainter& g, bool selected, Library_Class& library, std::int64_t c, std::int64_t i,
                        const QRect& cell, bool arc);
    void f_ROW_BOX_nn(QPainter& g, bool selected, Library_Class& library, std::int64_t c, std::int64_t i,
                      const QRect& cell, bool arc);
    // Number cells of the copy lists: the row's position from 1.
    void number_ROW_DRAW_exp(bool selected, std::int64_t row, QPainter& g, const QRect& cell);
    void number_ROW_DRAW_ncat(bool selected, std::int64_t row, QPainter& g, const QRect& cell);
    void number_ROW_DRAW_nn(bool selected, std::int64_t row, QPainter& g, const QRect& cell);

    // The drag picture: 160 x 48 on the LCD background, the first dragged
    // program's trimmed name and, for more than one, "... " and the last one's.
    QPixmap dragPicture(const std::vector<VX_Program>& dragged);
    // The drag picture of library rows firstRow..lastRow (0-based, the
    // dragged records in row order): one record is drawn as an unselected
    // bank row of width x height without a number; more are a width x 48
    // picture naming "<first row> <name>" and "... <last row> <name>".
    QPixmap get_DragPicture(const std::vector<VX_Program>& dragged, std::int64_t firstRow, std::int64_t lastRow,
                            int width, int height, bool arc);

    // The LCD background stretched to a cell, kept per size.
    const QPixmap& background(bool small, int width, int height);
    // The same at a device pixel ratio above 1, pixel for pixel what drawing
    // the plain one on such a screen shows, kept so that a row paint is a
    // copy rather than a rescale.
    const QImage& denseBackground(bool small, int width, int height, qreal ratio);

    // The list shows this many rows at most; its share ends when it is
    // destroyed. Bounds the kept row pictures to what is on screen.
    void showRows(const QObject* list, int rows);

    // The number of kept row pictures, and how many may be kept (for tests).
    int keptRows() const { return m_rows.count(); }
    int keptRowsLimit() const { return static_cast<int>(m_rows.maxCost()); }

private:
    void countShownRows();

    // Kept pictures while no list has said how many rows it shows.
    static constexpr int kKeptRowsUnlisted = 64;
    // Kept pictures per row on screen: the row, its selected look, one scrolled past.
    static constexpr int kKeptPerShownRow = 3;

    // The kept row picture for the cell size at the ratio, made when missing.
    const QImage* keptRow(const RowPicture& row, int width, int height, qreal ratio);

    Pictures& m_pictures;
    std::map<const QObject*, int> m_shownRows;
    // Holds the connections to the lists' ends: they go with the painter.
    QObject m_listsWatch;
    QCache<QString, QImage> m_rows{kKeptRowsUnlisted};
    std::map<std::pair<bool, std::pair<int, int>>, QPixmap> m_backgrounds;
    std::map<std::pair<std::pair<bool, qreal>, std::pair<int, int>>, QImage> m_denseBackgrounds;
};

} // namespace vx
