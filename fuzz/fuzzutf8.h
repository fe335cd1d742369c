// Whether bytes are well-formed UTF-8: the messages the program shows are
// UTF-8, and a message cut in the middle of a character is not.
#pragma once

#include <cstddef>
#include <string_view>

namespace fuzz {

// Decodes one character per pass: the lead byte sets the length and the smallest value that length
// may carry, the following bytes add six bits each, and the result is range-checked. Empty text
// passes.
inline bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        unsigned int lowest = 0;
        unsigned int value = lead;
        if (lead >= 0x80U) {
            if (lead >= 0xC2U && lead <= 0xDFU) {
                length = 2;
                value = lead & 0x1FU;
                lowest = 0x80;
            } else if (lead >= 0xE0U && lead <= 0xEFU) {
                length = 3;
                value = lead & 0x0FU;
                lowest = 0x800;
            } else if (lead >= 0xF0U && lead <= 0xF4U) {
                length = 4;
                value = lead & 0x07U;
                lowest = 0x10000;
            } else {
                // A continuation byte with no lead (0x80 to 0xBF), 0xC0, 0xC1 and 0xF5 upwards end
                // here.
                return false;
            }
        }
        // Must come before the loop, which reads up to text[i + length - 1].
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0U) != 0x80U) {
                return false;
            }
            value = (value << 6) | (byte & 0x3FU);
        }
        // E0 80 80 decodes to 0, below 0x800, so it is overlong; ED A0 80 gives the surrogate
        // 0xD800.
        if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace fuzz
