#include "base/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <algorithm>

namespace vx {

std::filesystem::path defaultResourcesFolder()
{
    if (!QCoreApplication::instance())
        return {};
    QDir dir(QCoreApplication::applicationDirPath());
    if (!dir.cdUp())
        return {};
    return std::filesystem::path(dir.filePath(QStringLiteral("Resources")).toStdString());
}

namespace {

QImage decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return {};
    // fromData takes an int length; the resource files are far below that.
    if (bytes.size() > static_cast<std::size_t>(kMaxResourceFileSize))
        return {};
    QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

Pictures::Pictures(Resources& resources)
    : m_resources(resources)
{
}

const QImage& Pictures::picture(PictureId id)
{
    const auto index = static_cast<std::size_t>(id);
    QImage& pic = m_pics[index];
    if (!pic.isNull())
        return pic;

    const Block bytes = Resources::readWholeFile(m_resources.filePath(pictureFileName(id)));
    pic = decode(bytes);
    if (!pic.isNull())
        return pic;

    // Not there (yet): the next call tries the file again.
    QImage& stand = m_placeholders[index];
    if (stand.isNull()) {
        const PictureInfo& info = pictureInfo(id);
        stand = placeholder(info.width, info.height);
    }
    return stand;
}

bool Pictures::isLoaded(PictureId id) const
{
    return !m_pics[static_cast<std::size_t>(id)].isNull();
}

const QImage& Pictures::picture2x(PictureId id)
{
    const auto index = static_cast<std::size_t>(id);
    if (!m_twiceLooked[index]) {
        m_twiceLooked[index] = true;
        m_twice[index] = decode(Resources::readWholeFile(m_resources.filePath(pictureFileName2x(id))));
        if (!m_twice[index].isNull())
            m_twice[index].setDevicePixelRatio(2.0);
    }
    return m_twice[index];
}

QImage Pictures::placeholder(int width, int height)
{
    if (width < 1 || height < 1)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x5a, 0x5d, 0x61));
    return image;
}

QImage Pictures::withMask(const QImage& source, const QImage& mask)
{
    if (source.isNull())
        return {};
    QImage result = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull())
        return result;

    // The colours are taken unpremultiplied, so a pixel keeps its colour and
    // only changes its opacity.
    const QImage colours = source.convertToFormat(QImage::Format_ARGB32);
    const QImage grey = mask.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(result.width(), grey.width());
    const int height = std::min(result.height(), grey.height());
    for (int y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(grey.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int alpha = 255 - qGray(m[x]);
            dst[x] = qPremultiply(qRgba(qRed(src[x]), qGreen(src[x]), qBlue(src[x]), alpha));
        }
    }
    return result;
}

QImage Pictures::get_PicMem(std::span<const std::uint8_t> image, std::span<const std::uint8_t> mask)
{
    const QImage picture = decode(image);
    if (picture.isNull())
        return {};
    if (mask.size() <= 10)
        return picture;
    return withMask(picture, decode(mask));
}

QImage Pictures::stripFromBasicrez(const KnobStripLayout& layout)
{
    const Block& all = m_resources.basicrez();
    QImage strip = get_PicMem(sliceRange(all, layout.image), sliceRange(all, layout.mask));
    if (strip.isNull())
        return placeholder(layout.width(), layout.height());
    return strip;
}

void Pictures::init_Knobs()
{
    Vortalux_Knob_FX_Filmstrip = stripFromBasicrez(Basicrez::kFxStrip);
    Vortalux_Knob_LG = stripFromBasicrez(Basicrez::kLargeStrip);
    Vortalux_Knob_SM = stripFromBasicrez(Basicrez::kSmallStrip);
}

QImage Pictures::maskedCopy(PictureId source, PictureId mask)
{
    // A source that failed gives its placeholder, so the copy still has the
    // expected size; a mask that failed is not applied (the copy stays opaque).
    const QImage& picture = this->picture(source);
    const QImage& maskPicture = this->picture(mask);
    return withMask(picture, isLoaded(mask) ? maskPicture : QImage());
}

QImage Pictures::twiceMaskedCopy(PictureId source, PictureId mask)
{
    const QImage& picture = picture2x(source);
    const QImage& maskPicture = picture2x(mask);
    if (picture.isNull() || maskPicture.isNull())
        return {};
    QImage result = withMask(picture, maskPicture);
    result.setDevicePixelRatio(2.0);
    return result;
}

QImage Pictures::twiceStrip(std::string_view fileName)
{
    QImage strip = decode(Resources::readWholeFile(m_resources.filePath(fileName)));
    if (!strip.isNull())
        strip.setDevicePixelRatio(2.0);
    return strip;
}

void Pictures::InitPics(qreal ratio)
{
    if (ratio > 1.0)
        twice();
    else
        ensureSingle();
}

void Pictures::ensureSingle()
{
    if (m_singleBuilt)
        return;
    m_singleBuilt = true;
    init_Knobs();
    LED_v_x_v_ON = maskedCopy(PictureId::LED_vx_v_ON, PictureId::LED_vx_v_Mask);
    LED_v_x_v_OFF = maskedCopy(PictureId::LED_vx_v_OFF, PictureId::LED_vx_v_Mask);
    LED_v_x_h_ON = maskedCopy(PictureId::LED_vx_h_ON, PictureId::LED_vx_h_Mask);
    LED_v_x_h_OFF = maskedCopy(PictureId::LED_vx_h_OFF, PictureId::LED_vx_h_Mask);
    FX_selImg = maskedCopy(PictureId::FXselImg, PictureId::FXselImg_mask);
}

const Pictures::Twice& Pictures::twice()
{
    if (m_twiceBuilt)
        return m_twiceSet;
    m_twiceBuilt = true;
    Twice& t = m_twiceSet;
    t.LED_v_x_v_ON = twiceMaskedCopy(PictureId::LED_vx_v_ON, PictureId::LED_vx_v_Mask);
    t.LED_v_x_v_OFF = twiceMaskedCopy(PictureId::LED_vx_v_OFF, PictureId::LED_vx_v_Mask);
    t.LED_v_x_h_ON = twiceMaskedCopy(PictureId::LED_vx_h_ON, PictureId::LED_vx_h_Mask);
    t.LED_v_x_h_OFF = twiceMaskedCopy(PictureId::LED_vx_h_OFF, PictureId::LED_vx_h_Mask);
    t.FX_selImg = twiceMaskedCopy(PictureId::FXselImg, PictureId::FXselImg_mask);
    t.Vortalux_Knob_SM = twiceStrip(ResourceFile::knobSmall2x);
    t.Vortalux_Knob_LG = twiceStrip(ResourceFile::knobLarge2x);
    t.Vortalux_Knob_FX_Filmstrip = twiceStrip(ResourceFile::knobEffect2x);
    return m_twiceSet;
}

} // namespace vx
