#pragma once
// Two-state lamps made of pictures.
//
//   LedCheckClassLb  LED check box with a caption right of the lamp (from
//                    x 24), on the model's second accent colour
//   LedCheckClass    plain LED check box, 30 x 12
//   msCheckClass     the MIDI setup window's box, 20 x 20, lamp centred
//   CatButClass      category button: a lamp its owner lights
//
// The check boxes toggle on the press (anywhere on them) and then raise
// Clicked, when their state already holds the new value. The category button
// only raises Click; its owner decides which buttons are lit. Setting the
// state from code repaints and never raises an event.

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "controls/ControlArt.h"

namespace vx {

class LedCheckClassLb : public QWidget {
    Q_OBJECT
public:
    explicit LedCheckClassLb(ControlArt& art, QWidget* parent = nullptr);

    void SetValue(bool value);
    void reDraw(bool erase = false);
    // The selected-model flag (true: the first model) the background follows;
    // without it the background is the Vortalux ARC's.
    void setModelFlag(const bool* vxOrg) { m_org = vxOrg; }

    bool Value = false;
    QString Caption;
    QColor fcolor{0xFF, 0xFF, 0xFF};
    std::int64_t tSize = 11;

signals:
    void Clicked();
    void OpenMe();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ControlArt& m_art;
    const bool* m_org = nullptr;
    bool m_opened = false;
};

class LedCheckClass : public QWidget {
    Q_OBJECT
public:
    explicit LedCheckClass(ControlArt& art, QWidget* parent = nullptr);

    void SetValue(bool value);
    void reDraw(bool erase = false);

    bool Value = false;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ControlArt& m_art;
};

class msCheckClass : public QWidget {
    Q_OBJECT
public:
    explicit msCheckClass(ControlArt& art, QWidget* parent = nullptr);

    void SetValue(bool value);

    bool mValue = false;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ControlArt& m_art;
};

class CatButClass : public QWidget {
    Q_OBJECT
public:
    explicit CatButClass(ControlArt& art, QWidget* parent = nullptr);

    void Set(bool value);
    void reDraw(bool erase = false);

    bool Value = false;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ControlArt& m_art;
};

} // namespace vx
