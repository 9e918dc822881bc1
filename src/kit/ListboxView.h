#pragma once

#include <QTableView>

namespace kit {

// The table a list box shows its rows in.
class ListboxView : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    // On every scroll the framework asks the window system where the pointer is, to light the row
    // under it: a round trip to the X server, and a play scrolls the list at every refresh of the
    // screen. Only a list with the pointer over it has a row to light. Our model holds all its rows,
    // so nothing else of the framework's handling (fetching more rows at the end) is missed.
    void verticalScrollbarValueChanged(int value) override;
    void horizontalScrollbarValueChanged(int value) override;
};

} // namespace kit
