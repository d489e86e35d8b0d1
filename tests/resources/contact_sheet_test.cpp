// Renders every generated picture at twice its size onto contact sheets in
// the build folder, as the program loads them, so the artwork can be looked
// at: the loose pictures, the splash and logo, and the start-up pictures
// drawn over the model backgrounds the way the parameter controls draw them.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/Pictures.h"
#include "test_app.h"

namespace {

using vx::PictureId;

void checkerboard(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(0x9a, 0x9a, 0x9a));
    for (int y = r.top(); y < r.bottom(); y += 8) {
        for (int x = r.left() + ((y - r.top()) / 8 % 2) * 8; x < r.right(); x += 16)
            p.fillRect(QRect(x, y, 8, 8).intersected(r), QColor(0xb8, 0xb8, 0xb8));
    }
}

QString sheetPath(const char* name)
{
    return QDir(QStringLiteral(VX_CONTACT_SHEET_DIR)).filePath(QString::fromLatin1(name));
}

class ContactSheet : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }
    vx::Resources m_resources{std::filesystem::path(VX_RESOURCES_DIR)};
    vx::Pictures m_pictures{m_resources};
};

TEST_F(ContactSheet, LoosePicturesAtTwiceTheirSize)
{
    const std::set<PictureId> large{PictureId::vxBack, PictureId::arcBack, PictureId::Vortalux_Splashscreen_TS,
                                    PictureId::grayBack, PictureId::OctaveLG127};
    constexpr int sheetWidth = 1800, gap = 14, caption = 16;
    QImage sheet(sheetWidth, 2400, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    int x = gap, y = gap, rowHeight = 0;
    for (const vx::PictureInfo& info : vx::kPictures) {
        if (large.count(info.id))
            continue;
        const QImage& picture = m_pictures.picture(info.id);
        ASSERT_TRUE(m_pictures.isLoaded(info.id)) << info.name;
        // Wide strips are shown up to 420 pixels of their own width.
        const int shownWidth = std::min(picture.width(), 420);
        const QSize cell(std::max(shownWidth * 2, 90), picture.height() * 2 + caption);
        if (x + cell.width() > sheetWidth - gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        const QRect target(x, y, shownWidth * 2, picture.height() * 2);
        checkerboard(p, target);
        p.drawImage(target, picture, QRect(0, 0, shownWidth, picture.height()));
        p.setPen(Qt::white);
        p.drawText(QPoint(x, y + target.height() + 12), QString::fromLatin1(info.name.data(),
                                                                           static_cast<int>(info.name.size())));
        x += cell.width() + gap;
        rowHeight = std::max(rowHeight, cell.height());
    }
    p.end();
    EXPECT_TRUE(sheet.copy(0, 0, sheetWidth, y + rowHeight + gap).save(sheetPath("resources-sheet-pictures.png")));
}

TEST_F(ContactSheet, SmallPicturesCloseUp)
{
    constexpr int zoom = 5, gap = 12;
    QImage sheet(1700, 1000, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    int x = gap, y = gap, rowHeight = 0;
    for (const vx::PictureInfo& info : vx::kPictures) {
        if (info.width > 64 || info.height > 64)
            continue;
        const QImage& picture = m_pictures.picture(info.id);
        if (x + picture.width() * zoom > sheet.width() - gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        const QRect target(x, y, picture.width() * zoom, picture.height() * zoom);
        checkerboard(p, target);
        p.drawImage(target, picture);
        x += target.width() + gap;
        rowHeight = std::max(rowHeight, target.height());
    }
    p.end();
    EXPECT_TRUE(sheet.copy(0, 0, sheet.width(), std::min(sheet.height(), y + rowHeight + gap))
                    .save(sheetPath("resources-sheet-closeup.png")));
}

TEST_F(ContactSheet, SplashLogoAndWidePictures)
{
    QImage sheet(1560, 1340, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    const QImage& splash = m_pictures.Vortalux_Splashscreen_TS();
    p.drawImage(QRect(20, 20, splash.width() * 2, splash.height() * 2), splash);
    // The texts the about panel writes over it, where it writes them.
    p.save();
    p.translate(20, 20);
    p.scale(2, 2);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(200, 32, QStringLiteral("Version. 1.0.0"));
    p.drawText(466, 230, QStringLiteral("Copyright the Vortalux Editor authors"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(336, 250, QStringLiteral("Vortalux is a trademark of its maker."));
    p.setPen(QColor(255, 255, 255, 90));
    p.drawRect(590, 20, 130, 61);
    p.restore();

    const QImage& logo = m_pictures.Vortalux_Logo_200();
    p.fillRect(QRect(20, 600, logo.width() * 2 + 40, logo.height() * 2 + 40), QColor(0xb4, 0xac, 0xa4));
    p.drawImage(QRect(40, 620, logo.width() * 2, logo.height() * 2), logo);
    p.fillRect(QRect(500, 600, logo.width() * 2 + 40, logo.height() * 2 + 40), QColor(0xea, 0xeb, 0xe5));
    p.drawImage(QRect(520, 620, logo.width() * 2, logo.height() * 2), logo);
    const QImage& octave = m_pictures.OctaveLG127();
    p.drawImage(QRect(20, 780, octave.width() * 2, octave.height() * 2), octave);
    p.drawImage(QRect(20, 890, 760, 148), m_pictures.grayBack(), QRect(0, 0, 380, 74));
    p.drawImage(QRect(800, 890, 300, 200), m_pictures.vxBack(), QRect(0, 0, 150, 100));
    p.drawImage(QRect(1120, 890, 300, 200), m_pictures.arcBack(), QRect(0, 0, 150, 100));

    // Two octaves of the on-screen piano as its canvas composes them, keys in
    // ascending order, with E, F# and the next C held down.
    static const PictureId up[12] = {PictureId::key_Cu, PictureId::key_Su, PictureId::key_Du, PictureId::key_Su,
                                     PictureId::key_Eu, PictureId::key_Fu, PictureId::key_Su, PictureId::key_Gu,
                                     PictureId::key_Su, PictureId::key_Au, PictureId::key_Su, PictureId::key_Bu};
    static const PictureId down[12] = {PictureId::key_Cd, PictureId::key_Sd, PictureId::key_Dd, PictureId::key_Sd,
                                       PictureId::key_Ed, PictureId::key_Fd, PictureId::key_Sd, PictureId::key_Gd,
                                       PictureId::key_Sd, PictureId::key_Ad, PictureId::key_Sd, PictureId::key_Bd};
    static const int offset[12] = {0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108};
    QImage piano(252, 94, QImage::Format_ARGB32_Premultiplied);
    piano.fill(QColor(0x20, 0x20, 0x20));
    QPainter keys(&piano);
    for (int n = 0; n < 24; ++n) {
        const bool held = n == 4 || n == 6 || n == 12;
        const QImage& key = m_pictures.picture(held ? down[n % 12] : up[n % 12]);
        keys.drawImage(126 * (n / 12) + offset[n % 12], 0, key);
    }
    // A key lit afterwards on its own, as a note played elsewhere lights it.
    keys.drawImage(126 + offset[2], 0, m_pictures.key_Dd());
    keys.end();
    p.drawImage(QRect(20, 1110, piano.width() * 2, piano.height() * 2), piano);
    QImage picker = m_pictures.OctaveLG127().copy(0, 0, 126, 48);
    QPainter pick(&picker);
    pick.drawImage(9, 0, m_pictures.keyGD());
    pick.drawImage(42, 0, m_pictures.keyGS());
    pick.drawImage(63 + 18, 0, m_pictures.keyGB());
    pick.end();
    p.drawImage(QRect(560, 1110, picker.width() * 3, picker.height() * 3), picker);
    p.end();
    EXPECT_TRUE(sheet.save(sheetPath("resources-sheet-splash.png")));
}

TEST_F(ContactSheet, StartupPicturesOverTheModelBackgrounds)
{
    m_pictures.InitPics();
    constexpr int scale = 2;
    QImage panel(700, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&panel);
    p.drawImage(QRect(0, 0, 700, 200), m_pictures.vxBack(), QRect(0, 100, 700, 200));
    p.drawImage(QRect(0, 200, 700, 200), m_pictures.arcBack(), QRect(0, 100, 700, 200));
    QFont font(QStringLiteral("Liberation Sans"));
    for (int band = 0; band < 2; ++band) {
        const int top = 200 * band;
        // A row of small knobs with their value texts and captions, as the
        // parameter controls draw them (65 wide, knob at x + 14).
        for (int k = 0; k < 7; ++k) {
            const int frame = k * 9;
            const int x = 10 + 70 * k;
            p.drawImage(QPoint(x + 14, top + 10), m_pictures.Vortalux_Knob_SM, QRect(56 * frame, 0, 56, 56));
            font.setPixelSize(10);
            p.setFont(font);
            p.setPen(Qt::black);
            const QString value = QString::number(frame * 127 / 54);
            p.drawText(x + (65 - p.fontMetrics().horizontalAdvance(value)) / 2, top + 10 + 50, value);
            p.drawText(x + 10, top + 10 + 61, QStringLiteral("CUTOFF"));
        }
        p.drawImage(QPoint(500, top + 5), m_pictures.Vortalux_Knob_LG, QRect(82 * 40, 0, 81, 81));
        p.drawImage(QPoint(580, top + 5), m_pictures.Vortalux_Knob_FX_Filmstrip, QRect(121 * 2, 0, 120, 120));
        // Value box, displays and lamps.
        const int y = top + 95;
        p.drawImage(QPoint(10, y), m_pictures.LabelBoxL(), QRect(0, 0, 79, 19));
        p.drawImage(QPoint(89, y), m_pictures.LabelBoxR());
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(QColor(0xba, 0xd8, 0xfc));
        p.drawText(30, y + 13, QStringLiteral("POLY"));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x09, 0x09, 0x09));
        p.drawRoundedRect(QRect(110, y, 100, 65), 4.5, 4.5);
        p.drawImage(QPoint(110, y), m_pictures.Display_md_L(), QRect(0, 0, 80, 65));
        p.drawImage(QPoint(190, y), m_pictures.Display_md_R());
        p.setPen(QColor(0xa4, 0xd6, 0xff));
        p.drawText(140, y + 24, QStringLiteral("017"));
        p.drawText(132, y + 35, QStringLiteral("Sync Saw"));
        p.drawImage(QPoint(230, y), m_pictures.LED_v_x_h_ON);
        p.drawImage(QPoint(270, y), m_pictures.LED_v_x_h_OFF);
        p.drawImage(QPoint(230, y + 22), m_pictures.FX_selImg);
        p.drawImage(QPoint(320, y), m_pictures.LED_v_x_v_ON);
        p.drawImage(QPoint(350, y), m_pictures.LED_v_x_v_OFF);
        p.drawImage(QPoint(390, y), m_pictures.LED_Ch1());
        p.drawImage(QPoint(390, y + 16), m_pictures.LED_Ch0());
        p.drawImage(QPoint(420, y), m_pictures.LED_Rect1());
        p.drawImage(QPoint(420, y + 16), m_pictures.LED_Rect0());
        p.drawImage(QPoint(450, y), m_pictures.SmallArr());
        p.drawImage(QPoint(470, y), m_pictures.uOct127drk());
        p.drawImage(QPoint(470, y), m_pictures.uOct127(), QRect(0, 0, 125, 18));
        p.drawImage(QPoint(470, y + 30), m_pictures.ButtSlvL(), QRect(0, 0, 70, 15));
        p.drawImage(QPoint(540, y + 30), m_pictures.ButtSlvR());
        p.setPen(Qt::black);
        p.drawText(488, y + 30 + 12, QStringLiteral("PROGRAMS"));
    }
    p.end();
    const QImage big = panel.scaled(panel.size() * scale);
    EXPECT_TRUE(big.save(sheetPath("resources-sheet-controls.png")));
}

} // namespace
