/*
 * Turns the bytes of the lists into characters for the widgets and back again. Decoding picks one
 * of two readers by encoding and validity; encoding and filtering walk the text by whole code
 * points and settle each one separately. ShowBytes and BytesOf work as a pair through two dynamic
 * properties on the line edit, so that text left alone gives back its first bytes instead of a
 * fresh encoding.
 */
#include "editors/listtext.h"

#include <QByteArray>
#include <QLineEdit>
#include <QVariant>

#include "fileio/nametext.h"

namespace quorvel {

namespace {

QString DecodeEightBit(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Without the cast, a byte such as 0xE9 would be negative wherever char is signed.
    for (const char byte : bytes) text.append(QChar(WesternCharacter(static_cast<unsigned char>(byte))));
    return text;
}

// Valid UTF-8 only. Qt reads it exactly but drops a leading byte order
// mark, and a cell must read back as the bytes it came from: such a text is
// read here.
QString DecodeUtf8(std::string_view bytes) {
    if (!bytes.starts_with("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte alone gives the length, and the loop below reads that many bytes with no
        // bounds check. This holds only because DecodeText tests the bytes with IsValidUtf8 first.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's own bits: for three bytes, 0x7F >> 3 is 0x0F. E2 82 AC
        // thus starts as 0x2, grows to 0x82 and ends as 0x20AC, the euro sign.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        if (QChar::requiresSurrogates(code)) {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(static_cast<char16_t>(code)));
        }
        i += length;
    }
    return text;
}

// Checks nothing itself: a surrogate would come out as invalid UTF-8, so EncodeText asks CanEncode
// first. Example: 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Calls each(code point, its first index, its length in UTF-16 units); a
// surrogate without its partner is passed as itself.
template <typename Each>
void ForEachCodePoint(const QString& text, Each each) {
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            each(QChar::surrogateToUcs4(c, text[i + 1]), i, qsizetype{2});
            i += 2;
        } else {
            each(static_cast<char32_t>(c.unicode()), i, qsizetype{1});
            ++i;
        }
    }
}

// These two properties belong together: the bytes can only be compared with the edit's text when
// read in the encoding they were shown in.
constexpr const char* heldBytes = "quorvelBytes";
constexpr const char* heldEncoding = "quorvelBytesEncoding";

}  // namespace

QString DecodeText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8 && IsValidUtf8(bytes)) return DecodeUtf8(bytes);
    return DecodeEightBit(bytes);
}

QString DecodeShown(std::string_view bytes) { return DecodeText(bytes, DetectEncoding(bytes)); }

bool CanEncode(char32_t character, TextEncoding encoding) noexcept {
    if (encoding == TextEncoding::EightBit) return WesternByte(character) >= 0;
    // Half of a surrogate pair is no character in UTF-8. ForEachCodePoint passes a lone one on as
    // itself, and it is turned down here.
    return character <= 0x10FFFF && !(character >= 0xD800 && character <= 0xDFFF);
}

std::string EncodeText(const QString& text, TextEncoding encoding) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    ForEachCodePoint(text, [&](char32_t code, qsizetype, qsizetype) {
        if (encoding == TextEncoding::EightBit) {
            const int byte = WesternByte(code);
            out.push_back(byte >= 0 ? static_cast<char>(byte) : '?');
        } else {
            // A lone surrogate is written as the replacement character U+FFFD, so the output stays
            // valid UTF-8.
            AppendUtf8(out, CanEncode(code, encoding) ? code : char32_t{0xFFFD});
        }
    });
    return out;
}

QString DropUnencodable(const QString& text, TextEncoding encoding) {
    QString kept;
    kept.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t code, qsizetype at, qsizetype length) {
        if (CanEncode(code, encoding)) kept.append(text.mid(at, length));
    });
    return kept;
}

EncodableText::EncodableText(std::function<TextEncoding()> encoding, QObject* parent)
    : QValidator(parent), encoding_(std::move(encoding)) {}

void KeepEncodable(QString& input, int& pos, TextEncoding encoding) {
    const QString kept = DropUnencodable(input, encoding);
    if (kept == input) return;
    // Filtering only the text before the cursor gives its new place: if one single-unit character
    // of three is dropped there, pos goes from 3 to 2. This must come before input is overwritten.
    pos = static_cast<int>(DropUnencodable(input.left(pos), encoding).size());
    input = kept;
}

QValidator::State EncodableText::validate(QString& input, int& pos) const {
    KeepEncodable(input, pos, encoding_());
    // The input is corrected in place and then accepted. Answering Invalid would make the line
    // edit throw away a whole paste for one bad character.
    return Acceptable;
}

void ShowBytes(QLineEdit& edit, std::string_view bytes, TextEncoding encoding) {
    // Both properties are set before the text, so a slot called by setText that asks BytesOf
    // already finds the new bytes.
    edit.setProperty(heldBytes, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    edit.setProperty(heldEncoding, static_cast<int>(encoding));
    edit.setText(DecodeText(bytes, encoding));
}

std::string BytesOf(const QLineEdit& edit, TextEncoding encoding) {
    const QVariant held = edit.property(heldBytes);
    if (held.isValid()) {
        const QByteArray bytes = held.toByteArray();
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const auto heldAs = static_cast<TextEncoding>(edit.property(heldEncoding).toInt());
        // Comparing the text, not a changed flag, means that an entry typed over and then restored
        // gives the first bytes back as well.
        if (DecodeText(view, heldAs) == edit.text()) return std::string(view);
    }
    return EncodeText(edit.text(), encoding);
}

}  // namespace quorvel
