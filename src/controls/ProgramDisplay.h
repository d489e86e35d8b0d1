#pragma once
// The program display and the on-line indicator, in the style of the
// synthesizer's front panel.
//
// OLEDClass: a 180 x 76 screen (LCD_Back on a dark rounded face) with two
// centred lines, "Prog " and the number text (12 px, baseline 32) and the
// name (bold 12 px, baseline 50), centred on the fixed width 180. It places
// itself at (50, 10) of its window, 180 x 76, whatever the layout gave. A
// press takes the click; the release, wherever it is, asks for the rename
// dialog of the edit program (RenameEdit).
//
// OnLineClass: "ON-LINE" or "OFF-LINE" (bold 8 px, light grey, centred,
// baseline height - 2) by the program-wide on-line flag read at each paint;
// Status() asks for that paint. No background: the owner's shows through.

#include <QString>
#include <QWidget>

#include "controls/ControlArt.h"
#include "midi/EngineViews.h"

namespace vx {

class OLEDClass : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeft = 50;
    static constexpr int kTop = 10;
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 76;

    explicit OLEDClass(ControlArt& art, QWidget* parent = nullptr);

    // Name trimmed of blanks at both ends, category kept, "Prog " + number.
    void setLCD(const QString& name, const QString& category, const QString& number);
    void setProg(const QString& name); // untrimmed
    void setCat(const QString& category);
    void setNum(const QString& number);
    void setONLINE(bool flag) { ONLINE_V = flag; }
    void reDraw(bool erase = false);
    void reDrawRect(int x, int y, int w, int h, bool erase = false);

    QString PatchName;
    QString PatchCat;  // stored, not shown
    QString PatchNum;
    bool ONLINE_V = false;
    bool No_ONLINE = false;

signals:
    // The user clicked the display: rename the edit program.
    void RenameEdit();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ControlArt& m_art;
    bool m_pressTaken = false;
};

class OnLineClass : public QWidget, public OnLineIndicator {
    Q_OBJECT
public:
    // `onLine` is the program-wide flag; it must outlive the indicator.
    OnLineClass(const bool& onLine, QWidget* parent = nullptr);

    void Status() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const bool& m_onLine;
};

} // namespace vx
