#pragma once
// The window on any screen and with any face: a minimum size that the
// screen can hold, a left panel that scrolls when the screen is too low for
// it, and a segment table whose columns hold their texts whole.
#include <QSize>

class QScrollArea;
class QTableView;
class QWidget;

namespace quorvel {

// The designed minimum, each side shrunk to the screen's free area less the
// window's frame where the screen cannot hold it.
QSize FittedMinimum(QSize designed, QSize available, QSize frame);
// Gives the window the designed size and minimum, or what of them its
// screen can hold.
void FitMinimumToScreen(QWidget& window, QSize designed);

// The panel inside a frameless scroll area that keeps the panel's width
// and shows a vertical scroll bar, widening itself by it, only while the
// panel is taller than the room it has.
QScrollArea* ScrollWhenShort(QWidget* panel);

// Sizes the segment table's columns (and if need be its font) so that every
// text its cells and header take is shown whole in the window's designed
// width, with the table's current face.
void FitSegmentColumns(QTableView& grid);

}  // namespace quorvel
