// The floor for the key benchmark (bench/keys.sh): the least a Qt program
// does for a slider key, in a process of its own. A window as large as
// Huedora's holds a scroll bar as large as its red slider, which has the
// focus, and a tile as large as its preview, which every move of the bar
// recolours.
// usage: bench_keyfloor
#include <QApplication>
#include <QScrollBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    // Huedora's client area at 96 dpi, and its slider and preview.
    window.setFixedSize(412, 345);
    auto *bar = new QScrollBar(Qt::Horizontal, &window);
    bar->setGeometry(64, 217, 121, 25);
    bar->setRange(0, 255);
    bar->setPageStep(16);
    bar->setFocusPolicy(Qt::StrongFocus);
    // As the form sets its sliders: Right moves up.
    bar->setInvertedControls(false);
    auto *tile = new QWidget(&window);
    tile->setGeometry(32, 57, 345, 137);
    tile->setAutoFillBackground(true);
    QObject::connect(bar, &QScrollBar::valueChanged, tile, [tile](int value) {
        QPalette palette = tile->palette();
        palette.setColor(QPalette::Window, QColor(value, 0, 0));
        tile->setPalette(palette);
    });
    window.show();
    bar->setFocus();
    return QApplication::exec();
}
