#include "lists/RowPainter.h"

#include <QColor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QtMath>

#include <cmath>
#include <memory>
#include <optional>

#include "base/Pictures.h"
#include "base/UiFonts.h"
#include "controls/PaintBlit.h"
#include "controls/WholeTexts.h"

namespace vx {

namespace {

constexpr int kLcdSourceWidth = 240;

// Everything a row picture shows, as one key.
QString rowKey(const RowPicture& row, int width, int height, qreal ratio)
{
    QString key = QStringLiteral("%1|%2|%3|%4|%5").arg(width).arg(height).arg(ratio).arg(int(row.selected)).arg(int(row.smallLcd));
    for (const RowText& t : row.texts) {
        key += QStringLiteral("|%1,%2,%3,%4,%5,").arg(t.x).arg(t.baseline).arg(t.size).arg(int(t.bold)).arg(t.rgb);
        key += QString::fromLatin1(t.text.data(), static_cast<qsizetype>(t.text.size()));
    }
    return key;
}

// True when a picture at the ratio drawn at the cell's corner lands on whole
// device pixels, unscaled: then a kept picture gives the very same pixels.
bool landsOnWholePixels(const QPainter& painter, const QRect& cell, qreal ratio)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != ratio || device.m22() != ratio)
        return false;
    const QPointF corner = device.map(QPointF(cell.topLeft()));
    return corner.x() == std::floor(corner.x()) && corner.y() == std::floor(corner.y());
}

QColor rgb(std::uint32_t value)
{
    return QColor::fromRgb(static_cast<QRgb>(value));
}

// Texts keep this far from the cell's right edge, and from the text before them.
constexpr int kTextEdge = 2;
constexpr int kTextGap = 4;

} // namespace

std::vector<RowPainter::PlacedText> RowPainter::placeTexts(const RowPicture& row, int width)
{
    // Blanks at a text's end (a name keeps its twelve characters) take no room.
    const auto inked = [](const QString& text) {
        qsizetype n = text.size();
        while (n > 0 && text[n - 1] == QLatin1Char(' '))
            --n;
        return text.left(n);
    };
    std::vector<PlacedText> placed;
    placed.reserve(row.texts.size());
    for (const RowText& t : row.texts)
        placed.push_back(PlacedText{t.x, latin1Text(t.text), true});
    // Measured only when asked: no glyph is half again as wide as the font's
    // pixel size, so most texts are seen to fit without measuring.
    std::vector<int> advances(row.texts.size(), -1);
    const auto advance = [&](std::size_t i) {
        if (advances[i] < 0) {
            const RowText& t = row.texts[i];
            advances[i] = t.text.empty() ? 0
                                         : QFontMetrics(systemFont(t.size, t.bold)).horizontalAdvance(inked(placed[i].shown));
        }
        return advances[i];
    };
    // Where text i may start at the furthest left: the texts left of it on
    // its line keep their room.
    const auto leftmostOf = [&](std::size_t i) {
        const RowText& t = row.texts[i];
        int leftmost = kTextEdge;
        for (std::size_t j = 0; j < row.texts.size(); ++j) {
            const RowText& o = row.texts[j];
            if (j != i && !o.text.empty() && o.baseline == t.baseline && o.x < t.x)
                leftmost = std::max(leftmost, o.x + advance(j) + kTextGap);
        }
        return leftmost;
    };
    const auto roughlyFits = [&](std::size_t i, int limit) {
        const RowText& t = row.texts[i];
        return t.x + static_cast<int>(t.text.size()) * t.size * 3 / 2 <= limit;
    };
    const int right = width - kTextEdge;
    for (std::size_t i = 0; i < row.texts.size(); ++i) {
        const RowText& t = row.texts[i];
        if (t.text.empty() || roughlyFits(i, right) || t.x + advance(i) <= right)
            continue;
        PlacedText& p = placed[i];
        p.x = std::max(std::min(t.x, leftmostOf(i)), right - advance(i));
        if (p.x + advance(i) > right) {
            const QFontMetrics metrics(systemFont(t.size, t.bold));
            p.shown = metrics.elidedText(inked(p.shown), Qt::ElideRight, std::max(0, right - p.x));
            p.whole = false;
        }
    }
    // A text ends its gap before the next text of its line at both densities
    // (hinted glyphs drawn at twice the density can end a pixel or two
    // further right than the advance at 1x says): it moves left for it.
    for (std::size_t i = 0; i < row.texts.size(); ++i) {
        const RowText& t = row.texts[i];
        if (t.text.empty() || !placed[i].whole)
            continue;
        std::optional<int> next;
        for (std::size_t j = 0; j < row.texts.size(); ++j) {
            const RowText& o = row.texts[j];
            if (j != i && !o.text.empty() && o.baseline == t.baseline && o.x > t.x)
                next = std::min(next.value_or(placed[j].x), placed[j].x);
        }
        if (!next || roughlyFits(i, *next - kTextGap))
            continue;
        const int wide = paintedWidth(systemFont(t.size, t.bold), inked(placed[i].shown));
        if (placed[i].x + wide + kTextGap > *next)
            placed[i].x = std::max(std::min(placed[i].x, leftmostOf(i)), *next - kTextGap - wide);
    }
    return placed;
}

