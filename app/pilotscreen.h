#pragma once
// The pilot screen: a second window for a monitor that faces the queue, a
// tile per cable in the desk's order, saying in big plain words what became
// of each download. It shows what it is given and nothing of its own, has no
// controls, and never takes the keyboard from the operator's window.
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/pilottile.h"

class QScreen;

namespace quorvel {

class TMainForm;

class PilotScreen final : public QWidget {
    Q_OBJECT
public:
    // The facts of every cable, in the desk's order, as they are now.
    using Source = std::function<std::vector<PilotTileFacts>()>;
    // owner: the operator's window, which the screen goes with.
    PilotScreen(Source source, QWidget* owner);

    // Full screen on screen (the operator's own screen, when it is the only
    // one, gets an ordinary window, which leaves the desk in reach), and the
    // choice is kept for the next start.
    void ShowOn(QScreen& screen);
    // Takes the facts now; repaints what changed.
    void Refresh();

    const std::vector<PilotTileWords>& Tiles() const noexcept { return words_; }
    // Where tile i is drawn, and the pixel size of its state's words.
    QRect TileRect(int i) const;
    int StatePixelSize(int i) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Shows it on screen without keeping the choice.
    void Place(QScreen& screen);
    // A monitor unplugged takes the screen to another, plugged back in
    // brings it back.
    void ScreenRemoved(QScreen* gone);
    void ScreenAdded(QScreen* added);
    struct Fit {
        int state = 0;  // pixel sizes
        int small = 0;
    };
    Fit FitTile(QRect inner) const;

    // The fit of the last tile size.
    mutable QSize fitFor_;
    mutable Fit fit_;
    Source source_;
    std::vector<PilotTileFacts> facts_;
    std::vector<PilotTileWords> words_;
    // The facts are looked at this often: the tile follows its cable within
    // a second however the cable changed.
    QTimer follow_;
};

// The screen kept for the pilot screen: the one of that name, else the
// second screen, else the only one.
QScreen* KeptPilotScreen();
void KeepPilotScreen(const QScreen& screen);
// Screen n as the operator counts them, from 1; nullptr when there is none.
QScreen* NumberedScreen(int n);

// The window's pilot screen, made on first use.
PilotScreen& PilotScreenOf(TMainForm& form);
// --pilot-screen [N]: screen N (from 1), else the one kept; a screen N that
// is not there is the kept one too.
void OpenPilotScreenAtStart(TMainForm& form, int number);
// The window's "Pilot screen..." button: the operator chooses the screen
// (or closes the pilot screen).
void ConnectPilotScreen(TMainForm& form);

}  // namespace quorvel
