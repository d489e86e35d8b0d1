#include "controls/MesQ.h"

#include <QLabel>
#include <QPushButton>

#include "base/UiFonts.h"
#include "midi/TransmitWindow.h"

namespace vx {

MesQ::MesQ(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vortalux TimbreSmith"));
    setFixedSize(kWidth, kHeight);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setModal(true);

    Label = new QLabel(QStringLiteral("-"), this);
    Label->setGeometry(7, 5, 316, 48);
    Label->setAlignment(Qt::AlignCenter);
    Label->setWordWrap(true);
    Label->setFont(systemFont(12));
    Label->setTextInteractionFlags(Qt::NoTextInteraction);

    // Left to right: Cancel (0), NO (2), OK (1), in this focus order.
    struct Place {
        int index;
        int left;
        const char* caption;
    };
    for (const Place& p : {Place{0, 43, "&Cancel"}, Place{2, 130, "&NO"}, Place{1, 217, "&OK"}}) {
        auto* button = new QPushButton(QString::fromLatin1(p.caption), this);
        button->setGeometry(p.left, 59, 75, 20);
        button->setFont(systemFont(11));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index = p.index] { cmdOK_Action(index); });
        cmdOK[static_cast<std::size_t>(p.index)] = button;
    }
    cmdOK[1]->setDefault(true);
    setTabOrder(cmdOK[0], cmdOK[2]);
    setTabOrder(cmdOK[2], cmdOK[1]);
}

void MesQ::cmdOK_Action(int index)
{
    m_answer = index;
    done(index);
}

void MesQ::reject()
{
    // Escape and the window manager's close: no answer.
    m_answer = 0;
    done(0);
}

} // namespace vx
