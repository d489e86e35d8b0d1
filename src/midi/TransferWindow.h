#pragma once
// The frame both transfer windows (receive and transmit) share: a fixed-size,
// application-modal dialog centred on the screen with a bold caption line, a
// progress bar, a status line, Close and Start (the default button). Close
// closes the window; what Start does is the window's own.

#include <QDialog>
#include <QRect>
#include <QSize>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vx {

class TransferWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* SType = nullptr;
    QProgressBar* PBar = nullptr;
    QLabel* Stat = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* StartCom = nullptr;

protected:
    // Where the parts stand; the bar runs from 0 to barMaximum.
    struct Layout {
        QSize size;
        QRect caption;
        QRect bar;
        int barMaximum = 100;
        QRect status;
        QRect close;
        QRect start;
    };

    TransferWindow(const QString& title, const Layout& layout, QWidget* parent);
};

} // namespace vx