QString RowPainter::cutTexts(const RowPicture& row, int width)
{
    QStringList cut;
    const std::vector<PlacedText> placed = placeTexts(row, width);
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (!placed[i].whole)
            cut << latin1Text(row.texts[i].text).trimmed();
    return cut.join(QLatin1Char('\n'));
}

void RowPainter::answerToolTip(QHelpEvent& event, QWidget* view, const RowPicture& row, int width)
{
    answerToolTip(event, view, cutTexts(row, width));
}

void RowPainter::answerToolTip(QHelpEvent& event, QWidget* view, const QString& whole)
{
    answerWholeText(event, view, whole);
}

const QPixmap& RowPainter::background(bool small, int width, int height)
{
    const auto key = std::make_pair(small, std::make_pair(width, height));
    auto found = m_backgrounds.find(key);
    if (found != m_backgrounds.end())
        return found->second;
    const QImage& source = small ? m_pictures.MoLCD_sm() : m_pictures.MoLCD();
    const QRect from(0, 0, std::min(kLcdSourceWidth, source.width()), std::min(height, source.height()));
    QPixmap scaled(width, height);
    scaled.fill(Qt::black);
    if (!from.isEmpty()) {
        QPainter p(&scaled);
        p.drawImage(QRect(0, 0, width, height), source, from);
    }
    return m_backgrounds.emplace(key, std::move(scaled)).first->second;
}

const QImage& RowPainter::denseBackground(bool small, int width, int height, qreal ratio)
{
    const auto key = std::make_pair(std::make_pair(small, ratio), std::make_pair(width, height));
    auto found = m_denseBackgrounds.find(key);
    if (found != m_denseBackgrounds.end())
        return found->second;
    QImage dense(QSize(qCeil(width * ratio), qCeil(height * ratio)), QImage::Format_ARGB32_Premultiplied);
    dense.setDevicePixelRatio(ratio);
    dense.fill(Qt::black);
    QPainter p(&dense);
    p.drawPixmap(0, 0, background(small, width, height));
    p.end();
    return m_denseBackgrounds.emplace(key, std::move(dense)).first->second;
}

const QImage* RowPainter::keptRow(const RowPicture& row, int width, int height, qreal ratio)
{
    const QString key = rowKey(row, width, height, ratio);
    if (const QImage* kept = m_rows.object(key))
        return kept;
    auto picture = std::make_unique<QImage>(QSize(qCeil(width * ratio), qCeil(height * ratio)),
                                            QImage::Format_ARGB32_Premultiplied);
    picture->setDevicePixelRatio(ratio);
    picture->fill(Qt::black);
    {
        QPainter g(picture.get());
        paintAnew(g, QRect(0, 0, width, height), row);
    }
    const QImage* kept = picture.get();
    if (!m_rows.insert(key, picture.release()))
        return nullptr;
    return kept;
}

void RowPainter::showRows(const QObject* list, int rows)
{
    if (!m_shownRows.contains(list))
        QObject::connect(list, &QObject::destroyed, &m_listsWatch, [this, list] {
            m_shownRows.erase(list);
            countShownRows();
        });
    m_shownRows[list] = std::max(rows, 0);
    countShownRows();
}

