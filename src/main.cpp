#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    return app::Application::run(qt);
}
