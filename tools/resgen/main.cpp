// The resource generator: writes every file of the resources folder.
//
//   vx_resgen <resources folder> <README.md to place beside them>
//
// Everything is drawn or computed from fixed seeds, so two runs write
// identical files. Any failure (a picture of the wrong size, an encoded
// knob strip longer than its range in `basicrez`, a file that cannot be
// written) ends the run with a message and exit status 1, which fails the
// build.

#include "Art.h"
#include "Draw.h"
#include "ProgramSets.h"

#include "base/Resources.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using resgen::Block;

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // BMP files are stored opaque, 24 bits a pixel.
    const QImage stored = qstrcmp(format, "bmp") == 0 ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!stored.save(&buffer, format))
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    return bytes;
}

void writeFile(const QString& path, const char* data, qsizetype size)
{
    // Unbuffered, so a write the disk cuts short says so here: a buffered
    // small file would only be written by commit(), which renames it even
    // when that write failed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(data, size) != size || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    writeFile(path, bytes.constData(), bytes.size());
}

void writeFile(const QString& path, const Block& bytes)
{
    writeFile(path, reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QString inFolder(const QDir& folder, std::string_view name)
{
    return folder.filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// Every picture at its catalogue size, then again at twice that size
// ("<name>@2x.<extension>") for screens of device pixel ratio above 1.
void writePictures(const QDir& folder)
{
    for (const int scale : {1, 2}) {
        resgen::setDrawScale(scale);
        for (const vx::PictureInfo& info : vx::kPictures) {
            const QImage image = resgen::drawPicture(info.id);
            if (image.width() != info.width * scale || image.height() != info.height * scale)
                throw std::runtime_error("picture " + std::string(info.name) + " is not drawn at its catalogue size");
            const std::string ext(info.extension);
            const std::string name = scale == 1 ? vx::pictureFileName(info.id) : vx::pictureFileName2x(info.id);
            writeFile(inFolder(folder, name), encode(image, ext.c_str()));
        }
    }
    resgen::setDrawScale(1);
}

void writeTwiceKnobStrips(const QDir& folder)
{
    resgen::setDrawScale(2);
    const struct {
        resgen::KnobKind kind;
        const vx::KnobStripLayout& layout;
        std::string_view file;
    } strips[] = {
        {resgen::KnobKind::Effect, vx::Basicrez::kFxStrip, vx::ResourceFile::knobEffect2x},
        {resgen::KnobKind::Large, vx::Basicrez::kLargeStrip, vx::ResourceFile::knobLarge2x},
        {resgen::KnobKind::Small, vx::Basicrez::kSmallStrip, vx::ResourceFile::knobSmall2x},
    };
    for (const auto& strip : strips)
        writeFile(inFolder(folder, strip.file), encode(resgen::drawKnobStripPicture(strip.kind, strip.layout), "png"));
    resgen::setDrawScale(1);
}

// Places an encoded image at its range, zero-padded; an image that does not
// fit its range is an error.
void place(Block& file, const vx::ByteRange& range, const QByteArray& encoded, const char* what)
{
    if (static_cast<std::size_t>(encoded.size()) > range.length)
        throw std::runtime_error(std::string(what) + " is longer than its range in basicrez");
    std::copy(encoded.begin(), encoded.end(), file.begin() + static_cast<std::ptrdiff_t>(range.offset));
}

void writeBasicrez(const QDir& folder)
{
    Block file(vx::Basicrez::kTotalSize, 0);
    const struct {
        resgen::KnobKind kind;
        const vx::KnobStripLayout& layout;
        const char* name;
    } strips[] = {
        {resgen::KnobKind::Effect, vx::Basicrez::kFxStrip, "the effect knob strip"},
        {resgen::KnobKind::Large, vx::Basicrez::kLargeStrip, "the large knob strip"},
        {resgen::KnobKind::Small, vx::Basicrez::kSmallStrip, "the small knob strip"},
    };
    for (const auto& strip : strips) {
        const resgen::StripImages images = resgen::drawKnobStrip(strip.kind, strip.layout);
        place(file, strip.layout.image, encode(images.image, "png"), strip.name);
        place(file, strip.layout.mask, encode(images.mask, "png"), strip.name);
    }
    writeFile(inFolder(folder, vx::ResourceFile::basicrez), file);
}

void writePrograms(const QDir& folder)
{
    writeFile(inFolder(folder, vx::ResourceFile::thevorta), resgen::factoryFile(false));
    writeFile(inFolder(folder, vx::ResourceFile::thevorta_arc), resgen::factoryFile(true));
    writeFile(inFolder(folder, vx::ResourceFile::Dravik_Vortalux_Private_Collection_Best_of_the_1980s),
              resgen::soundSetFile("DRAVIK", 0xd4a7'1980ull));
    writeFile(inFolder(folder, vx::ResourceFile::Retro_SIGILS), resgen::soundSetFile("SIGILS", 0x5161'1500ull));
}

void copyReadme(const QDir& folder, const QString& readme)
{
    QFile in(readme);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + readme.toStdString());
    writeFile(inFolder(folder, vx::ResourceFile::readme), in.readAll());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vx_resgen <resources folder> <README.md>\n");
        return 2;
    }
    // Drawing text needs the font database of a GUI application; no window
    // is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    try {
        const QString target = QString::fromLocal8Bit(argv[1]);
        if (!QDir().mkpath(target))
            throw std::runtime_error("cannot create " + target.toStdString());
        const QDir folder(target);
        writePictures(folder);
        writeBasicrez(folder);
        writeTwiceKnobStrips(folder);
        writePrograms(folder);
        copyReadme(folder, QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vx_resgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