void RowPainter::countShownRows()
{
    int shown = 0;
    for (const auto& [list, rows] : m_shownRows)
        shown += rows;
    m_rows.setMaxCost(shown > 0 ? kKeptPerShownRow * shown : kKeptRowsUnlisted);
}

void RowPainter::paint(QPainter& painter, const QRect& cell, const RowPicture& row)
{
    if (cell.width() <= 0 || cell.height() <= 0)
        return;
    const qreal ratio = paintRatio(painter);
    if (landsOnWholePixels(painter, cell, ratio))
        if (const QImage* kept = keptRow(row, cell.width(), cell.height(), ratio)) {
            drawPicture(painter, cell.x(), cell.y(), *kept);
            return;
        }
    paintAnew(painter, cell, row);
}

void RowPainter::paintAnew(QPainter& painter, const QRect& cell, const RowPicture& row)
{
    const int w = cell.width();
    const int h = cell.height();
    if (w <= 0 || h <= 0)
        return;
    painter.save();
    painter.translate(cell.topLeft());
    painter.setClipRect(QRect(0, 0, w, h));
    if (row.selected)
        painter.fillRect(QRect(0, 0, w, h), rgb(kRowSelectedFill));
    else if (const qreal ratio = paintRatio(painter); ratio > 1.0)
        drawPicture(painter, 0, 0, denseBackground(row.smallLcd, w, h, ratio));
    else
        painter.drawPixmap(0, 0, background(row.smallLcd, w, h));
    const std::vector<PlacedText> placed = placeTexts(row, w);
    for (std::size_t i = 0; i < row.texts.size(); ++i) {
        const RowText& t = row.texts[i];
        if (t.text.empty())
            continue;
        painter.setFont(systemFont(t.size, t.bold));
        painter.setPen(rgb(t.rgb));
        painter.drawText(placed[i].x, t.baseline, placed[i].shown);
    }
    painter.setPen(rgb(kRowSeparator));
    painter.drawLine(0, h - 1, w, h - 1);
    painter.restore();
}

QPixmap RowPainter::dragPicture(const std::vector<VX_Program>& dragged)
{
    QPixmap picture = background(false, 160, 48);
    if (dragged.empty())
        return picture;
    QPainter p(&picture);
    p.setFont(systemFont(12));
    p.setPen(rgb(0xECB613));
    p.drawText(6, 15, latin1Text(dragged.front().trimName()));
    if (dragged.size() != 1)
        p.drawText(6, 31, QStringLiteral("... ") + latin1Text(dragged.back().trimName()));
    return picture;
}

QPixmap RowPainter::get_DragPicture(const std::vector<VX_Program>& dragged, std::int64_t firstRow,
                                    std::int64_t lastRow, int width, int height, bool arc)
{
    if (width <= 0 || height <= 0 || dragged.empty())
        return {};
    if (dragged.size() == 1) {
        RowPicture row = rowPicture(RowCell::Bank, List_Module::layoutOf(height), dragged.front(), 0, false, width,
                                    kRowMargin, arc);
        row.texts.erase(row.texts.begin()); // no program number
        QPixmap picture(width, height);
        QPainter p(&picture);
        paintAnew(p, QRect(0, 0, width, height), row);
        return picture;
    }
    QPixmap picture = background(false, width, List_Module::kExpandedHeight);
    QPainter p(&picture);
    p.setFont(systemFont(12));
    p.setPen(rgb(0xECB613));
    p.drawText(6, 15, QString::number(firstRow + 1) + QLatin1Char(' ') + latin1Text(dragged.front().trimName()));
    p.drawText(6, 31, QStringLiteral("... ") + QString::number(lastRow + 1) + QLatin1Char(' ') +
                          latin1Text(dragged.back().trimName()));
    return picture;
}

void RowPainter::paintLibraryCell(QPainter& g, const QRect& cell, std::int64_t rowHeight, Library_Class& library,
                                  std::int64_t c, std::int64_t i, bool selected, bool arc)
{
    paint(g, cell,
          libraryRowPicture(List_Module::layoutOf(rowHeight), library, c, i, selected, cell.width(), arc));
}

void RowPainter::paintLibraryCell(QPainter& g, const QRect& cell, std::int64_t rowHeight, const VX_Program& program,
                                  std::int64_t index, bool selected, bool arc)
{
    paint(g, cell,
          libraryRowPicture(List_Module::layoutOf(rowHeight), program, index, selected, cell.width(), arc));
}

