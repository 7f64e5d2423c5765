#pragma once

#include <memory>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Tarvo {

/// An open font of the system's.
class FontFile {
public:
    /// `path` is below /usr/share/fonts. Fails with the name of the package to install.
    FontFile(std::string_view path, std::string_view debianPackage);

    FT_FaceRec_* Face() const { return face_; }
    /// 0 if the font lacks the character.
    unsigned GlyphIndex(char32_t code) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    std::unique_ptr<FT_LibraryRec_, Closer> library_;
    FT_FaceRec_* face_ = nullptr;  ///< Owned by the library.
};

}  // namespace Tarvo
