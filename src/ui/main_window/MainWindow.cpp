#include "ui/main_window/MainWindow.h"

#include "kit/Builder.h"
#include "kit/HandlerTable.h"
#include "ui/main_window/WindowDesign.h"

#include <QMenuBar>

namespace ui {

MainWindow::MainWindow(const platform::Services& services, const kit::HandlerTable& handlers)
{
    canvas_ = new QWidget(this);
    setCentralWidget(canvas_);
    form_ = std::make_unique<kit::Form>(canvas_, services);
    layoutFrame();
    kit::Builder builder(*form_, handlers);
    for (const DesignStretch& stretch : windowDesign(pages_))
        builder.build(stretch.records, stretch.defaults);
    form_->finishBuild();
}

MainWindow::~MainWindow()
{
    // Controls hold pointers into the canvas; they go first.
    form_.reset();
}

void MainWindow::layoutFrame()
{
    setWindowTitle(QStringLiteral("Tindral Ver.2.0"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    canvas_->setMinimumSize(MinimumWidth, DesignHeight);
    canvas_->setMaximumSize(DesignWidth, DesignHeight);
    canvas_->resize(DesignWidth, DesignHeight);
    resize(DesignWidth, DesignHeight + menuBar()->sizeHint().height());
}

int MainWindow::contentWidth() const { return canvas_->width(); }

void MainWindow::setContentWidth(int width)
{
    resize(width, height());
    canvas_->resize(width, DesignHeight);
}

} // namespace ui
