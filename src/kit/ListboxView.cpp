#include "kit/ListboxView.h"

namespace kit {

void ListboxView::verticalScrollbarValueChanged(int value)
{
    if (viewport()->underMouse())
        QTableView::verticalScrollbarValueChanged(value);
}

void ListboxView::horizontalScrollbarValueChanged(int value)
{
    if (viewport()->underMouse())
        QTableView::horizontalScrollbarValueChanged(value);
}

} // namespace kit
