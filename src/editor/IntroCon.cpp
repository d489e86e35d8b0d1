#include "editor/IntroCon.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "base/UiFonts.h"
#include "controls/PaintBlit.h"

namespace vx {

namespace {

// The splash picture's own size in logical pixels.
QSize pictureSize(const QImage& p)
{
    const qreal r = p.devicePixelRatio();
    return QSize(static_cast<int>(p.width() / r), static_cast<int>(p.height() / r));
}

// The picture drawn as a canvas's backdrop, with the three lines over it.
class SplashCanvas : public QWidget {
public:
    SplashCanvas(const QImage& splash, QWidget* parent) : QWidget(parent), m_splash(splash)
    {
        resize(pictureSize(splash));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.drawImage(QRect(QPoint(0, 0), pictureSize(m_splash)), m_splash);
        g.setFont(systemFont(12));
        g.setPen(Qt::white);
        g.drawText(QPoint(widgetPx(IntroCon::Version_Left), widgetPx(IntroCon::Version_Top)),
                   QStringLiteral("Version. ") + QString::fromLatin1(AboutTexts::kShortVersion));
        g.drawText(QPoint(widgetPx(IntroCon::Copyright_Left), widgetPx(IntroCon::Copyright_Top - 20)),
                   QString::fromLatin1(AboutTexts::kCopyright));
        g.setFont(systemFont(11));
        g.setPen(Qt::black);
        g.drawText(QPoint(widgetPx(IntroCon::Copyright_Left - 130), widgetPx(IntroCon::Copyright_Top)),
                   QString::fromLatin1(AboutTexts::kTrademark));
    }

private:
    const QImage& m_splash;
};

} // namespace

QStringList AboutTexts::GetCredits()
{
    return {QStringLiteral("Special thanks to:"),
            QString(),
            QStringLiteral("The codec crew"),
            QStringLiteral("The MIDI crew"),
            QStringLiteral("The panel painters"),
            QStringLiteral("The editor builders"),
            QStringLiteral("The librarians"),
            QStringLiteral("The settings keepers"),
            QStringLiteral("The test riggers"),
            QStringLiteral("Our beta testers"),
            QString(),
            QString(),
            QString()};
}

// ---- CreditClass --------------------------------------------------------------

CreditClass::CreditClass(const QImage& splash, std::function<QPoint()> picturePos, QWidget* parent)
    : QWidget(parent), m_splash(splash), m_picturePos(std::move(picturePos))
{
    resize(130, 61);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    NSS = AboutTexts::GetCredits();
    CRPIC = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    CRPIC.fill(Qt::black);
}

void CreditClass::drawPiece(std::int64_t x, std::int64_t y)
{
    const qreal r = devicePixelRatioF();
    CRPIC = QImage(QSize(static_cast<int>(std::ceil(width() * r)), static_cast<int>(std::ceil(height() * r))),
                   QImage::Format_ARGB32_Premultiplied);
    CRPIC.setDevicePixelRatio(r);
    CRPIC.fill(Qt::black);
    QPainter g(&CRPIC);
    const qreal sr = m_splash.devicePixelRatio();
    g.drawImage(QRectF(0, 0, width(), height()), m_splash,
                QRectF(static_cast<double>(x) * sr, static_cast<double>(y) * sr, width() * sr, height() * sr));
}

void CreditClass::InitCredit(std::int64_t x, std::int64_t y)
{
    drawPiece(x, y);
}

void CreditClass::MakeCredit()
{
    const QPoint pic = m_picturePos ? m_picturePos() : QPoint();
    drawPiece(this->x() - pic.x(), this->y() - pic.y());
    QPainter g(&CRPIC);
    g.setFont(creditFont());
    g.setPen(Qt::white);
    for (int i = 0; i < NSS.size(); ++i)
        g.drawText(QPoint(kTextLeft, widgetPx(16 * std::int64_t(i) - CR + 25)), NSS[i]);
    // Each step moves the text up by 3.5 truncated: 3 pixels.
    CR = static_cast<std::int64_t>(static_cast<double>(CR) + 3.5);
}

QFont CreditClass::creditFont()
{
    // Narrow, so the longest name ends inside the 130-pixel canvas.
    QFont font = narrowFont(13);
    font.setItalic(true);
    return font;
}

void CreditClass::FireImg()
{
    MakeCredit();
    update();
}

void CreditClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const qreal r = CRPIC.devicePixelRatio();
    g.drawImage(QRectF(0, 0, CRPIC.width() / r, CRPIC.height() / r), CRPIC);
}

// ---- IntroCon -----------------------------------------------------------------

