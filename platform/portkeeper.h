#pragma once
// Keeps a named serial port open through unplugging: while the port is
// missing or lost it is tried again about once a second, and it is opened as
// soon as it is back. Works on SerialLink through its public interface only,
// so it is the same on every system.
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

namespace quorvel {

class SerialLink;

inline constexpr std::chrono::milliseconds portRetryPeriod{1000};

class PortKeeper {
public:
    using OpenedHandler = std::function<void()>;
    using LostHandler = std::function<void(const QString& reason)>;

    // Takes over the link's lost handler.
    explicit PortKeeper(SerialLink& link);
    ~PortKeeper();
    PortKeeper(const PortKeeper&) = delete;
    PortKeeper& operator=(const PortKeeper&) = delete;

    // Opens the named port now, closing the one open before; when that
    // fails, tries it again every portRetryPeriod until it opens or Stop.
    // True when it is open now.
    bool Open(const QString& name);
    // Tries the awaited port at once (the operator asked); true when it is
    // open. Does nothing while no port is awaited.
    bool RetryNow();
    // No more tries; the link stays as it is.
    void Stop();
    // While true the port is closed and tried every period.
    bool Waiting() const { return retry_.isActive(); }
    // The port opened or awaited.
    const QString& Name() const { return name_; }
    // How often the port has been tried, by Open, a retry or RetryNow.
    int Tries() const noexcept { return tries_; }

    // Called each time the port opens, through Open or a retry.
    void SetOpenedHandler(OpenedHandler handler) { opened_ = std::move(handler); }
    // Called once when the open port goes away, with the system's reason;
    // the port is closed and awaited by then.
    void SetLostHandler(LostHandler handler) { lost_ = std::move(handler); }

private:
    bool TryOpen();

    SerialLink& link_;
    QString name_;
    QTimer retry_;
    int tries_ = 0;
    OpenedHandler opened_;
    LostHandler lost_;
};

}  // namespace quorvel
