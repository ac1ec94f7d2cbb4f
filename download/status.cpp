#include "download/status.h"

#include "fileio/fileio.h"

namespace quorvel {

namespace {

std::string Count(std::int64_t n) { return std::to_string(n); }

std::string Errors(std::int32_t errors) { return errors > 0 ? " (" + Count(errors) + " errors)" : ""; }

std::string BlockText(const DownloadStatus& status) {
    const std::string prefix = " Not saved automatically: ";
    switch (status.block) {
    case AutoSaveBlock::None:
    case AutoSaveBlock::AsCompleted:
        break;
    case AutoSaveBlock::NotListed:
        return prefix + "logger " + status.logger + " not listed";
    case AutoSaveBlock::NoCompetitor:
        return prefix + "no valid competitor id";
    case AutoSaveBlock::NoTaskWindow:
        return prefix + "choose a task window";
    case AutoSaveBlock::NoSegment:
        return prefix + "window selects no segment";
    }
    return {};
}

}  // namespace

std::string StatusText(const DownloadStatus& status) {
    using Kind = DownloadStatus::Kind;
    switch (status.kind) {
    case Kind::None:
        return {};
    case Kind::Complete: {
        std::string text = " Download complete" + Errors(status.errors);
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
        return " Cancelled at " + Count(status.points) + " points. Force download gets all";
    case Kind::PortLost:
        if (status.points == 0) return " Port lost before any track point: nothing kept";
        // The status line has room for the outcome; the copy's name, or why
        // it could not be written, is in the dialogue.
        return " Port lost at " + Count(status.points) + " points: partial copy " +
               (status.partialKept ? "kept" : "not saved");
    case Kind::Saved: {
        std::string text = " " + status.fileName + " saved";
        // The file is short of the damaged packets' points: keep that in sight.
        if (status.automatic) text += " automatically" + Errors(status.errors);
        // A cancelled download can be saved, but never passes for a whole track.
        if (status.incompleteTrack) text += " (incomplete track)";
        return text;
    }
    case Kind::SaveFailed:
        return " " + status.fileName + WithCause(" couldn't be saved", status.error);
    case Kind::NotAutoSaved:
        return BlockText(status);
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
    }
    return {};
}

}  // namespace quorvel
