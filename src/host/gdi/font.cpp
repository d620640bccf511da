/*
 * Builds monochrome fonts from two font files with FreeType and caches them. CreateFontIndirect
 * maps a face name to one of two faces and turns the requested height into a pixel em size plus an
 * ascent and descent. It keeps one Font per face, height and bold flag in a registry that lasts
 * for the whole run. Each Font renders a glyph on its first request into ink stored as one byte
 * per pixel, makes it bold by smearing it one pixel right, and caches the result.
 */
#include "host/gdi/font.h"

#include "host/sys/mapped_file.h"
#include "host/text/case.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace host::gdi {
namespace {

// A log-font height of 0 stands for this cell height.
constexpr int kDefaultCellHeight = 16;

const char* fontPath(FontFace face) {
    return face == FontFace::FixedGothic ? "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
                                         : "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
}

// The font file mapped, so that only the parts a glyph needs are read; one
// mapping serves every size.
std::unique_ptr<sys::MappedFile> mapFontFile(FontFace face) {
    const char* path = fontPath(face);
    auto file = sys::MappedFile::open(path);
    if (!file)
        throw std::runtime_error(std::string("font file missing or unreadable: ") + path +
                                 " (install the fonts-ipafont-gothic package)");
    return file;
}

using FontKey = std::tuple<FontFace, int, bool>;

// FreeType, the font files and every font made so far. Kept for the whole run
// (never destroyed), so fonts held by static objects stay usable.
struct Registry {
    FT_Library library = nullptr;
    std::map<FontFace, std::unique_ptr<sys::MappedFile>> files;
    std::map<FontKey, std::shared_ptr<const Font>> fonts;

    Registry() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType failed to start");
    }

    std::span<const std::uint8_t> file(FontFace face) {
        auto it = files.find(face);
        // Each face's file is mapped once, on first use, and stays mapped. Faces made with
        // FT_New_Memory_Face read directly from these bytes, so the mapping must outlive every
        // Font.
        if (it == files.end()) it = files.emplace(face, mapFontFile(face)).first;
        return it->second->bytes();
    }
};

Registry& registry() {
    static Registry* instance = new Registry;
    return *instance;
}

bool isControl(char32_t c) {
    // Control characters, CR, LF and tab among them, get a default Glyph without any FreeType
    // call.
    return c < 0x20 || c == 0x7F;
}

} // namespace

FontFace matchFace(std::string_view faceName) {
    // Both names pass through the same foldCaseWidth, so only a name that folds to the same string
    // picks the fixed face; any other name, the empty one included, gives the proportional face.
    static const std::string fixed = text::foldCaseWidth("ＭＳ ゴシック");
    return text::foldCaseWidth(faceName) == fixed ? FontFace::FixedGothic : FontFace::ProportionalGothic;
}

struct Font::Renderer {
    FT_Face face = nullptr;
    // The cache is mutable because Font::glyph is const yet fills it. References it hands out stay
    // valid, because unordered_map keeps elements in place when it rehashes.
    mutable std::unordered_map<char32_t, Glyph> glyphs;

    ~Renderer() {
        if (face) FT_Done_Face(face);
    }

    Glyph render(char32_t character, bool bold) const {
        Glyph glyph;
        if (isControl(character)) return glyph;
        const FT_UInt index = FT_Get_Char_Index(face, character);
        const FT_GlyphSlot slot = face->glyph;
        // A glyph FreeType cannot load or render comes back as the default Glyph, and the failure
        // is cached like any other result.
        if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
            return glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        // The advance is 26.6 fixed point; adding 32 before the shift rounds it to the nearest
        // pixel. For example, 600 (9.375 px) gives 632 >> 6 = 9.
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.rows = static_cast<int>(bitmap.rows);
        const int width = static_cast<int>(bitmap.width);
        // Bold is the regular glyph drawn twice, one pixel apart.
        const int extra = bold ? 1 : 0;
        // An inkless glyph such as a space keeps width 0, so bold widens its advance but not its
        // ink.
        glyph.width = width > 0 ? width + extra : 0;
        glyph.advance += extra;
        glyph.ink.assign(static_cast<std::size_t>(glyph.width) * glyph.rows, 0);
        for (int y = 0; y < glyph.rows; ++y) {
            const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            std::uint8_t* row = glyph.ink.data() + static_cast<std::size_t>(y) * glyph.width;
            for (int x = 0; x < width; ++x) {
                // Mono bitmaps pack eight pixels per byte, most significant bit first; pitch is
                // the byte step from one source row to the next.
                if ((source[x >> 3] >> (7 - (x & 7))) & 1) {
                    row[x] = 1;
                    // x + 1 stays inside the row because a bold glyph's width is one more than the
                    // source width.
                    if (bold) row[x + 1] = 1;
                }
            }
        }
        return glyph;
    }
};