IntroCon::IntroCon(const QImage& splash, IntroHost host, QUrl link, std::function<void(const QUrl&)> openLink,
                   QWidget* parent)
    : QWidget(parent), m_splash(splash), m_host(std::move(host)), m_link(std::move(link)), m_openLink(std::move(openLink))
{
    hide();
    setGeometry(630, -57, 63, 10);

    SplImg = new SplashCanvas(splash, this);
    TimerClose.setInterval(kCloseMs);
    TimerClose.setSingleShot(true);
    TimerStart.setInterval(kTickMs);
    TimerCredit.setInterval(50);
    QvzButOK = new QPushButton(QStringLiteral("OK"), this);
    QvzButOK->resize(80, 22);
    QvzButOK->setAutoDefault(false);
    QvzButOK->setDefault(false);
    Credlab = new CreditClass(splash, [this] { return QPoint(widgetPx(Picleft), widgetPx(Pictop)); }, this);

    SoftSupCap = new QLabel(QString::fromLatin1(AboutTexts::kSupportCaption), this);
    SoftSupCap->resize(240, 21);
    SoftSupCap->setFont(helveticaFont(12));
    SoftSupCap->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    SoftSupCap->setAlignment(Qt::AlignCenter);

    URLCAP = new QLabel(QString::fromLatin1(AboutTexts::kLinkText), this);
    URLCAP->resize(240, 21);
    QFont linkFont = helveticaFont(14);
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    URLCAP->setFont(linkFont);
    URLCAP->setStyleSheet(QStringLiteral("color: #8CC6FF; background: transparent;"));
    URLCAP->setAlignment(Qt::AlignCenter);
    URLCAP->installEventFilter(this);

    QObject::connect(&TimerClose, &QTimer::timeout, this, [this] { TimerClose_Action(); });
    QObject::connect(&TimerStart, &QTimer::timeout, this, [this] { TimerStart_Action(); });
    QObject::connect(&TimerCredit, &QTimer::timeout, this, [this] { Credlab->FireImg(); });
    QObject::connect(QvzButOK, &QPushButton::clicked, this, [this] { HideMe(); });
}

void IntroCon::show(std::int64_t w, std::int64_t h, bool about)
{
    if (m_host.introShown)
        m_host.introShown(!about, about);
    const QSize pic = pictureSize(m_splash);
    Picleft = static_cast<std::int64_t>(static_cast<double>(w - pic.width()) / 2.0);
    Pictop = static_cast<std::int64_t>(static_cast<double>(h - pic.height()) / 2.0);
    setGeometry(0, 0, widgetPx(w), widgetPx(h));
    Credlab->move(widgetPx(Picleft + Credlab_Left), widgetPx(Pictop + Credlab_Top));
    Credlab->InitCredit(Credlab_Left, Credlab_Top);
    SoftSupCap->setVisible(about);
    URLCAP->setVisible(about);
    QvzButOK->setVisible(about);
    Credlab->CR = 0;
    if (about) {
        SoftSupCap->move(widgetPx(Picleft + SoftSupCap_Left), widgetPx(Pictop + SoftSupCap_Top));
        URLCAP->move(widgetPx(Picleft + URLCAP_Left), widgetPx(Pictop + URLCAP_Top));
        QvzButOK->move(widgetPx(Picleft + QvzButOK_Left), widgetPx(Pictop + QvzButOK_Top));
    }
    SplImg->setGeometry(QRect(QPoint(widgetPx(Picleft), widgetPx(Pictop)), pic));
    setVisible(true);
    raise();
    if (about) {
        TimerCredit.setInterval(kCreditAboutMs);
    } else {
        TimerStart.start();
        TimerCredit.setInterval(kCreditSplashMs);
    }
    TimerCredit.start();
}

void IntroCon::ShowIntro(std::int64_t w, std::int64_t h)
{
    show(w, h, false);
}

void IntroCon::ShowAbout(std::int64_t w, std::int64_t h)
{
    show(w, h, true);
}

void IntroCon::TimerStart_Action()
{
    ++g3;
    if (g3 == kTicksToClose) {
        TimerStart.stop();
        TimerCredit.stop();
        TimerClose.start();
    }
}

void IntroCon::HideMe()
{
    TimerCredit.stop();
    m_creditsPaused = false;
    if (m_host.introShown)
        m_host.introShown(false, false);
    if (m_host.askCurrentProgram)
        m_host.askCurrentProgram();
    setVisible(false);
    setGeometry(-10000, -1000, 10, 10);
}

void IntroCon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown again with its window (un-minimised) while the credits were scrolling.
    if (m_creditsPaused) {
        m_creditsPaused = false;
        TimerCredit.start();
    }
}

void IntroCon::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Nothing to animate while nothing shows: the program idles. A panel
    // hidden with its window (minimised, closed) scrolls on when the window
    // shows again; one hidden itself (OK, the splash's end) stays still.
    m_creditsPaused = TimerCredit.isActive() && !isHidden();
    TimerCredit.stop();
}

void IntroCon::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Black at half opacity: the editor shows through, darkened.
    g.fillRect(rect(), QColor(0, 0, 0, 0x80));
    if (SoftSupCap->isVisible()) {
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::black);
        g.drawRoundedRect(QRectF(SoftSupCap->x(), SoftSupCap->y() - 6, SoftSupCap->width(), 60), 2.5, 2.5);
    }
}

bool IntroCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == URLCAP && event->type() == QEvent::MouseButtonPress) {
        if (m_openLink)
            m_openLink(m_link);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vx
