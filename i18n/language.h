#pragma once
// The operator's language: which catalogue a program speaks, and loading it
// with Qt's own for the standard buttons and dialogues. English is the
// source text and needs no catalogue. Only what the operator reads changes
// with the language; nothing written to a file does.
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace quorvel {

// The languages that have a catalogue, English first, as codes ("de",
// "pt_BR").
QStringList AvailableLanguages();

// A language's name in its own words ("Deutsch"), as a choice of language
// shows it: an operator who cannot read the present one still finds theirs.
QString LanguageName(const QString& code);

// The value of --lang CODE (or --lang=CODE) among the arguments; empty
// when not given. Read before the command line proper, so that its errors
// and --help are in that language already.
QString LanguageOption(const QStringList& arguments);

// The catalogue to use: the one asked for (--lang, else the setting) when
// it names one, else the first of the system's languages (most wanted
// first, as QLocale::uiLanguages gives them: "de-CH", "pt-BR", "en-US")
// that has one, else English. A language without its region matches the
// region's catalogue ("pt" gives "pt_BR") and a region matches its
// language ("de_AT" gives "de").
QString ChooseLanguage(const QString& asked, const QStringList& systemLanguages);

// Loads the catalogue of code (one of AvailableLanguages) and Qt's own for
// that language where there is one, into app. English loads nothing.
// False when the program's catalogue could not be loaded.
bool InstallLanguage(QCoreApplication& app, const QString& code);

// The language InstallLanguage last loaded ("en" before any).
QString LanguageInForce();

// ChooseLanguage with the system's languages, then InstallLanguage: what
// each program does at start. Returns the language in force.
QString StartLanguage(QCoreApplication& app, const QString& asked);

}  // namespace quorvel
