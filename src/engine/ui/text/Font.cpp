/*
 * Turns styled characters into positioned glyphs, and single glyphs into coverage images. Shape
 * cuts the text into runs that one font file can draw, has ShapeRun append the glyphs of each, and
 * lastly lets MarkLineBreaks flag where lines may begin. The glyphs carry indices into the whole
 * text, and this links the three steps. Rasterize works from a glyph's identity alone, and takes
 * its outline from the same file that shaped it. Shaping and drawing reuse buffers and glyph slots
 * held in the state, so calls must not overlap.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/core/Statics.h"
#include "engine/core/Unicode.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

/// In order of preference.
constexpr std::array FaceFiles{"fonts/Quicksand-Bold.ttf", "fonts/DejaVuSans-Bold.ttf"};

/// How much wider the strokes of bold text are, in ems.
constexpr float BoldGain = 0.035f;
constexpr float SubpixelsPerPixel = 64;

template <auto Destroy>
struct Deleter {
    template <class T>
    void operator()(T* handle) const {
        Destroy(handle);
    }
};
template <class T, auto Destroy>
using Handle = std::unique_ptr<T, Deleter<Destroy>>;

/// One font file, open both for shaping and for drawing.
struct Face {
    Face(FT_Library library, const char* file) : bytes(Files::Read(file)) {
        FT_Face opened = nullptr;
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), 0, &opened) != 0) {
            throw ContentError(std::string(file) + ": not a font");
        }
        outlines.reset(opened);
        // The blob refers to `bytes` without copying them. The blob and the face may go at the end
        // of the constructor, since HarfBuzz counts references and the font keeps what it needs.
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()),
                                                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(tables.get()));
    }

    // Index 0 is the glyph for missing characters.
    bool Has(char32_t codePoint) const { return FT_Get_Char_Index(outlines.get(), codePoint) != 0; }
    // A HarfBuzz font is scaled to its units per em unless told otherwise, so dividing by that
    // number gives ems.
    float ToEms(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }

    // Both libraries read from this memory for as long as they are open. It is declared first so
    // that it is destroyed last, and it must not change after the constructor.
    std::string bytes;
    Handle<FT_FaceRec, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

bool IsBlank(char32_t codePoint) {
    return Unicode::IsWhiteSpace(codePoint) || Unicode::IsControl(codePoint);
}

/// Accents and invisible joiners have to be shaped together with what they follow.
bool ClingsToPrevious(char32_t codePoint) {
    const auto character = static_cast<UChar32>(codePoint);
    return u_hasBinaryProperty(character, UCHAR_GRAPHEME_EXTEND) != 0 ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

GrayImage CopyCoverage(const FT_Bitmap& bitmap) {
    GrayImage image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height; ++y) {
        // Rows in the bitmap lie `pitch` bytes apart, which can be more than its width, while
        // those of the image are packed.
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, image.width, &image.At(0, y));
    }
    return image;
}

UntilQuit<Font> SharedFont;

} // namespace

struct Font::State {
    std::uint8_t FaceFor(char32_t codePoint) const;
    void ShapeRun(std::span<const StyledCharacter> characters, std::size_t begin, std::size_t end, std::uint8_t face,
                  std::vector<ShapedGlyph>& glyphs) const;
    void MarkLineBreaks(std::span<const StyledCharacter> characters, std::span<ShapedGlyph> glyphs);

    // Declared before the faces so that it outlives them: closing the library also frees its
    // faces, and each Face still closes its own.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    std::vector<std::unique_ptr<Face>> faces;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    /// The text that `lineBreaker` refers to.
    icu::UnicodeString utf16;
    std::unique_ptr<icu::BreakIterator> lineBreaker;
};

// Answers the first face that has the character. When none has it the answer is 0 too, so whoever
// needs to know the difference has to ask that face again, as Covers does.
std::uint8_t Font::State::FaceFor(char32_t codePoint) const {
    const auto found = std::ranges::find_if(faces, [codePoint](const auto& face) { return face->Has(codePoint); });
    return found == faces.end() ? 0 : static_cast<std::uint8_t>(found - faces.begin());
}

void Font::State::ShapeRun(std::span<const StyledCharacter> characters, std::size_t begin, std::size_t end,
                           std::uint8_t face, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_clear_contents(buffer.get());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (std::size_t i = begin; i < end; ++i) {
        const char32_t codePoint = characters[i].codePoint;
        // A tab or line feed that the face lacks would show as an empty box, so it is shaped as a
        // space. Its index still leads to the original character, from which `isSpace` and
        // `endsLine` are set below.
        const bool lacksBlank = IsBlank(codePoint) && !faces[face]->Has(codePoint);
        hb_buffer_add(buffer.get(), lacksBlank ? U' ' : codePoint, static_cast<unsigned>(i));
    }
    // Set before the guess, which fills in only what is still open; otherwise a right-to-left
    // script would turn the run round, and the glyphs would no longer come in the order that
    // MarkLineBreaks needs.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would change letters already shown while a text is typed out, and leave the caret no place.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(faces[face]->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        const StyledCharacter& character = characters[infos[i].cluster];
        const float advance = faces[face]->ToEms(positions[i].x_advance);
        // After shaping, `codepoint` holds a glyph index instead of a character. Bold widens an
        // advance of 0.6 to 0.635, but leaves one of 0 alone, so that an accent does not push the
        // next letter away.
        glyphs.push_back({
            .id = {static_cast<std::uint16_t>(infos[i].codepoint), face, character.bold},
            .character = infos[i].cluster,
            .advance = character.bold && advance > 0 ? advance + BoldGain : advance,
            .offset = {faces[face]->ToEms(positions[i].x_offset), faces[face]->ToEms(positions[i].y_offset)},
            .isSpace = IsBlank(character.codePoint),
            .endsLine = character.codePoint == U'\n',
        });
    }
}

// Walks glyphs and possible breaks side by side, which needs glyphs in ascending order of their
// characters. In "a b" the first break is at 2, so the glyph of "b" may begin a line and that of
// the space may not.
void Font::State::MarkLineBreaks(std::span<const StyledCharacter> characters, std::span<ShapedGlyph> glyphs) {
    utf16.remove();
    for (const StyledCharacter& character : characters) {
        utf16.append(static_cast<UChar32>(character.codePoint));
    }
    lineBreaker->setText(utf16);

    std::size_t character = 0;
    std::int32_t offset = 0;
    std::int32_t nextBreak = lineBreaker->next();
    for (ShapedGlyph& glyph : glyphs) {
        // Neither the start of the text nor a further glyph of the same character is a new place
        // to break.
        if (glyph.character <= character) {
            continue;
        }
        // ICU counts UTF-16 units, and a character beyond U+FFFF takes two of them. After one
        // emoji and a space the next character is number 2, but its offset is 3.
        offset = utf16.moveIndex32(offset, static_cast<std::int32_t>(glyph.character - character));
        character = glyph.character;
        while (nextBreak != icu::BreakIterator::DONE && nextBreak < offset) {
            nextBreak = lineBreaker->next();
        }
        glyph.mayBeginLine = nextBreak == offset;
    }
}

Font& Font::Shared() {
    return *SharedFont;
}

Font::Font() : _state(std::make_unique<State>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("The font library could not be started");
    }
    // Owned before anything else can throw, so a missing font file still closes the library.
    _state->library.reset(library);
    for (const char* file : FaceFiles) {
        _state->faces.push_back(std::make_unique<Face>(library, file));
    }
    UErrorCode status = U_ZERO_ERROR;
    _state->lineBreaker.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) != 0) {
        throw std::runtime_error(std::string("The rules for line breaks could not be loaded: ") + u_errorName(status));
    }
}

// Defined here because destroying the pointer needs the complete State.
Font::~Font() = default;

bool Font::Covers(char32_t codePoint) const {
    return IsBlank(codePoint) || _state->faces[_state->FaceFor(codePoint)]->Has(codePoint);
}

void Font::Shape(std::span<const StyledCharacter> characters, std::vector<ShapedGlyph>& glyphs) {
    glyphs.clear();
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const std::uint8_t face = _state->FaceFor(characters[begin].codePoint);
        const auto continuesRun = [&](char32_t next) {
            return _state->FaceFor(next) == face || ClingsToPrevious(next);
        };
        // Takes at least one character, so the outer loop always moves on. Bold does not end a
        // run, as it uses the same face and is added to the glyphs afterwards.
        do {
            ++end;
        } while (end < characters.size() && continuesRun(characters[end].codePoint));
        _state->ShapeRun(characters, begin, end, face, glyphs);
    }
    _state->MarkLineBreaks(characters, glyphs);
}

GlyphImage Font::Rasterize(GlyphId id, int pixelsPerEm) {
    FT_Face face = _state->faces[id.face]->outlines.get();
    // Hinting would bend the outline to fit one pixel size, and an embedded bitmap would have no
    // outline to embolden. A glyph that fails to load gives the same empty image as one without
    // ink.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot glyph = face->glyph;
    if (id.bold) {
        // The outline grows up and to the right; moving it down by half keeps it centred on its line.
        const auto gain = static_cast<FT_Pos>(BoldGain * static_cast<float>(pixelsPerEm) * SubpixelsPerPixel);
        // At 112 pixels per em the gain is 0.035 * 112 * 64, cut to 250 subpixels, or nearly 4
        // pixels. Sideways nothing is moved back, because ShapeRun widens the advance by the same
        // share of an em.
        FT_Outline_Embolden(&glyph->outline, gain);
        FT_Outline_Translate(&glyph->outline, 0, -gain / 2);
    }
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0 || glyph->bitmap.width == 0) {
        return {};
    }
    // The bitmap belongs to the face's glyph slot, which the next load overwrites, so it has to be
    // copied now.
    return {CopyCoverage(glyph->bitmap), {glyph->bitmap_left, glyph->bitmap_top}};
}
