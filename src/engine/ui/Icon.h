#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace Tarvo {

/// One emoji, flags and joined sequences included. It stays sharp up to about 200 pixels.
class Icon : public Image {
public:
    explicit Icon(std::string_view emoji = "", float pixels = 100);

    /// Nothing is drawn for an empty text or one that is no emoji.
    void SetEmoji(std::string_view emoji);
    const std::string& Emoji() const { return emoji_; }

    void Paint(Painter& painter) const override;

private:
    std::string emoji_;
};

}  // namespace Tarvo
