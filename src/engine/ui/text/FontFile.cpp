/*
 * Opens a font below the system's font directory with its own FreeType library, and looks up
 * glyphs in it.
 */
#include "engine/ui/text/FontFile.h"

#include <freetype/freetype.h>

#include "engine/core/Error.h"

namespace Tarvo {

FontFile::FontFile(std::string_view path, std::string_view debianPackage) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) Fail("cannot start FreeType");
    // Owned before the face is opened, so an exception from here on still closes the library.
    library_.reset(library);
    const std::string file = fmt::format("/usr/share/fonts/{}", path);
    if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) {
        Fail("cannot read the font {}: install the package {}", file, debianPackage);
    }
}

unsigned FontFile::GlyphIndex(char32_t code) const {
    return FT_Get_Char_Index(face_, code);
}

void FontFile::Closer::operator()(FT_LibraryRec_* library) const {
    // This frees the library's faces too, so `face_` must not be released separately.
    FT_Done_FreeType(library);
}

}  // namespace Tarvo
