/*
 * Keeps a serial link open with a repeating timer whose running state alone marks a port as
 * awaited: loss or a failed Open starts it, success or Stop ends it.
 */
#include "platform/portkeeper.h"

#include "platform/seriallink.h"

namespace quorvel {

PortKeeper::PortKeeper(SerialLink& link) : link_(link) {
    retry_.setInterval(portRetryPeriod);
    QObject::connect(&retry_, &QTimer::timeout, [this] { (void)TryOpen(); });
    link_.SetLostHandler([this](const QString& reason) {
        // Started before the handler runs, so a Stop() called from there holds.
        retry_.start();
        if (lost_) lost_(reason);
    });
}

PortKeeper::~PortKeeper() {
    // The link may outlive the keeper: its reports must not reach it.
    link_.SetLostHandler(nullptr);
}

bool PortKeeper::Open(const QString& name) {
    retry_.stop();
    name_ = name;
    if (link_.IsOpen()) link_.Close();
    if (TryOpen()) return true;
    retry_.start();
    return false;
}

bool PortKeeper::RetryNow() {
    if (!retry_.isActive()) return link_.IsOpen();
    return TryOpen();
}

void PortKeeper::Stop() { retry_.stop(); }

bool PortKeeper::TryOpen() {
    ++tries_;
    // A failure leaves the timer as it was, so a running one ticks again.
    if (!link_.Open(name_)) return false;
    retry_.stop();
    if (opened_) opened_();
    return true;
}

}  // namespace quorvel
