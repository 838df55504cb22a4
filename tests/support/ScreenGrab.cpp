// zel_screen_grab FILE: saves a picture of the whole screen of the display
// the environment names (DISPLAY, with QT_QPA_PLATFORM=xcb) as FILE, for
// the tests that look at a real window under Xvfb.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 3;
    return screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
