#pragma once
// The files that come with the application in its resources folder: the
// factory data of both models, the two sound sets, the knob-strip file
// `basicrez` and the 82 pictures. The program only ever reads them.
//
// The resources folder is "Resources" in the parent of the folder that holds
// the executable (<build>/bin/vortalux-editor finds <build>/Resources).
//
// Each data file has one accessor named after the file without its
// extension. An accessor reads its file on its first call, whatever happens,
// and hands out the same cached bytes on every later call: the file system
// is touched once per file and run. A missing, unreadable or oversized file
// gives empty bytes, and keeps giving them for the run.
//
// This header also holds the catalogue of pictures (name, extension and the
// size the generator draws them at) and the byte map of `basicrez`; the
// resource generator, the picture loader and the tests all read them here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

using Block = std::vector<std::uint8_t>;

// Files read whole are capped: anything longer is refused as empty bytes.
inline constexpr std::uintmax_t kMaxResourceFileSize = 64u * 1024u * 1024u;

// File names in the resources folder.
namespace ResourceFile {
inline constexpr std::string_view thevorta = "thevorta.dat";
inline constexpr std::string_view thevorta_arc = "thevorta_arc.dat";
inline constexpr std::string_view Dravik_Vortalux_Private_Collection_Best_of_the_1980s =
    "Dravik_Vortalux_Private_Collection_Best_of_the_1980s.vxubn";
inline constexpr std::string_view Retro_SIGILS = "Retro_SIGILS.vxubn";
inline constexpr std::string_view basicrez = "basicrez";
inline constexpr std::string_view readme = "README.md";
// The knob strips drawn at twice their size, with their opacity (PNG), for
// screens of device pixel ratio above 1; the layouts stay those of basicrez.
inline constexpr std::string_view knobSmall2x = "Vortalux_Knob_SM@2x.png";
inline constexpr std::string_view knobLarge2x = "Vortalux_Knob_LG@2x.png";
inline constexpr std::string_view knobEffect2x = "Vortalux_Knob_FX_Filmstrip@2x.png";
} // namespace ResourceFile

// The program files among the resources are tagged images (see
// files/TaggedData.h): the factory data holds a "VortaluxData" section of 300
// records (94,852 bytes), each sound set a "VortaluxBank" section of 100
// records (31,652 bytes).

// A stretch of bytes inside a file: offset and length, both in bytes.
struct ByteRange {
    std::size_t offset;
    std::size_t length;
};

// The part of data that a range covers. A range that runs past the end gives
// only the bytes present (possibly none); it never reads past the end.
std::span<const std::uint8_t> sliceRange(std::span<const std::uint8_t> data, ByteRange range);

// `basicrez`: six encoded images back to back from byte 4096; bytes 0-4095
// are never read (the generator writes zeros). Each range holds one complete
// encoded image (PNG), zero-padded to the range's length.
//
//   offset    length    content
//   4096      304854    effect knob strip, image
//   308950    261174    effect knob strip, mask
//   570124    1095824   large knob strip, image
//   1665948   1095824   large knob strip, mask
//   2761772   508256    small knob strip, image
//   3270028   508256    small knob strip, mask
//   total     3778284
//
// Masks are grey pictures of the image's size: black is opaque, white is
// transparent, the grey levels between are partial opacity.
struct KnobStripLayout {
    ByteRange image;
    ByteRange mask;
    int frameWidth;   // pixels of one frame
    int frameHeight;
    int pitch;        // x of frame n is pitch * n
    int frames;       // frames the generator draws side by side
    // Width and height of the whole strip as the generator draws it.
    constexpr int width() const { return pitch * (frames - 1) + frameWidth; }
    constexpr int height() const { return frameHeight; }
};

namespace Basicrez {
inline constexpr std::size_t kFreeBytes = 4096;
inline constexpr std::size_t kTotalSize = 3778284;
// The effect-type strip: frame n shows value n (effect types 0-5; two spare frames).
inline constexpr KnobStripLayout kFxStrip{{4096, 304854}, {308950, 261174}, 120, 120, 121, 8};
// Large and small knobs: 55 frames, frame 0 the minimum, frame 54 the maximum.
inline constexpr KnobStripLayout kLargeStrip{{570124, 1095824}, {1665948, 1095824}, 81, 81, 82, 55};
inline constexpr KnobStripLayout kSmallStrip{{2761772, 508256}, {3270028, 508256}, 56, 56, 56, 55};
inline constexpr int kKnobFrames = 55;
} // namespace Basicrez

