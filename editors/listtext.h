#pragma once
// The lists and the logger's identity are bytes; the widgets show
// characters. These conversions go both ways without losing a byte: valid
// UTF-8 is read and written as UTF-8, and 8-bit text through the Western
// code page, every one of its 256 bytes to a character of its own.
#include <QString>
#include <QValidator>
#include <functional>
#include <string>
#include <string_view>

#include "lists/lists.h"

class QLineEdit;

namespace quorvel {

// The characters of bytes read in encoding. For 8-bit text every byte gives
// one character; for UTF-8 the bytes must be valid (they come from a text
// found valid), and any that are not read as 8-bit, byte by byte.
QString DecodeText(std::string_view bytes, TextEncoding encoding);
// The characters shown for bytes of no known encoding (a logger's serial
// number, a status line): UTF-8 when they are valid UTF-8, else 8-bit.
QString DecodeShown(std::string_view bytes);
// The bytes of text in encoding; DecodeText gives text back. A character
// that 8-bit text cannot hold becomes '?': the editors never let one in.
std::string EncodeText(const QString& text, TextEncoding encoding);
// Whether encoding can hold the character (a whole code point).
bool CanEncode(char32_t character, TextEncoding encoding) noexcept;
// text without the characters encoding cannot hold.
QString DropUnencodable(const QString& text, TextEncoding encoding);

// Drops from input what encoding cannot hold; the cursor pos stays after
// the same characters it followed.
void KeepEncodable(QString& input, int& pos, TextEncoding encoding);

// Keeps out of a line edit the characters that its list's encoding cannot
// hold, so that what is shown is what is stored.
class EncodableText final : public QValidator {
public:
    EncodableText(std::function<TextEncoding()> encoding, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    std::function<TextEncoding()> encoding_;
};

// Shows bytes in edit and remembers them: BytesOf gives back exactly these
// bytes for as long as the edit shows what they read as.
void ShowBytes(QLineEdit& edit, std::string_view bytes, TextEncoding encoding);
// The bytes the edit stands for: those shown with ShowBytes when its text
// is still theirs, else its text encoded in encoding (the operator's entry).
std::string BytesOf(const QLineEdit& edit, TextEncoding encoding);

}  // namespace quorvel
