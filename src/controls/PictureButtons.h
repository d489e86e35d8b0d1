#pragma once
// Two small picture push buttons.
//
// MSButton: the MIDI setup window's button, a face of the msButtSlvL /
// msButtSlvR (Style 16) or msButtSlvL18 / msButtSlvR18 (Style 18) slices like
// the slice styles of QvzBut, darker while pressed, with an always centred
// 11-pixel caption at baseline topOffset + FontSize. Pressed and released
// faces are repainted at once, before the click runs. A click raises Changed.
//
// ArrowButton: the bank manager's arrow button, a dark rectangle with the
// Arrowleft (Facing 0) or Arrowright (Facing 1) picture placed for a 28 x 31
// arrow in its middle; a release strictly inside raises Action.

#include <QString>
#include <QWidget>

#include <cstdint>

#include "controls/ControlArt.h"
#include "controls/SliceFace.h"

namespace vx {

class MSButton : public QWidget {
    Q_OBJECT
public:
    explicit MSButton(ControlArt& art, QWidget* parent = nullptr);

    // Sets the caption and repaints at once.
    void SetCaption(const QString& text);
    // Raises Changed; nothing else.
    void Clicked();

    std::int64_t Style = 0;
    std::int64_t FontSize = 12; // the caption's baseline below topOffset; its size stays 11
    QString Caption;
    bool Down = false;
    QColor ForeColor{Qt::black};
    std::int64_t topOffset = 2; // 0 once opened

signals:
    void OpenMe();
    void Changed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ControlArt& m_art;
    SliceFaceCache m_faces;
    bool m_opened = false;
    bool m_pressTaken = false;
};

class ArrowButton : public QWidget {
    Q_OBJECT
public:
    explicit ArrowButton(ControlArt& art, QWidget* parent = nullptr);

    void reDraw(bool erase = false);

    bool Arbdowm = false;   // pressed
    std::int64_t Facing = 0; // 0 left, 1 right, other: no arrow

signals:
    void Action();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ControlArt& m_art;
    bool m_pressTaken = false;
};

} // namespace vx
