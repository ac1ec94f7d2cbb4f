// Bytes of the lists to the characters the widgets show, and back, without
// losing a byte.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <set>
#include <string>

#include "editors/listtext.h"

namespace quorvel::test {
namespace {

// The Western code page at 0x80 to 0x9F; the five bytes it leaves undefined
// read as the control characters of the same value.
constexpr char16_t western80[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

TEST(ListText, EveryByteOf8BitTextIsACharacterOfItsOwn) {
    std::string all;
    std::set<char16_t> seen;
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        const std::string byte(1, static_cast<char>(value));
        all += byte;
        const QString shown = DecodeText(byte, TextEncoding::EightBit);
        ASSERT_EQ(shown.size(), 1);
        const char16_t expected =
            value >= 0x80 && value <= 0x9F ? western80[value - 0x80] : static_cast<char16_t>(value);
        EXPECT_EQ(shown[0].unicode(), expected);
        EXPECT_TRUE(seen.insert(shown[0].unicode()).second);
        EXPECT_EQ(EncodeText(shown, TextEncoding::EightBit), byte);
        EXPECT_TRUE(CanEncode(expected, TextEncoding::EightBit));
        // The same byte read from a list of no valid UTF-8 shows alike.
        if (value >= 0x80) {
            EXPECT_EQ(DecodeShown(byte), shown);
        }
    }
    EXPECT_EQ(EncodeText(DecodeText(all, TextEncoding::EightBit), TextEncoding::EightBit), all);
}

TEST(ListText, ValidUtf8ReadsAndWritesAsItself) {
    const std::string cases[] = {
        "",
        "A100",
        std::string("a\0b", 3),
        "M\xC3\xBCller",
        "\xEF\xBB\xBF"
        "A100",  // a byte order mark stays part of the cell
        "\xE2\x82\xAC 5",
        "\xF0\x9F\x9B\xA9",
        "\xF4\x8F\xBF\xBF",
        "\xEF\xBF\xBE",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        const QString shown = DecodeText(bytes, TextEncoding::Utf8);
        // Qt's own reading, which drops a leading byte order mark.
        QString expected = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        if (bytes.starts_with("\xEF\xBB\xBF")) expected.prepend(QChar(0xFEFF));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(EncodeText(shown, TextEncoding::Utf8), bytes);
        EXPECT_EQ(DecodeShown(bytes), shown);
    }
}

// What the operator types, stored in each list's encoding.
TEST(ListText, TypedTextTakesTheListsEncoding) {
    const struct {
        const char16_t* typed;
        const char* eightBit;
        const char* utf8;
    } cases[] = {
        {u"J\u00FCrgen", "J\xFCrgen", "J\xC3\xBCrgen"},
        {u"\u20AC", "\x80", "\xE2\x82\xAC"},
        {u"\u0160ime \u017Eena",
         "\x8Aime \x9E"
         "ena",
         "\xC5\xA0ime \xC5\xBE"
         "ena"},
        {u"\u0141ukasz", "?ukasz", "\xC5\x81ukasz"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(EncodeText(typed, TextEncoding::EightBit), c.eightBit);
        EXPECT_EQ(EncodeText(typed, TextEncoding::Utf8), c.utf8);
        EXPECT_EQ(DecodeText(c.utf8, TextEncoding::Utf8), typed);
    }
    // The editors keep out what 8-bit text cannot hold, so that the '?' above
    // is never stored.
    EXPECT_FALSE(CanEncode(U'\u0141', TextEncoding::EightBit));
    EXPECT_FALSE(CanEncode(U'\U0001F6E9', TextEncoding::EightBit));
    EXPECT_TRUE(CanEncode(U'\U0001F6E9', TextEncoding::Utf8));
    const QString mixed = QString::fromUtf16(u"\u0141ukasz M\u00FCller \U0001F6E9!");
    EXPECT_EQ(DropUnencodable(mixed, TextEncoding::EightBit), QString::fromUtf16(u"ukasz M\u00FCller !"));
    EXPECT_EQ(DropUnencodable(mixed, TextEncoding::Utf8), mixed);

    EncodableText validator([] { return TextEncoding::EightBit; }, nullptr);
    QString input = mixed;
    int pos = 7;  // after "\u0141ukasz "
    EXPECT_EQ(validator.validate(input, pos), QValidator::Acceptable);
    EXPECT_EQ(input, QString::fromUtf16(u"ukasz M\u00FCller !"));
    EXPECT_EQ(pos, 6);
}

// A field filled from a list gives back the list's bytes until the operator
// changes it; then his text, in the encoding asked for.
TEST(ListText, AFieldGivesBackTheBytesItWasFilledWith) {
    QLineEdit edit;
    ShowBytes(edit, "M\xFCller", TextEncoding::EightBit);
    EXPECT_EQ(edit.text(), QString::fromUtf16(u"M\u00FCller"));
    EXPECT_EQ(BytesOf(edit, TextEncoding::EightBit), "M\xFCller");
    // Even when the list has since been read again as UTF-8.
    EXPECT_EQ(BytesOf(edit, TextEncoding::Utf8), "M\xFCller");

    edit.setText(QString::fromUtf16(u"M\u00FCllers"));
    EXPECT_EQ(BytesOf(edit, TextEncoding::Utf8), "M\xC3\xBCllers");
    EXPECT_EQ(BytesOf(edit, TextEncoding::EightBit), "M\xFCllers");

    QLineEdit plain;
    plain.setText(QStringLiteral("007"));
    EXPECT_EQ(BytesOf(plain, TextEncoding::EightBit), "007");
}

}  // namespace
}  // namespace quorvel::test
