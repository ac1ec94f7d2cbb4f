// Which catalogue a program speaks: the one asked for, else the system's
// first language that has one, else English; and a catalogue once loaded
// words the texts while English stays the source.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTranslator>

#include "app/startup/startup.h"
#include "i18n/language.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

TEST(Language, TheOptionIsReadWhereverItStands) {
    EXPECT_EQ(LanguageOption({"quorvel", "--lang", "de", "."}), "de");
    EXPECT_EQ(LanguageOption({"quorvel-download", "--port", "A", "--lang=pt_BR"}), "pt_BR");
    EXPECT_EQ(LanguageOption({"quorvel", "."}), "");
    EXPECT_EQ(LanguageOption({"quorvel", "--lang"}), "");
    // After "--" an argument is no option.
    EXPECT_EQ(LanguageOption({"quorvel", "--", "--lang", "de"}), "");
}

TEST(Language, TheAskedOneComesFirstThenTheSystemsThenEnglish) {
    const struct {
        const char* asked;
        QStringList system;
        const char* chosen;
    } cases[] = {
        {"de", {"fr-FR"}, "de"},        {"", {"fr-FR", "de-DE"}, "fr"},
        {"", {"de-CH"}, "de"},          {"", {"pt-BR"}, "pt_BR"},
        {"", {"pt-PT"}, "pt_BR"},       {"", {"pt"}, "pt_BR"},
        {"", {"sl-SI"}, "sl"},          {"PL", {}, "pl"},
        {"", {"ko-KR", "cs-CZ"}, "cs"}, {"", {"en-US", "de-DE"}, "en"},
        {"", {"ko-KR"}, "en"},          {"", {"C"}, "en"},
        {"xx", {"it-IT"}, "it"},        {"en", {"de-DE"}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + " " + c.system.join(',').toStdString());
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.asked), c.system), QString::fromLatin1(c.chosen));
    }
}

TEST(Language, EveryCatalogueIsBuiltInAndWordsTheWindow) {
    for (const QString& code : AvailableLanguages()) {
        if (code == QLatin1String("en")) continue;
        SCOPED_TRACE(code.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("quorvel_") + code, QStringLiteral(":/i18n")));
        const QString language = translator.translate("LanguageMenu", "Language");
        EXPECT_FALSE(language.isEmpty());
        EXPECT_NE(language, QStringLiteral("Language"));
        EXPECT_NE(LanguageName(code), code);
    }
}

class LanguageMenu : public SelectionWindow {};

// A choice in the window's menu is kept for the next start and said so, in
// the language in force and in the one chosen; "System language" forgets it.
TEST_F(LanguageMenu, AChoiceIsKeptForTheNextStartAndSaidSo) {
    RememberLanguage({});
    auto* german = window->findChild<QAction*>(QStringLiteral("Language_de"));
    ASSERT_NE(german, nullptr);
    german->trigger();
    EXPECT_EQ(LanguageSetting(), "de");
    QMessageBox* box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        box = window->findChild<QMessageBox*>(QStringLiteral("LanguageBox"));
        return box != nullptr && box->isVisible();
    }));
    EXPECT_TRUE(box->text().startsWith("Quorvel speaks Deutsch from its next start."))
        << box->text().toStdString();
    EXPECT_TRUE(box->text().contains("Quorvel spricht ab dem nächsten Start Deutsch."))
        << box->text().toStdString();
    box->close();
    EXPECT_EQ(AskedLanguage({"quorvel", "."}), "de");
    EXPECT_EQ(AskedLanguage({"quorvel", "--lang", "sl", "."}), "sl");

    auto* system = window->findChild<QAction*>(QStringLiteral("Language_system"));
    ASSERT_NE(system, nullptr);
    system->trigger();
    EXPECT_EQ(LanguageSetting(), "");
}

}  // namespace
}  // namespace quorvel::test