// The pictures, one entry per file: X(name, extension, width, height). The
// accessor of a picture is named after it; the file is "<name>.<extension>".
// Width and height are the size the generator draws; the users of each
// picture rely on at least that size (see the comments beside the groups).
#define VX_PICTURE_LIST(X)                                                                      \
    /* arrow buttons: faces placed for exactly 28 x 31 */                                       \
    X(Arrowleft, png, 28, 31)                                                                   \
    X(Arrowright, png, 28, 31)                                                                  \
    /* push-button ends: L drawn at its own size (wider than any button - 10), R 10 wide; */    \
    /* the 2 x 15 column of ButtSlvL at x 5 also textures the scroll bars */                    \
    X(ButtSlvL, png, 400, 15)                                                                   \
    X(ButtSlvR, png, 10, 15)                                                                    \
    X(ButtSlvL18, png, 400, 18)                                                                 \
    X(ButtSlvR18, png, 10, 18)                                                                  \
    X(msButtSlvL, png, 300, 16)                                                                 \
    X(msButtSlvR, png, 10, 16)                                                                  \
    X(msButtSlvL18, png, 300, 18)                                                               \
    X(msButtSlvR18, png, 10, 18)                                                                \
    /* LED check boxes: a 12-pixel-high lamp, caption from x 24 */                              \
    X(LED_Ch0, bmp, 20, 12)                                                                     \
    X(LED_Ch1, bmp, 20, 12)                                                                     \
    /* program display screen, drawn from (0, 0, 180, 76) */                                    \
    X(LCD_Back, png, 180, 76)                                                                   \
    /* scroll bars: 16-pixel ends, 42-pixel thumbs */                                           \
    X(Top_Ver, png, 16, 16)                                                                     \
    X(Bottom_Ver, png, 16, 16)                                                                  \
    X(Thumb_Ver, bmp, 16, 42)                                                                   \
    X(Left_Hor, png, 16, 16)                                                                    \
    X(right_Hor, png, 16, 16)                                                                   \
    X(Thumb_Hor, bmp, 42, 16)                                                                   \
    /* splash and about panel: texts at (200, 32), (466, 230), (336, 250); credits in */       \
    /* x 590-720, y 20-81; the support caption below the picture from y 290 */                  \
    X(Vortalux_Splashscreen_TS, png, 760, 280)                                                  \
    /* model backgrounds: every control and panel slice, and the 300 x 300 tile at */           \
    /* (0, 700) used below the picture's height */                                              \
    X(vxBack, png, 1300, 1000)                                                                  \
    X(arcBack, png, 1300, 1000)                                                                 \
    /* key-zone strip: 128 keys at 25 pixels an octave */                                       \
    X(uOct127, bmp, 269, 18)                                                                    \
    X(uOct127drk, bmp, 269, 18)                                                                 \
    /* value displays: L cut to (width - 20), R 20 wide */                                      \
    X(Display_sm_L, png, 300, 51)                                                               \
    X(Display_sm_R, png, 20, 51)                                                                \
    X(Display_md_L, png, 300, 65)                                                               \
    X(Display_md_R, png, 20, 65)                                                                \
    X(Display_tn_L, png, 300, 41)                                                               \
    X(Display_tn_R, png, 20, 41)                                                                \
    /* value boxes: L cut to (width - 1), R the 1-pixel right edge */                           \
    X(LabelBoxL, png, 300, 19)                                                                  \
    X(LabelBoxR, png, 1, 19)                                                                    \
    /* indicator LEDs kept by every parameter control (stored, not drawn) */                    \
    X(IledR0, png, 12, 12)                                                                      \
    X(IledR1, png, 12, 12)                                                                      \
    X(IledR2, png, 12, 12)                                                                      \
    X(LED_Rect0, png, 20, 12)                                                                   \
    X(LED_Rect1, png, 20, 12)                                                                   \
    /* favourite slot of the global parameters: lines at baselines 13 and 26 */                 \
    X(LabelGFav, png, 96, 32)                                                                   \
    /* envelope graph background (218 x 80 graphs) and its frame on the panels */              \
    X(EnvBkNew, png, 218, 80)                                                                   \
    X(Vortalux_Logo_200, png, 200, 56)                                                          \
    X(ENV_Back, png, 240, 96)                                                                   \
    X(SmallArr, png, 12, 12)                                                                    \
    /* program-list rows: drawn from (0, 0, 240, row height) */                                 \
    X(MoLCD, bmp, 240, 48)                                                                      \
    X(MoLCD_sm, bmp, 240, 20)                                                                   \
    /* send icon: its click area is 42 x 15 */                                                  \
    X(SendPh_up, png, 42, 15)                                                                   \
    X(morphpic, png, 170, 170)                                                                  \
    /* lock toggle: open lock at x 0-11, closed at x 12-23 */                                   \
    X(lockBut, png, 24, 12)                                                                     \
    /* templates window */                                                                      \
    X(grayBack, bmp, 1600, 74)                                                                  \
    X(Plistrow, bmp, 208, 45)                                                                   \
    X(TimbAbut, png, 64, 21)                                                                    \
    X(TimbBbut, png, 64, 21)                                                                    \
    /* on-screen piano: white keys 18 wide and as high as the 94-pixel canvas, */               \
    /* transparent where a black key overlaps them; black keys 11 x 63 */                       \
    X(key_Cu, png, 18, 94)                                                                      \
    X(key_Du, png, 18, 94)                                                                      \
    X(key_Eu, png, 18, 94)                                                                      \
    X(key_Fu, png, 18, 94)                                                                      \
    X(key_Gu, png, 18, 94)                                                                      \
    X(key_Au, png, 18, 94)                                                                      \
    X(key_Bu, png, 18, 94)                                                                      \
    X(key_Cd, png, 18, 94)                                                                      \
    X(key_Dd, png, 18, 94)                                                                      \
    X(key_Ed, png, 18, 94)                                                                      \
    X(key_Fd, png, 18, 94)                                                                      \
    X(key_Gd, png, 18, 94)                                                                      \
    X(key_Ad, png, 18, 94)                                                                      \
    X(key_Bd, png, 18, 94)                                                                      \
    X(key_Su, bmp, 11, 63)                                                                      \
    X(key_Sd, bmp, 11, 63)                                                                      \
    /* wheels: the track's height (90) and the thumb's set the travel */                        \
    X(SliderVBlue, bmp, 18, 90)                                                                 \
    X(ThumbBlue, bmp, 10, 12)                                                                   \
    /* key picker: 63 pixels an octave, white keys 9 apart, black keys 29 high */               \
    X(OctaveLG127, bmp, 676, 48)                                                                \
    X(keyGB, bmp, 9, 48)                                                                        \
    X(keyGC, bmp, 9, 48)                                                                        \
    X(keyGD, bmp, 9, 48)                                                                        \
    X(keyGS, bmp, 7, 29)                                                                        \
    /* sources of the start-up pictures with masks */                                           \
    X(LED_vx_v_ON, bmp, 28, 50)                                                                 \
    X(LED_vx_v_OFF, bmp, 28, 50)                                                                \
    X(LED_vx_v_Mask, bmp, 28, 50)                                                               \
    X(LED_vx_h_ON, bmp, 36, 15)                                                                 \
    X(LED_vx_h_OFF, bmp, 36, 15)                                                                \
    X(LED_vx_h_Mask, bmp, 36, 15)                                                               \
    /* effect selector: four 40 x 13 frames at y 0, 14, 28, 42 */                               \
    X(FXselImg, bmp, 40, 55)                                                                    \
    X(FXselImg_mask, bmp, 40, 55)