Font::Font(FontFace face, std::unique_ptr<Renderer> renderer, int ascent, int descent, bool bold)
    : face_(face), renderer_(std::move(renderer)), ascent_(ascent), descent_(descent), bold_(bold) {}

Font::~Font() = default;

const Glyph& Font::glyph(char32_t character) const {
    auto& cache = renderer_->glyphs;
    auto it = cache.find(character);
    // Each character is rendered at most once per Font.
    if (it == cache.end()) it = cache.emplace(character, renderer_->render(character, bold_)).first;
    return it->second;
}

std::shared_ptr<const Font> CreateFontIndirect(const LogFont& logFont) {
    Registry& reg = registry();
    const FontFace face = matchFace(logFont.faceName);
    const int height = logFont.height == 0 ? kDefaultCellHeight : logFont.height;
    // A weight of 600 or more counts as bold; lighter weights share the regular font.
    const bool bold = logFont.weight >= 600;
    const FontKey key{face, height, bold};
    // Requests with the same face, height and bold flag share one Font object.
    if (auto it = reg.fonts.find(key); it != reg.fonts.end()) return it->second;

    const std::span<const std::uint8_t> bytes = reg.file(face);
    auto renderer = std::make_unique<Font::Renderer>();
    if (FT_New_Memory_Face(reg.library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0,
                           &renderer->face) != 0)
        throw std::runtime_error(std::string("font file not readable: ") + fontPath(face));
    const FT_Face ft = renderer->face;
    // Metrics come from the OS/2 table's win ascent and descent when the table exists; otherwise
    // FreeType's ascender and descender are used, with the descender negated because FreeType
    // gives it as a negative number.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    const double unitsPerEm = ft->units_per_EM;
    const double winAscent = os2 ? os2->usWinAscent : ft->ascender;
    const double winDescent = os2 ? os2->usWinDescent : -ft->descender;

    // A cell height covers ascent and descent; a character height is the em.
    int pixelsPerEm = 0;
    int ascent = 0;
    int descent = 0;
    // A positive height is the whole cell. The em is scaled so that ascent plus descent fills it,
    // and descent takes the rounding remainder so the two sum to the height exactly. With height
    // 16, 1000 units per em, and win ascent 880 and descent 120, the em is 16 px, the ascent 14
    // and the descent 2.
    if (height > 0) {
        pixelsPerEm =
            std::max(1, static_cast<int>(std::lround(height * unitsPerEm / (winAscent + winDescent))));
        ascent = static_cast<int>(std::lround(winAscent * pixelsPerEm / unitsPerEm));
        descent = height - ascent;
    } else {
        // A negative height gives the em size directly, and ascent and descent are rounded
        // separately. With the same metrics, -12 gives ascent 11 and descent 1.
        pixelsPerEm = -height;
        ascent = static_cast<int>(std::lround(winAscent * pixelsPerEm / unitsPerEm));
        descent = static_cast<int>(std::lround(winDescent * pixelsPerEm / unitsPerEm));
    }
    // Each size has its own Font and face, so this face is never resized afterwards.
    FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelsPerEm));

    // The registry keeps its own reference, so the font lives for the whole run even after every
    // caller lets go of it.
    std::shared_ptr<const Font> font(new Font(face, std::move(renderer), ascent, descent, bold));
    reg.fonts.emplace(key, font);
    return font;
}

std::shared_ptr<const Font> defaultFont() {
    // This goes through the cache, so each call answers the same Font.
    return CreateFontIndirect(LogFont{});
}

} // namespace host::gdi
