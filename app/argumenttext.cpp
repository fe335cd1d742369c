/*
 * Turns command-line bytes into QStrings, and QStrings into path bytes or text for messages.
 * Decoding walks an argument from left to right and asks a strict UTF-8 check for the length of
 * the sequence at the current byte. A length of 0 sends just that byte through the escape, and the
 * walk resumes at the next one. Escaping and the path conversion share one base constant, so both
 * must keep using it.
 */
#include "app/argumenttext.h"

#include <cstring>
#include <string>

namespace loto6 {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0U) == 0x80U;
}

// The length of the well-formed UTF-8 sequence at bytes[0], 0 when there is none.
std::size_t utf8Length(const unsigned char *bytes, std::size_t left)
{
    // Read without a length check, so left must be at least 1; argumentFromBytes calls only while
    // i < size.
    const unsigned char lead = bytes[0];
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80U) {
        return 1;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (left < length) {
        return 0;
    }
    // Keeps the lead byte's payload bits: the mask is 0x1F for length 2, 0x0F for 3 and 0x07 for
    // 4.
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(bytes[i])) {
            return 0;
        }
        code = (code << 6U) | (bytes[i] & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Overlong forms are refused too: C0 80 decodes to 0, below 0x80, so both bytes are escaped
    // one by one.
    return code < smallest || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

QString argumentFromBytes(const char *bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    const std::size_t size = std::strlen(bytes);
    QString text;
    std::size_t i = 0;
    while (i < size) {
        const std::size_t length = utf8Length(data + i, size - i);
        if (length == 0) {
            // A stray 0xE9 becomes U+DCE9. Bytes below 0x80 never come here, as their length is 1.
            text += QChar(static_cast<char16_t>(kEscapeBase + data[i]));
            ++i;
            continue;
        }
        text += QString::fromUtf8(bytes + i, static_cast<qsizetype>(length));
        i += length;
    }
    return text;
}

QStringList argumentsFromBytes(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << argumentFromBytes(argv[i]);
    }
    return arguments;
}

std::filesystem::path pathFromArgument(const QString &argument)
{
    std::string bytes;
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        bytes += argument.mid(start, end - start).toStdString();
    };
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            flush(i);
            bytes += static_cast<char>(unit - kEscapeBase);
            start = i + 1;
        }
    }
    flush(argument.size());
    return {bytes};
}

QString shownPath(const std::filesystem::path &path)
{
    return QString::fromUtf8(path.native());
}

} // namespace loto6
