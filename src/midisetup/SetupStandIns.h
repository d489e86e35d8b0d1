#pragma once
// Simple stand-ins for the owner-drawn view button, LED check box and channel
// chooser of the MIDI setup window, with the same calls and events, until
// the window takes the shared controls.

#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace vx::setupstandin {

class ViewButton : public QPushButton {
    Q_OBJECT
public:
    ViewButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
    {
        connect(this, &QPushButton::clicked, this, &ViewButton::Changed);
    }
signals:
    void Changed();
};

class LedCheck : public QWidget {
    Q_OBJECT
public:
    explicit LedCheck(QWidget* parent) : QWidget(parent) { setFixedSize(20, 20); }
    bool mValue = false;
    void SetValue(bool value)
    {
        mValue = value;
        update();
    }
    void click()
    {
        SetValue(!mValue);
        emit Clicked();
    }
signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent*) override { click(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(mValue ? QColor(0xD9AD48) : QColor(0x46350F));
        p.setPen(QColor(0x202020));
        p.drawEllipse(QRectF(4, 4, 12, 12));
    }
};

class ChannelChooser : public QWidget {
    Q_OBJECT
public:
    explicit ChannelChooser(QWidget* parent) : QWidget(parent) { setFixedSize(110, 18); }
    QString Cap;
    void SetChannel(int channel)
    {
        Cap = channel == 0 ? QStringLiteral("All Channels") : QStringLiteral("Channel %1").arg(channel);
        update();
    }
    void choose(int channel)
    {
        emit Changed(channel);
        SetChannel(channel);
    }
signals:
    void Changed(int channel);

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.setPen(QColor(0xB6B6B6));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(Qt::white);
        p.drawText(5, 14, Cap);
    }
};

} // namespace vx::setupstandin
