/*
 * Turns a wish for a language into a code of the fixed table below and installs the catalogues for
 * it. A wish is normalised and matched against the table; InstallLanguage then loads the program's
 * own catalogue and, separately, Qt's. The code in force is kept in one static string that
 * InstallLanguage sets and LanguageInForce reads.
 */
#include "i18n/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvel {

namespace {

struct Language {
    const char* code;
    const char* name;  // UTF-8, in the language itself
};

// The order counts: AvailableLanguages keeps it, and Match takes the first entry that shares a
// language.
constexpr Language languages[] = {
    {"en", "English"},     {"de", "Deutsch"},  {"fr", "Français"},
    {"es", "Español"},     {"it", "Italiano"}, {"pt_BR", "Português (Brasil)"},
    {"sl", "Slovenščina"}, {"cs", "Čeština"},  {"pl", "Polski"},
};

// "de-CH" and "de_CH" alike, language in lower case, region in upper.
QString Normal(const QString& code) {
    QString text = code.trimmed();
    text.replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype cut = text.indexOf(QLatin1Char('_'));
    if (cut < 0) return text.toLower();
    // Whatever follows the first underscore is taken as the region, so "pt-br" becomes "pt_BR",
    // spelled as in the table.
    return text.left(cut).toLower() + QLatin1Char('_') + text.mid(cut + 1).toUpper();
}

QString Match(const QString& wanted) {
    const QString code = Normal(wanted);
    if (code.isEmpty()) return {};
    const QStringList all = AvailableLanguages();
    if (all.contains(code)) return code;
    // "de-CH" is by now "de_CH", which the table lacks, and falls back to "de". "pt-PT" finds
    // neither itself nor "pt", so the loop below settles for "pt_BR".
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    if (all.contains(language)) return language;
    for (const QString& each : all) {
        if (each.section(QLatin1Char('_'), 0, 0) == language) return each;
    }
    return {};
}

// Qt's catalogue of code: the one built in (the Windows setup has no other),
// else the system's.
bool LoadQtCatalogue(QTranslator& translator, const QString& code) {
    const QString name = QStringLiteral("qtbase_") + code;
    if (translator.load(name, QStringLiteral(":/i18n"))) return true;
    if (translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return true;
    // Debian names Brazil's catalogue after its region; others after the language.
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    // Without a region the name would be the one just tried, hence the comparison first.
    return language != code && translator.load(QStringLiteral("qtbase_") + language,
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString& InForce() {
    static QString code = QStringLiteral("en");
    return code;
}

}  // namespace

QString LanguageInForce() { return InForce(); }

QStringList AvailableLanguages() {
    QStringList codes;
    for (const Language& each : languages) codes.append(QString::fromLatin1(each.code));
    return codes;
}

QString LanguageName(const QString& code) {
    for (const Language& each : languages) {
        if (code == QLatin1String(each.code)) return QString::fromUtf8(each.name);
    }
    return code;
}

QString LanguageOption(const QStringList& arguments) {
    const QString option = QStringLiteral("--lang");
    // Starts past the program's name. A --lang that comes last, or --lang= with nothing after it,
    // gives an empty text, which ChooseLanguage takes as no wish.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) break;
        if (argument == option || argument == QLatin1String("-lang")) {
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        }
        if (argument.startsWith(option + QLatin1Char('='))) return argument.mid(option.size() + 1);
    }
    return {};
}

QString ChooseLanguage(const QString& asked, const QStringList& systemLanguages) {
    if (const QString code = Match(asked); !code.isEmpty()) return code;
    for (const QString& wanted : systemLanguages) {
        // English is a match like the others: with "en-US" ahead of "de-DE" the search ends at
        // "en".
        if (const QString code = Match(wanted); !code.isEmpty()) return code;
    }
    return QStringLiteral("en");
}

bool InstallLanguage(QCoreApplication& app, const QString& code) {
    // English succeeds with nothing to load; a code outside the table fails before anything is
    // changed.
    if (code == QLatin1String("en")) InForce() = code;
    if (code == QLatin1String("en") || !AvailableLanguages().contains(code))
        return code == QLatin1String("en");
    // Owned by the application: a catalogue lives as long as its program.
    auto* ours = new QTranslator(&app);
    const bool loaded = ours->load(QStringLiteral("quorvel_") + code, QStringLiteral(":/i18n"));
    if (loaded) {
        QCoreApplication::installTranslator(ours);
        InForce() = code;
    }
    // Tried even when our own catalogue failed; the result speaks for ours alone.
    auto* qt = new QTranslator(&app);
    if (LoadQtCatalogue(*qt, code)) QCoreApplication::installTranslator(qt);
    return loaded;
}

QString StartLanguage(QCoreApplication& app, const QString& asked) {
    const QString code = ChooseLanguage(asked, QLocale::system().uiLanguages());
    InstallLanguage(app, code);
    return code;
}

}  // namespace quorvel
