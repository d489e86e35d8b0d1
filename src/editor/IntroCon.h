#pragma once
// The splash and about panel of the editor window, and its credits scroller.
//
// One panel serves both roles. Shown, it covers the editor's whole content
// area with a half-transparent black layer, centres the splash picture on it
// (Picleft, Pictop: negative when the window is smaller than the picture),
// writes the version, copyright and trademark lines over the picture and
// scrolls the credits in a 130 x 61 canvas at picture point (590, 20).
//
//   parked   hidden, 10 x 10 far outside the window; both editor flags false
//   splash   ShowIntro: OK button, support caption and link hidden; ticks of
//            400 ms, the sixth stops the ticks and the credits and starts a
//            150 ms one-shot that closes the panel (about 2.55 s in all);
//            credits step every 60 ms
//   about    ShowAbout: OK button, caption and link shown; stays until OK;
//            credits step every 150 ms
// HideMe (the close timer, OK, or a resize of the editor) parks the panel,
// clears both flags and has the editor ask for the current program 50 ms
// later. A click on the splash does nothing. The credits step only while the
// panel shows: hidden, or hidden with its window, the panel wakes nothing.
//
// The credits: 13 lines ("Special thanks to:", a blank, eight names, three
// blanks) at x 10, baselines 16 i - CR + 25, drawn each step into an
// off-screen frame over the piece of the splash picture under the canvas;
// CR grows by 3 a step and starts at 0 at every show.

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace vx {

// The texts of the panel.
namespace AboutTexts {
inline constexpr const char* kShortVersion = "1.0.0";
inline constexpr const char* kCopyright = "\xA9 2026 The Vortalux Editor project";
inline constexpr const char* kTrademark = "Vortalux and Vortalux ARC are trademarks of their respective owner.";
inline constexpr const char* kSupportCaption = "For software support and updates visit:";
inline constexpr const char* kLinkText = "Vortalux Editor README";
QStringList GetCredits();
} // namespace AboutTexts

// What the panel tells the editor window; an unset one is not told.
struct IntroHost {
    std::function<void(bool onIntro, bool onAbout)> introShown;
    // Starts the one-shot request for the synthesizer's current program.
    std::function<void()> askCurrentProgram;
};

class CreditClass : public QWidget {
public:
    // `splash` must outlive the canvas; `picturePos` answers (Picleft, Pictop).
    CreditClass(const QImage& splash, std::function<QPoint()> picturePos, QWidget* parent = nullptr);

    void InitCredit(std::int64_t x, std::int64_t y);
    void FireImg();
    void MakeCredit();

    // The lines start this far from the canvas's left edge, in this font.
    static constexpr int kTextLeft = 10;
    static QFont creditFont();

    std::int64_t CR = 0;
    QStringList NSS;
    QImage CRPIC;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void drawPiece(std::int64_t x, std::int64_t y);

    const QImage& m_splash;
    std::function<QPoint()> m_picturePos;
};

class IntroCon : public QWidget {
public:
    static constexpr int kTickMs = 400;
    static constexpr int kCloseMs = 150;
    static constexpr int kCreditSplashMs = 60;
    static constexpr int kCreditAboutMs = 150;
    static constexpr int kTicksToClose = 6;

    // `splash` (the splash picture) must outlive the panel. `link` is the
    // address the link opens; `openLink` opens it (the desktop's browser).
    IntroCon(const QImage& splash, IntroHost host, QUrl link, std::function<void(const QUrl&)> openLink,
             QWidget* parent = nullptr);

    void ShowIntro(std::int64_t w, std::int64_t h);
    void ShowAbout(std::int64_t w, std::int64_t h);
    void HideMe();

    void TimerStart_Action();
    void TimerClose_Action() { HideMe(); }

    std::int64_t g3 = 0;
    std::int64_t Picleft = 0, Pictop = 0;
    // Layout offsets in picture pixels.
    static constexpr std::int64_t Version_Left = 200, Version_Top = 32;
    static constexpr std::int64_t Copyright_Left = 466, Copyright_Top = 250;
    static constexpr std::int64_t Credlab_Left = 590, Credlab_Top = 20;
    static constexpr std::int64_t SoftSupCap_Left = 320, SoftSupCap_Top = 296;
    static constexpr std::int64_t URLCAP_Left = 320, URLCAP_Top = 318;
    static constexpr std::int64_t QvzButOK_Left = 610, QvzButOK_Top = 316;

    QWidget* SplImg = nullptr;
    CreditClass* Credlab = nullptr;
    QPushButton* QvzButOK = nullptr;
    QLabel* SoftSupCap = nullptr;
    QLabel* URLCAP = nullptr;
    QTimer TimerClose;
    QTimer TimerStart;
    QTimer TimerCredit;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(std::int64_t w, std::int64_t h, bool about);

    const QImage& m_splash;
    IntroHost m_host;
    QUrl m_link;
    std::function<void(const QUrl&)> m_openLink;
    // The credits were scrolling when the window hid the panel with itself.
    bool m_creditsPaused = false;
};

} // namespace vx
