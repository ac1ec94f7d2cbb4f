#pragma once
// One cable of the window's desk: its port, timers, download driver and
// session, and what the window shows of it. The cable owns its state (the
// dialogue within the memo's bounds, the status, the logger, and through its
// session the selection and the verdict); the panels show the cable
// selected by reference, and the driver's words go on to them as they come.
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/cables/cablesetup.h"
#include "app/cables/deskrows.h"
#include "desk/cablesession.h"
#include "download/driver.h"
#include "download/interfaces.h"
#include "selection/selection.h"
#include "trackchecks/trackchecks.h"

namespace quorvel {

class DiskThread;
class PortKeeper;
class QtTimers;
class SerialLink;
class TMainForm;

class Cable final : public DriverView {
public:
    Cable(TMainForm& form, CableSetup setup, Clock& clock, DeskRecorder& recorder);
    ~Cable() override;
    Cable(const Cable&) = delete;
    Cable& operator=(const Cable&) = delete;

    DownloadDriver& Driver() { return *driver_; }
    const DownloadDriver& Driver() const { return *driver_; }
    SerialLink& Port() { return *port_; }
    const SerialLink& Port() const { return *port_; }
    PortKeeper& Keeper() { return *keeper_; }
    const PortKeeper& Keeper() const { return *keeper_; }
    const CableSetup& Setup() const { return setup_; }
    void SetLabel(const QString& label) { setup_.label = label; }
    // The operator's name for the cable, else its port's.
    QString Label() const;

    bool Shown() const noexcept { return shown_; }
    // The row of copies reopened, on no port: no cable of the desk.
    bool IsCopy() const noexcept { return copy_; }
    void MarkCopy() noexcept { copy_ = true; }
    void SetShown(bool shown) noexcept { shown_ = shown; }

    // Opens name (the operator's choice ends any wait for another port).
    void OpenPort(const QString& name);
    void PortOpened();
    void PortLost();
    // Tries an awaited port now.
    void RetryPort();
    // A copy or an automatic save of the cable is on its way to the disk:
    // the window has not said yet what became of it.
    bool DiskPending() const;
    // The window goes or the cable is removed: a transfer keeps what came,
    // and the copy and the save on their way to the disk are there, said
    // and recorded.
    void Stop();

    // What is kept for the moment the cable is shown.
    const std::string& DialogueText() const { return dialogue_; }
    int DialogueLines() const { return static_cast<int>(lineEnds_.size()); }
    // Lines of the current download at the end of the dialogue, if any.
    std::optional<int> DownloadLines() const;
    const std::string& Status() const { return status_; }
    ButtonOffer Offer() const noexcept { return offer_; }
    const std::string& Serial() const { return serial_; }
    const std::string& Type() const { return type_; }
    // What follows the cable's downloads, and its selection and verdict.
    CableSession& Session() { return session_; }
    const CableSession& Session() const { return session_; }
    // The facts the session decides on, as the window holds them now.
    SessionFacts Facts() const;
    // The operator's own save ended so.
    void OperatorSaved(const IgcSaveResult& result);
    // A download copy is shown on this cable's driver.
    void Reopened();
    // The lists were read again.
    void ListsChanged();
    // The task chosen may have changed.
    void TaskChosen();

    // The facts of the cable's row in the desk list.
    CableRowFacts RowFacts() const;

    // DriverView
    void AppendLine(std::string_view line) override;
    void ShowInfo(std::string_view text) override;
    void ShowDownloadButton(ButtonOffer offer) override;
    void SegmentsChanged(int first, int last) override;
    void SegmentsReset() override;
    void ShowLoggerIdentity(std::string_view serial, std::string_view type) override;
    void ClearDownloadFields() override;
    void RefreshSelection() override;
    void DownloadCompleted(const Completion& completion) override;
    void PartialCopyKept(std::string_view file) override;
    void FollowListFiles() override;

private:
    void Receive(std::span<const std::uint8_t> bytes);
    // Lines of the current (or last) download.
    std::uint64_t OwnLines() const;
    // Keeps the dialogue within the memo's bounds.
    void TrimDialogue();
    std::string ShownSerial() const;
    std::string PortName() const;
    // Says and shows what the session reported, in the cable's own dialogue
    // and status, and on the panels while shown.
    void Show(const SessionReport& report);

    TMainForm& form_;
    CableSetup setup_;
    // The cable's copies and automatic saves are written here, off the
    // window's thread; it outlives the driver.
    std::unique_ptr<DiskThread> disk_;
    std::unique_ptr<SerialLink> port_;
    std::unique_ptr<QtTimers> timers_;
    std::unique_ptr<DownloadDriver> driver_;
    std::unique_ptr<PortKeeper> keeper_;
    CableSession session_;
    bool shown_ = false;
    bool copy_ = false;

    // Each line ended by '\n'; lineEnds_ holds the offset after each.
    std::string dialogue_;
    std::deque<std::size_t> lineEnds_;
    std::uint64_t linesSeen_ = 0;
    std::optional<std::uint64_t> downloadFirst_;
    std::optional<std::uint64_t> downloadEnd_;
    std::string status_;
    ButtonOffer offer_ = ButtonOffer::Force;
    std::string serial_;
    std::string type_;
    bool portLost_ = false;
};

}  // namespace quorvel
