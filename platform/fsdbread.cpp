#include "platform/fsdbread.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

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

}  // namespace

std::optional<FsdbCompetition> ParseFsdb(const std::string& bytes, std::string& error) {
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
        error = "not an .fsdb file: " + xml.errorString().toStdString() + " at line " +
                std::to_string(xml.lineNumber());
        return std::nullopt;
    }
    if (!any) {
        error = "not an .fsdb file: no FsCompetition in it";
        return std::nullopt;
    }
    return competition;
}

std::optional<FsdbCompetition> ReadFsdb(const std::filesystem::path& file, std::string& error) {
    std::string bytes;
    if (const std::error_code unread = ReadFreshFile(file, bytes, maxFsdbBytes)) {
        error = WithCause("Can't read " + PathText(file), unread);
        return std::nullopt;
    }
    return ParseFsdb(bytes, error);
}

}  // namespace quorvel
