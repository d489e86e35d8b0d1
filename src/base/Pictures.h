#pragma once
// The pictures that come with the application, and the start-up pictures
// made from them.
//
// One accessor per picture file (named after the file, see VX_PICTURE_LIST in
// Resources.h). An accessor decodes its file on first success and returns the
// same QImage to every caller from then on, so painting never touches the
// file system after the first use. While a file is missing or cannot be
// decoded the accessor returns a neutral placeholder of the picture's
// catalogue size (so layouts that rely on the size still work) and tries the
// file again at its next call; nothing is reported and start-up never stops.
//
// The start-up pictures are the three knob strips cut out of `basicrez` and
// the LED and effect-selector pictures with their masks, at ratio 1, and the
// same drawn at twice the size for screens of device pixel ratio 2. Each
// density is built as a whole on its first use: InitPics builds the one of
// the screen in use at start-up, the other follows only if a screen of that
// density shows a control. Single pictures are decoded one by one, each at
// the density first asked for. A mask is
// a grey picture whose black means opaque and white transparent; it becomes
// the picture's alpha channel (alpha = 255 - grey level). Every picture here
// is QImage::Format_ARGB32_Premultiplied.

#include <QCursor>
#include <QImage>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "base/Resources.h"

namespace vx {

// "Resources" in the parent of the folder that holds the running executable;
// empty when no application object exists yet.
std::filesystem::path defaultResourcesFolder();

class Pictures {
public:
    // Pictures from the resources' folder; `basicrez` from the resources'
    // accessor. The resources object must outlive this one.
    explicit Pictures(Resources& resources);

    // The picture, decoded on first success; the placeholder until then.
    const QImage& picture(PictureId id);
    // True once the picture's file has been decoded.
    bool isLoaded(PictureId id) const;
    // The twice-size version of the picture ("<name>@2x.<extension>", device
    // pixel ratio 2) for screens of device pixel ratio above 1; a null image
    // when the resources have none. Looked for once per run.
    const QImage& picture2x(PictureId id);

#define VX_PICTURE_ACCESSOR(name, ext, w, h) \
    const QImage& name() { return picture(PictureId::name); }
    VX_PICTURE_LIST(VX_PICTURE_ACCESSOR)
#undef VX_PICTURE_ACCESSOR

    // Builds the start-up pictures of a screen of that device pixel ratio:
    // the knob strips, then the five masked pictures, at ratio 1 (the fields
    // below; missing sources give placeholders of the expected sizes) or,
    // for a ratio above 1, at twice the size where the resources have them.
    // Called by the start-up with the screen's ratio; building is done once.
    void InitPics(qreal ratio = 1.0);
    // The start-up pictures at ratio 1 (the fields below), built on first call.
    void ensureSingle();
    // Cuts the effect, large and small knob strips out of `basicrez`.
    void init_Knobs();

    // One picture with mask from two encoded images: the image decoded at
    // its own size, and, when the mask block is longer than 10 bytes, the
    // decoded mask applied over it from (0, 0) (cut at the image's edges).
    // A null image when the image block cannot be decoded; a mask that
    // cannot be decoded leaves the picture opaque.
    static QImage get_PicMem(std::span<const std::uint8_t> image, std::span<const std::uint8_t> mask);
    // A copy of source (its size, ARGB32 premultiplied) whose alpha comes
    // from mask where the mask covers it; pixels the mask does not reach
    // keep their own opacity.
    static QImage withMask(const QImage& source, const QImage& mask);
    // A grey placeholder of the given size (nothing for a size below 1).
    static QImage placeholder(int width, int height);

    // Pictures made from a file are shared by every Pictures object of the
    // process while the file is unchanged; this forgets them, so the next
    // object decodes its files as a first start does (for measurements).
    static void forgetSharedPictures();

    // The cross cursor yields no cursor on this platform: controls that ask
    // for it keep the standard pointer.
    static std::optional<QCursor> MousePointer_Cross() { return std::nullopt; }

    // Start-up pictures at ratio 1, empty until built (ensureSingle).
    QImage LED_v_x_v_ON;    // category buttons, lit (28 x 50)
    QImage LED_v_x_v_OFF;   // category buttons, dark
    QImage LED_v_x_h_ON;    // LED buttons and step grids, lit (36 x 15)
    QImage LED_v_x_h_OFF;   // the same, dark
    QImage FX_selImg;       // four 40 x 13 selector frames at y 0, 14, 28, 42
    QImage Vortalux_Knob_SM;            // frame n: 56 x 56 at x 56 n (frames 0-54)
    QImage Vortalux_Knob_LG;            // frame n: 81 x 81 at x 82 n (frames 0-54)
    QImage Vortalux_Knob_FX_Filmstrip;  // frame n: 120 x 120 at x 121 n (value n)

    // The same start-up pictures drawn at twice the size (device pixel ratio
    // 2, so their logical geometry is the one above); null where the
    // resources hold no twice-size source.
    struct Twice {
        QImage LED_v_x_v_ON, LED_v_x_v_OFF, LED_v_x_h_ON, LED_v_x_h_OFF, FX_selImg;
        QImage Vortalux_Knob_SM, Vortalux_Knob_LG, Vortalux_Knob_FX_Filmstrip;
    };
    // Built on first call.
    const Twice& twice();
    // Which densities of the start-up pictures have been built (for tests).
    bool singleBuilt() const { return m_singleBuilt; }
    bool twiceBuilt() const { return m_twiceBuilt; }

private:
    QImage stripFromBasicrez(const KnobStripLayout& layout);
    QImage maskedCopy(PictureId source, PictureId mask);
    QImage twiceMaskedCopy(PictureId source, PictureId mask);
    QImage twiceStrip(std::string_view fileName);

    Resources& m_resources;
    std::array<QImage, kPictureCount> m_pics;
    std::array<QImage, kPictureCount> m_placeholders;
    std::array<QImage, kPictureCount> m_twice;
    std::array<bool, kPictureCount> m_twiceLooked{};
    Twice m_twiceSet;
    bool m_singleBuilt = false;
    bool m_twiceBuilt = false;
};

} // namespace vx
