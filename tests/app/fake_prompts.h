/*
 * Stands in for the operator in window tests: each question put to the user is recorded and then
 * answered from a queue that the test filled beforehand. Every kind of question has its own queue,
 * consumed front first, so the order of answers matters within one kind but not between kinds. A
 * question that finds its queue empty adds a test failure and still returns a fallback, because
 * the failure is non-fatal and the calling code runs on. Beeps, information boxes and error boxes
 * need no answer and are just recorded.
 */
#pragma once
// Prompts answered by the test: folder choices queued in advance, every
// message and beep recorded.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/prompts.h"

namespace quorvel::test {

// Records grow for the life of the object, so a test that looks at several rounds clears them in
// between. Answers left in a queue cause no failure; to prove that a question was asked, compare
// its record.
class FakePrompts final : public Prompts {
public:
    struct Browse {
        QString instruction;
        QString previous;
    };

    std::deque<std::optional<QString>> folderAnswers;  // nullopt: cancel
    std::vector<Browse> browses;
    QStringList errors;
    // An error box the test did not announce fails it: a window test that
    // passes with an error on the screen has not shown what it claims.
    bool errorsExpected = false;
    int beeps = 0;
    std::deque<bool> confirmAnswers;  // true: OK
    QStringList confirms;
    QStringList informations;

    struct Open {
        QString caption;
        QString folder;
        QString filter;
    };
    std::deque<std::optional<QString>> fileAnswers;  // nullopt: cancel
    std::vector<Open> opens;

    // One entry per expected question: queuing Cancel, then Save, answers the first AskSave with
    // Cancel and the second with Save, and a third fails the test.
    std::deque<SaveAnswer> saveAnswers;
    QStringList saveQuestions;

    std::deque<std::optional<QString>> portAnswers;  // nullopt: cancel
    std::vector<QStringList> portOffers;
    // The choices offered, with the one preselected; the answers by index.
    std::deque<std::optional<int>> choiceAnswers;  // nullopt: cancel
    std::vector<std::pair<QStringList, int>> choiceOffers;

    std::deque<std::optional<QString>> textAnswers;  // nullopt: cancel
    QStringList textOffers;                          // the texts shown to edit

    // The text is recorded before the queue is looked at, so even an unexpected question shows up
    // in saveQuestions. Its fallback is Discard.
    SaveAnswer AskSave(const QString& text) override {
        saveQuestions.append(text);
        if (saveAnswers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return SaveAnswer::Discard;
        }
        // Copied out before the pop, which destroys the element that front() refers to.
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    void Beep() override { ++beeps; }
    std::optional<QString> ChoosePort(const QString&, const QStringList& ports) override {
        portOffers.push_back(ports);
        if (portAnswers.empty()) {
            ADD_FAILURE() << "port asked more often than the test expected";
            return std::nullopt;
        }
        std::optional<QString> answer = portAnswers.front();
        portAnswers.pop_front();
        return answer;
    }
    std::optional<int> ChooseOne(const QString&, const QString&, const QStringList& choices,
                                 int current) override {
        // Keeps the preselected index beside the choices, so a test can check both what was
        // offered and what was highlighted.
        choiceOffers.push_back({choices, current});
        if (choiceAnswers.empty()) {
            ADD_FAILURE() << "a choice asked more often than the test expected";
            return std::nullopt;
        }
        const std::optional<int> answer = choiceAnswers.front();
        choiceAnswers.pop_front();
        return answer;
    }
    std::optional<QString> AskText(const QString&, const QString&, const QString& text) override {
        textOffers.append(text);
        if (textAnswers.empty()) {
            ADD_FAILURE() << "text asked more often than the test expected";
            return std::nullopt;
        }
        std::optional<QString> answer = textAnswers.front();
        textAnswers.pop_front();
        return answer;
    }
    // Recorded whether expected or not, so a test that sets errorsExpected can still compare the
    // texts and their order. The flag stays set until the test resets it and covers every later
    // error too.
    void Error(const QString& text) override {
        errors.append(text);
        if (!errorsExpected) ADD_FAILURE() << "unexpected error box: " << text.toStdString();
    }
    bool Confirm(const QString& text) override {
        confirms.append(text);
        if (confirmAnswers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    void Information(const QString& title, const QString& text) override {
        // Title and text are joined into one entry: "Saved" and "3 files" become "Saved: 3 files".
        informations.append(title + ": " + text);
    }
    std::optional<QString> BrowseFolder(const QString& instruction, const QString& previous) override {
        browses.push_back({instruction, previous});
        if (folderAnswers.empty()) {
            // The question never ends by itself: end it with a usable folder
            // rather than hang the test.
            ADD_FAILURE() << "folder asked more often than the test expected";
            escape_ = std::make_unique<QTemporaryDir>();
            return escape_->path();
        }
        // An empty optional means cancel, while an optional holding an empty string is an answer
        // and is returned as such. Both values are taken before the pop removes the entry.
        const bool cancelled = !folderAnswers.front().has_value();
        const QString folder = folderAnswers.front().value_or(QString());
        folderAnswers.pop_front();
        if (cancelled) return std::nullopt;
        return folder;
    }

    std::optional<QString> OpenFile(const QString& caption, const QString& folder,
                                    const QString& filter) override {
        opens.push_back({caption, folder, filter});
        if (fileAnswers.empty()) {
            ADD_FAILURE() << "unexpected file dialogue: " << caption.toStdString();
            return std::nullopt;
        }
        std::optional<QString> answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }

private:
    // Owns the fallback folder, which QTemporaryDir deletes on destruction. Held as a member, it
    // outlives the BrowseFolder call that returned its path; another unexpected question replaces
    // it and removes the earlier folder.
    std::unique_ptr<QTemporaryDir> escape_;
};

}  // namespace quorvel::test
