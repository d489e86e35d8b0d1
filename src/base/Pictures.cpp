#include "base/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <algorithm>
#include <string>
#include <unordered_map>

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

// What was made from a resource file, shared by every Pictures object of the
// process for as long as the file keeps its size and modification time. The
// program makes one Pictures object, but each program a test or benchmark
// starts makes its own, and decoding the knob strips again was most of a
// start. Only successes are kept: a missing or broken file is read again at
// the next call, as before.
class MadeFromFiles {
public:
    template <class Make>
    QImage get(const std::filesystem::path& path, std::string_view use, Make make)
    {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (ec)
            return {};
        const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, ec);
        if (ec)
            return {};
        std::string key = path.string();
        key.push_back('\0');
        key.append(use);
        const auto found = m_made.find(key);
        if (found != m_made.end() && found->second.size == size && found->second.time == time)
            return found->second.image;
        QImage image = make();
        if (image.isNull())
            m_made.erase(key);
        else
            m_made[key] = Made{size, time, image};
        return image;
    }

    void clear() { m_made.clear(); }

private:
    struct Made {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        QImage image;
    };
    std::unordered_map<std::string, Made> m_made;
};

MadeFromFiles& madeFromFiles()
{
    static MadeFromFiles made;
    return made;
}

// The picture of a file at that device pixel ratio (set here, so the shared
// pixels are never copied to change it).
QImage decodeFile(const std::filesystem::path& path, qreal ratio = 1.0)
{
    if (path.empty())
        return {};
    return madeFromFiles().get(path, ratio > 1.0 ? "decoded twice" : "decoded", [&] {
        QImage image = decode(Resources::readWholeFile(path));
        if (!image.isNull())
            image.setDevicePixelRatio(ratio);
        return image;
    });
}

} // namespace

void Pictures::forgetSharedPictures()
{
    madeFromFiles().clear();
}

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

    pic = decodeFile(m_resources.filePath(pictureFileName(id)));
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
        m_twice[index] = decodeFile(m_resources.filePath(pictureFileName2x(id)), 2.0);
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
    const std::filesystem::path path = m_resources.filePath(ResourceFile::basicrez);
    const std::string use = "strip " + std::to_string(layout.image.offset) + " " + std::to_string(layout.mask.offset);
    QImage strip;
    if (!path.empty())
        strip = madeFromFiles().get(path, use, [&] {
            const Block& all = m_resources.basicrez();
            return get_PicMem(sliceRange(all, layout.image), sliceRange(all, layout.mask));
        });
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
    return decodeFile(m_resources.filePath(fileName), 2.0);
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
