/*
 * Builds a submenu of exclusive choices, the system's language and the available ones, and stores
 * the one picked. The language in force is read once, when the menu is built, and goes with each
 * handler; the stored setting is read anew at each trigger. A changed choice is stored first, then
 * a box confirms it in the words Said puts together.
 */
#include "app/window/languagemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>
#include <QWidget>

#include "app/startup/startup.h"
#include "i18n/language.h"

namespace quorvel {

namespace {

constexpr const char* context = "LanguageMenu";
// The macro only marks the text for translation and leaves it in English, so Said can look it up
// in two languages.
constexpr const char* nextStart = QT_TRANSLATE_NOOP("LanguageMenu", "Quorvel speaks %1 from its next start.");
constexpr const char* systemNext =
    QT_TRANSLATE_NOOP("LanguageMenu", "Quorvel speaks the system's language from its next start.");

// What the choice says, in the language in force and, when it differs, in
// the one chosen: the operator who chose it reads that one.
QString Said(const QString& code, const QString& current) {
    const QString name = LanguageName(code);
    const char* source = code.isEmpty() ? systemNext : nextStart;
    QString text = QCoreApplication::translate(context, source).arg(name);
    if (code.isEmpty() || code == current) return text;
    // English is the fallback: it stays when the chosen language's file does not load or lacks the
    // text.
    QString chosen = QString::fromLatin1(source).arg(name);
    QTranslator translator;
    if (code != QLatin1String("en") &&
        translator.load(QStringLiteral("quorvel_") + code, QStringLiteral(":/i18n"))) {
        if (const QString t = translator.translate(context, source); !t.isEmpty()) chosen = t.arg(name);
    }
    if (chosen != text) text += QStringLiteral("\n\n") + chosen;
    return text;
}

}  // namespace

void AddLanguageAction(QWidget* window) {
    const QString current = LanguageInForce();
    auto* language = new QAction(QCoreApplication::translate("LanguageMenu", "Language"), window);
    language->setObjectName(QStringLiteral("LanguageAction"));
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    const QString kept = LanguageSetting();
    auto add = [&](const QString& code, const QString& text) {
        QAction* choice = menu->addAction(text);
        choice->setObjectName(QStringLiteral("Language_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        choice->setCheckable(true);
        // The system's choice has the empty code; a setting that matches no code leaves every
        // choice unticked.
        choice->setChecked(code == kept);
        group->addAction(choice);
        // Captured by value, because the handler runs long after these locals are gone.
        QObject::connect(choice, &QAction::triggered, window, [window, code, current] {
            // Picking the ticked choice again still triggers it; nothing is stored or said then.
            if (LanguageSetting() == code) return;
            RememberLanguage(code);
            auto* box = new QMessageBox(QMessageBox::Information,
                                        QCoreApplication::translate("LanguageMenu", "Language"),
                                        Said(code, current), QMessageBox::Ok, window);
            box->setObjectName(QStringLiteral("LanguageBox"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
    };
    add(QString(), QCoreApplication::translate("LanguageMenu", "System language"));
    menu->addSeparator();
    for (const QString& code : AvailableLanguages()) add(code, LanguageName(code));
    language->setMenu(menu);
    window->addAction(language);
}

}  // namespace quorvel
