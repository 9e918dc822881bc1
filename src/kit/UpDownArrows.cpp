#include "kit/UpDownArrows.h"

#include "kit/Form.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace kit {

UpDownArrows::UpDownArrows(Form& form, const QString& name) : Control(form, name, Kind::UpDownArrows)
{
    auto* box = new QWidget(form.canvas());
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(box);
    auto* down = new QToolButton(box);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        layout->addWidget(b);
    }
    setWidget(box);
    QObject::connect(up, &QToolButton::clicked, box, [this] { pushUp(); });
    QObject::connect(down, &QToolButton::clicked, box, [this] { pushDown(); });
}

} // namespace kit
