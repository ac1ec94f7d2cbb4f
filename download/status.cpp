#include "download/status.h"

#include <utility>

#include "fileio/fileio.h"

namespace quorvel {

namespace {

std::string Count(std::int64_t n) { return std::to_string(n); }

std::string Errors(std::int32_t errors) { return errors > 0 ? " (" + Count(errors) + " errors)" : ""; }

std::string RefusedText(const DownloadStatus& status) {
    if (status.refusal == SaveRefusal::None || status.refusal == SaveRefusal::AsCompleted) return {};
    return " Not saved automatically: " + RefusalText(status.refusal, status.logger);
}

}  // namespace

std::string StatusText(const DownloadStatus& status) {
    using Kind = DownloadStatus::Kind;
    switch (status.kind) {
    case Kind::None:
        return {};
    case Kind::Complete: {
        std::string text = " Download complete" + Errors(status.errors);
        if (!status.sameAs.empty()) {
            // The logger came back with the track it brought before: nothing
            // was written, and the operator must not take it for a new flight.
            return " Logger " + status.logger + " again: same track as " + status.sameAs + ", nothing new";
        }
        if (status.noTrack) {
            // Nothing to save: inviting a save would only lead to an empty file.
            text += ". The logger holds no track";
        } else if (status.copyFailed) {
            // The track is still here to be saved by hand, but the operator
            // must know that its copy is not on disk.
            const std::string name = status.fileName.empty() ? "The download copy" : status.fileName;
            text += ". " + WithCause(name + " couldn't be saved", status.error);
        } else if (status.errors == 0) {
            text += ". You may save track...";
        }
        return text;
    }
    case Kind::Cancelled:
        // What arrived is on disk: the operator may need it if the logger
        // never gives the whole track.
        return " Cancelled at " + Count(status.points) + " points" +
               (status.fileName.empty() ? std::string() : ", kept in " + status.fileName) +
               ". Force download gets all";
    case Kind::PortLost:
        if (status.points == 0) return " Port lost before any track point: nothing kept";
        // Why a copy could not be written is in the dialogue; where the one
        // written is must be on the line (a long name loses its middle there).
        return " Port lost at " + Count(status.points) + " points: partial copy " +
               (status.partialKept ? "kept in " + status.fileName : std::string("not saved"));
    case Kind::Saved: {
        std::string text = " " + status.fileName + " saved";
        // The file is short of the damaged packets' points: keep that in sight.
        if (status.automatic) text += " automatically" + Errors(status.errors);
        // A cancelled download can be saved, but never passes for a whole track.
        if (status.incompleteTrack) text += " (incomplete track)";
        return text;
    }
    case Kind::SavedBefore:
        return " " + status.fileName + " holds this track already: nothing saved";
    case Kind::SaveFailed:
        return " " + status.fileName + WithCause(" couldn't be saved", status.error);
    case Kind::NotAutoSaved:
        return RefusedText(status);
    case Kind::Reopened:
        // The copy's name says the download shown is not the logger on the
        // line, and the line has room for little more; a partial copy never
        // passes for a whole track.
        return " Reopened " + status.fileName + (status.incompleteTrack ? " (incomplete track)" : "");
    }
    return {};
}

std::string PortText(const PortStatus& status) {
    using Kind = PortStatus::Kind;
    switch (status.kind) {
    case Kind::Open:
        return " Serial port open";
    case Kind::Waiting:
        return " Waiting for port " + status.port;
    case Kind::Refused:
        return " Can't open selected port: " + status.advice;
    case Kind::Lost:
        return " Port " + status.port + " lost: plug the cable back in";
    case Kind::Awaiting:
        return " Port " + status.port + " lost: " + status.advice + ". Waiting" +
               (status.limitSeconds > 0 ? " up to " + std::to_string(status.limitSeconds) + " s"
                                        : std::string()) +
               " for it to come back";
    case Kind::Back:
        return " Port " + status.port + " back: serving it again";
    case Kind::GaveUp:
        return " Can't open selected port: " + status.port + ": " + status.advice;
    }
    return {};
}

std::string PhaseText(const PhaseStatus& status) {
    using Kind = PhaseStatus::Kind;
    const bool stalled = status.silentSeconds >= stallNoticeSeconds;
    if (stalled && (status.kind == Kind::Events || status.kind == Kind::Track)) {
        return " No data for " + Count(status.silentSeconds) + " s (" +
               Count(static_cast<std::int64_t>(status.events)) + " events, " +
               Count(static_cast<std::int64_t>(status.points)) + " points). Cancel?";
    }
    switch (status.kind) {
    case Kind::Idle:
        return " Logger not connected or logger's serial port inactive";
    case Kind::Identified:
        return " Logger identified. Requesting pilot events...";
    case Kind::Events:
        return " Downloading pilot events...";
    case Kind::RequestingTrack:
        return " Requesting track...";
    case Kind::Track:
        return " Downloading track...";
    case Kind::LineError:
        // The status line shows some fifty characters: what the operator
        // must read comes first.
        return " Line error: downloading the logger again...";
    }
    return {};
}

void StatusBoard::ShowPhase(const PhaseStatus& phase) {
    phase_ = phase;
    shown_ = Shown::Phase;
    text_ = PhaseText(phase);
}

void StatusBoard::SetOutcome(DownloadStatus status) {
    outcome_ = std::move(status);
    refused_ = DownloadStatus{};
    ShowOutcome();
}

void StatusBoard::ShowOutcome() {
    shown_ = Shown::Outcome;
    text_ = StatusText(outcome_);
}

void StatusBoard::SetRefusal(SaveRefusal refusal, std::string logger) {
    const bool refused = outcome_.kind == DownloadStatus::Kind::NotAutoSaved;
    if (refusal == SaveRefusal::None) {
        // Nothing keeps the download from a save any more: the status it had
        // when it completed comes back, and Save is the operator's.
        if (refused) outcome_ = std::exchange(refused_, DownloadStatus{});
    } else if (refusal != SaveRefusal::AsCompleted) {
        if (!refused) refused_ = outcome_;
        outcome_.kind = DownloadStatus::Kind::NotAutoSaved;
        outcome_.refusal = refusal;
        outcome_.logger = std::move(logger);
    }
    ShowOutcome();
}

void StatusBoard::ShowPort(const PortStatus& port) {
    port_ = port;
    shown_ = Shown::Port;
    text_ = PortText(port);
}

}  // namespace quorvel