enum class PictureId : int {
#define VX_PICTURE_ENUM(name, ext, w, h) name,
    VX_PICTURE_LIST(VX_PICTURE_ENUM)
#undef VX_PICTURE_ENUM
};

struct PictureInfo {
    PictureId id;
    std::string_view name;       // the accessor's name, the file name without extension
    std::string_view extension;  // "png" or "bmp"
    int width;
    int height;
};

inline constexpr std::array kPictures{
#define VX_PICTURE_INFO(name, ext, w, h) PictureInfo{PictureId::name, #name, #ext, w, h},
    VX_PICTURE_LIST(VX_PICTURE_INFO)
#undef VX_PICTURE_INFO
};

inline constexpr std::size_t kPictureCount = kPictures.size();
static_assert(kPictureCount == 82, "one entry per picture file");

constexpr std::size_t countPictures(std::string_view extension)
{
    std::size_t n = 0;
    for (const PictureInfo& info : kPictures)
        n += info.extension == extension ? 1 : 0;
    return n;
}
static_assert(countPictures("png") == 55 && countPictures("bmp") == 27);

constexpr const PictureInfo& pictureInfo(PictureId id)
{
    return kPictures[static_cast<std::size_t>(id)];
}

// The picture of that name (the file name without its extension, compared
// exactly), or nothing for a name that is not in the catalogue.
constexpr std::optional<PictureId> findPicture(std::string_view name)
{
    for (const PictureInfo& info : kPictures) {
        if (info.name == name)
            return info.id;
    }
    return std::nullopt;
}

// "<name>.<extension>".
std::string pictureFileName(PictureId id);
// "<name>@2x.<extension>": the picture drawn at twice its size, for screens
// of device pixel ratio above 1.
std::string pictureFileName2x(PictureId id);

// The data files of the resources folder, each read once.
class Resources {
public:
    // Reads from the given folder; an empty path stands for no folder at all,
    // and every accessor then gives empty bytes.
    explicit Resources(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return m_folder; }
    // The path of a file in the resources folder (empty without a folder).
    std::filesystem::path filePath(std::string_view fileName) const;

    // Factory data of the Vortalux ("thevorta.dat") and of the Vortalux ARC.
    const Block& thevorta();
    const Block& thevorta_arc();
    // The two sound sets (user-bank files of 100 programs).
    const Block& Dravik_Vortalux_Private_Collection_Best_of_the_1980s();
    const Block& Retro_SIGILS();
    // The knob strips' images and masks (layout above).
    const Block& basicrez();

    // The whole content of a file, byte for byte; empty when the file is
    // missing, unreadable, not a regular file or longer than the cap.
    static Block readWholeFile(const std::filesystem::path& path,
                               std::uintmax_t cap = kMaxResourceFileSize);

private:
    struct Cached {
        Block permaText;     // the file's bytes; empty until read, or when the read failed
        bool loaded = false; // true once the one attempt to read has been made
    };
    const Block& cached(Cached& entry, std::string_view fileName);

    std::filesystem::path m_folder;
    Cached m_thevorta;
    Cached m_thevortaArc;
    Cached m_dravik;
    Cached m_retroSigils;
    Cached m_basicrez;
};

} // namespace vx
