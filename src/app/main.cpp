#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarvolin");
    QLabel placeholder("Tarvolin");
    placeholder.show();
    return app.exec();
}