void RowPainter::f_ROW_BOX_exp(QPainter& g, bool selected, Library_Class& library, std::int64_t c, std::int64_t i,
                               const QRect& cell, bool arc)
{
    paint(g, cell, libraryRowPicture(RowLayout::Expanded, library, c, i, selected, cell.width(), arc));
}

void RowPainter::f_ROW_BOX_ncat(QPainter& g, bool selected, Library_Class& library, std::int64_t c, std::int64_t i,
                                const QRect& cell, bool arc)
{
    paint(g, cell, libraryRowPicture(RowLayout::NamesAndCategories, library, c, i, selected, cell.width(), arc));
}

void RowPainter::f_ROW_BOX_nn(QPainter& g, bool selected, Library_Class& library, std::int64_t c, std::int64_t i,
                              const QRect& cell, bool arc)
{
    paint(g, cell, libraryRowPicture(RowLayout::NamesOnly, library, c, i, selected, cell.width(), arc));
}

void RowPainter::paintCell(QPainter& painter, const QRect& cell, RowCell kind, std::int64_t rowHeight,
                           const VX_Program& program, std::int64_t number, bool selected, bool arc, int margin)
{
    paint(painter, cell,
          rowPicture(kind, List_Module::layoutOf(rowHeight), program, number, selected, cell.width(), margin, arc));
}

void RowPainter::ROW_DRAW_exp(const VX_Program& p, bool selected, std::int64_t n, QPainter& g, const QRect& cell,
                              bool arc, int margin)
{
    paint(g, cell, rowPicture(RowCell::Bank, RowLayout::Expanded, p, n, selected, cell.width(), margin, arc));
}

void RowPainter::ROW_DRAW_ncat(const VX_Program& p, bool selected, std::int64_t n, QPainter& g, const QRect& cell,
                               bool arc)
{
    paint(g, cell, rowPicture(RowCell::Bank, RowLayout::NamesAndCategories, p, n, selected, cell.width(), 0, arc));
}

void RowPainter::ROW_DRAW_nn(const VX_Program& p, bool selected, std::int64_t n, QPainter& g, const QRect& cell,
                             bool arc)
{
    paint(g, cell, rowPicture(RowCell::Bank, RowLayout::NamesOnly, p, n, selected, cell.width(), 0, arc));
}

void RowPainter::x_ROW_DRAW_exp(const VX_Program& p, bool selected, QPainter& g, const QRect& cell, bool arc,
                                int margin)
{
    paint(g, cell, rowPicture(RowCell::Copy, RowLayout::Expanded, p, 0, selected, cell.width(), margin, arc));
}

void RowPainter::x_ROW_DRAW_ncat(const VX_Program& p, bool selected, QPainter& g, const QRect& cell, bool arc)
{
    paint(g, cell, rowPicture(RowCell::Copy, RowLayout::NamesAndCategories, p, 0, selected, cell.width(), 0, arc));
}

void RowPainter::x_ROW_DRAW_nn(const VX_Program& p, bool selected, QPainter& g, const QRect& cell, bool arc)
{
    paint(g, cell, rowPicture(RowCell::Copy, RowLayout::NamesOnly, p, 0, selected, cell.width(), 0, arc));
}

void RowPainter::number_ROW_DRAW_exp(bool selected, std::int64_t row, QPainter& g, const QRect& cell)
{
    paint(g, cell, rowPicture(RowCell::Number, RowLayout::Expanded, VX_Program(), row, selected, cell.width(), 0, false));
}

void RowPainter::number_ROW_DRAW_ncat(bool selected, std::int64_t row, QPainter& g, const QRect& cell)
{
    paint(g, cell,
          rowPicture(RowCell::Number, RowLayout::NamesAndCategories, VX_Program(), row, selected, cell.width(), 0, false));
}

void RowPainter::number_ROW_DRAW_nn(bool selected, std::int64_t row, QPainter& g, const QRect& cell)
{
    paint(g, cell, rowPicture(RowCell::Number, RowLayout::NamesOnly, VX_Program(), row, selected, cell.width(), 0, false));
}

} // namespace vx
