#include "platform/gui/MusicFonts.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmaro"));
    QApplication::setApplicationVersion(QStringLiteral(VELMARO_VERSION));
    MusicFonts::Load();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmaro"));
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
