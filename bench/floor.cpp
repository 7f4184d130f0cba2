// The floor for the start-up benchmark: the least a Qt program can do to
// show a window like the splash, a frameless 310 x 113 window with one label
// in a 48-pixel serif font.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Huedora"));
    label.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    QFont font(QStringLiteral("Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(48);
    font.setBold(true);
    font.setItalic(true);
    label.setFont(font);
    label.setFixedSize(310, 113);
    label.show();
    return QApplication::exec();
}
