#include "midi/TransferWindow.h"

#include "base/UiFonts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace vx {

TransferWindow::TransferWindow(const QString& title, const Layout& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(layout.size);

    SType = new QLabel(QStringLiteral(":"), this);
    SType->setGeometry(layout.caption);
    SType->setFont(systemFont(12, true));
    SType->setAlignment(Qt::AlignCenter);

    PBar = new QProgressBar(this);
    PBar->setGeometry(layout.bar);
    PBar->setRange(0, layout.barMaximum);
    PBar->setValue(0);
    PBar->setTextVisible(false);

    Stat = new QLabel(QStringLiteral(":"), this);
    Stat->setGeometry(layout.status);
    Stat->setFont(helveticaFont(12));
    Stat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setGeometry(layout.close);
    PushButton1->setFont(systemFont(11, false));
    PushButton1->setAutoDefault(false);

    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setGeometry(layout.start);
    StartCom->setFont(systemFont(11, false));
    StartCom->setDefault(true);

    connect(PushButton1, &QPushButton::clicked, this, &QDialog::close);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

} // namespace vx
