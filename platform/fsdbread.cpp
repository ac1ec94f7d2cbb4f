#include "platform/fsdbread.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <array>
#include <cctype>

#include "fileio/fileio.h"
#include "fileio/freshread.h"

namespace quorvel {

namespace {

// A competition of a few hundred pilots and a dozen tasks with their results
// is a few megabytes.
constexpr std::size_t maxFsdbBytes = 64u * 1024 * 1024;

std::string Attribute(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1String(name)).toString().toStdString();
}

// The encoding the XML declaration names, lower case; empty without one.
std::string DeclaredEncoding(const std::string& bytes) {
    if (bytes.rfind("<?xml", 0) != 0) return {};
    const std::string declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t key = declaration.find("encoding");
    if (key == std::string::npos) return {};
    const std::size_t open = declaration.find_first_of("\"'", key);
    if (open == std::string::npos) return {};
    const std::size_t close = declaration.find(declaration[open], open + 1);
    if (close == std::string::npos) return {};
    std::string name = declaration.substr(open + 1, close - open - 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The characters of Windows-1252 from 0x80 to 0x9F; the rest is ISO-8859-1.
// The five undefined bytes stay the control characters of their value.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The file decoded here when it declares one of the 8-bit encodings such
// files are written in: a Qt built without ICU (as on Windows) knows only
// the Unicode forms and ISO-8859-1, and every build reads them alike.
std::optional<QString> DecodedHere(const std::string& bytes) {
    const std::string name = DeclaredEncoding(bytes);
    const bool cp1252 = name == "windows-1252" || name == "cp1252" || name == "x-cp1252";
    const bool latin1 = name == "iso-8859-1" || name == "iso_8859-1" || name == "latin1" || name == "l1" ||
                        name == "us-ascii" || name == "ascii";
    if (!cp1252 && !latin1) return std::nullopt;
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(QChar(cp1252 && byte >= 0x80 && byte < 0xA0 ? cp1252High[byte - 0x80] : char16_t{byte}));
    }
    return text;
}

}  // namespace

std::optional<FsdbCompetition> ParseFsdb(const std::string& bytes, std::string& error) {
    // Text handed over as a QString is read as it is, its declaration's
    // encoding no longer asked of Qt.
    const std::optional<QString> decoded = DecodedHere(bytes);
    QXmlStreamReader xml;
    if (decoded)
        xml.addData(*decoded);
    else
        xml.addData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    FsdbCompetition competition;
    QStringList open;  // the elements around the one read
    bool any = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            const qsizetype depth = open.size();
            const bool inCompetition = depth >= 2 && open[depth - 2] == u"FsCompetition";
            if (name == u"FsCompetition") any = true;
            // The participants of the competition; those inside a task are
            // its results.
            if (name == u"FsParticipant" && inCompetition && open.back() == u"FsParticipants")
                competition.participants.push_back(
                    {Attribute(xml, "id"), Attribute(xml, "name"), Attribute(xml, "CIVLID")});
            if (name == u"FsTask" && inCompetition && open.back() == u"FsTasks")
                competition.tasks.push_back(
                    {Attribute(xml, "id"), Attribute(xml, "name"), Attribute(xml, "tracklog_folder")});
            open.push_back(name);
        } else if (token == QXmlStreamReader::EndElement && !open.isEmpty()) {
            open.pop_back();
        }
    }
    if (xml.hasError()) {
        error = QCoreApplication::translate("FsdbRead", "not an .fsdb file: %1 at line %2")
                    .arg(xml.errorString())
                    .arg(xml.lineNumber())
                    .toStdString();
        return std::nullopt;
    }
    if (!any) {
        error = QCoreApplication::translate("FsdbRead", "not an .fsdb file: no FsCompetition in it")
                    .toStdString();
        return std::nullopt;
    }
    return competition;
}

std::optional<FsdbCompetition> ReadFsdb(const std::filesystem::path& file, std::string& error) {
    std::string bytes;
    if (const std::error_code unread = ReadFreshFile(file, bytes, maxFsdbBytes)) {
        // The system's cause as it words it.
        error = QCoreApplication::translate("FsdbRead", "Can't read %1")
                    .arg(QString::fromStdString(PathText(file)))
                    .toStdString() +
                WithCause(std::string(), unread);
        return std::nullopt;
    }
    return ParseFsdb(bytes, error);
}

}  // namespace quorvel
